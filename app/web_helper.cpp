#include "app/web_helper.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <iostream>
#include <vector>

namespace orvik {

namespace {

const QString helper_name = "orvik-webview";

using HeldWindows = std::vector<QPointer<QWidget>>;

// Disabled windows still repaint, so they stay readable while the web view is in front.
HeldWindows hold_windows()
{
    HeldWindows held;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            held.emplace_back(window);
        }
    }
    return held;
}

void release_windows(const HeldWindows& held)
{
    for (const QPointer<QWidget>& window : held) {
        if (window)
            window->setEnabled(true);
    }
}

// A user who pressed the button and saw nothing learns why from the terminal.
void tell(const QString& line)
{
    std::cerr << "Orvik: " << line.toStdString() << std::endl;
}

void tell_missing()
{
    tell("cannot open the information page: " + helper_name + " is missing (looked for " +
         web_helper_places().join(" and ") + ")");
}

void tell_failed_start(const QProcess& helper)
{
    tell("cannot open the information page: cannot start " + helper.program() + ": " + helper.errorString());
}

void tell_end(const QProcess& helper)
{
    if (helper.exitStatus() == QProcess::CrashExit)
        tell("the information page's helper " + helper.program() + " crashed or was killed");
    else if (helper.exitCode() != 0)
        tell("the information page's helper " + helper.program() + " ended with status " +
             QString::number(helper.exitCode()));
}

bool can_run(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

} // namespace

QStringList web_helper_places()
{
    const QDir program_folder(QCoreApplication::applicationDirPath());
    const QString installed = QStringLiteral(ORVIK_HELPER_FROM_PROGRAM) + "/" + helper_name;
    return {QDir::cleanPath(program_folder.filePath(installed)), program_folder.filePath(helper_name)};
}

QString web_helper_path()
{
    const QStringList places = web_helper_places();
    for (const QString& place : places) {
        if (can_run(place))
            return place;
    }
    for (const QString& place : places) {
        if (QFileInfo::exists(place))
            return place;
    }
    return {};
}

void run_web_helper(const QString& program)
{
    if (program.isEmpty()) {
        tell_missing();
        return;
    }
    QProcess helper;
    helper.setProgram(program);
    // The browser engine reports on its output channels; this program stays quiet.
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&helper, &QProcess::finished, &loop, &QEventLoop::quit);
    helper.start();
    if (!helper.waitForStarted()) {
        tell_failed_start(helper);
        return;
    }

    const HeldWindows held = hold_windows();
    if (helper.state() != QProcess::NotRunning)
        loop.exec();
    release_windows(held);

    // The program is ending while the web view is still open: it goes too, and that is no failure.
    if (helper.state() != QProcess::NotRunning) {
        helper.kill();
        helper.waitForFinished();
        return;
    }
    tell_end(helper);
}

} // namespace orvik
