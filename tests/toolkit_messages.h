#pragma once
// What the toolkit says on the console (its warnings, above all), kept for the test to read.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>

namespace orvik::testing {

// Every message the toolkit gives while it lives, in place of printing it.
class ToolkitMessages {
public:
    ToolkitMessages()
    {
        kept().clear();
        earlier = qInstallMessageHandler(keep);
    }
    ~ToolkitMessages() { qInstallMessageHandler(earlier); }
    ToolkitMessages(const ToolkitMessages&) = delete;
    ToolkitMessages& operator=(const ToolkitMessages&) = delete;

    static QStringList& kept()
    {
        static QStringList messages;
        return messages;
    }
    static std::string text() { return kept().join("\n").toStdString(); }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) { kept().append(message); }
    QtMessageHandler earlier = nullptr;
};

} // namespace orvik::testing
