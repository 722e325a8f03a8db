#include "app/web_helper.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QWidget>
#include <vector>

namespace orvik {

namespace {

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

} // namespace

QString web_helper_path()
{
    return QCoreApplication::applicationDirPath() + "/orvik-webview";
}

void run_web_helper(const QString& program)
{
    QProcess helper;
    helper.setProgram(program);
    // The browser engine reports on its output channels; this program stays quiet.
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&helper, &QProcess::finished, &loop, &QEventLoop::quit);
    helper.start();
    if (!helper.waitForStarted())
        return;

    const HeldWindows held = hold_windows();
    if (helper.state() != QProcess::NotRunning)
        loop.exec();
    release_windows(held);

    // The program is ending while the web view is still open: it goes too.
    if (helper.state() != QProcess::NotRunning) {
        helper.kill();
        helper.waitForFinished();
    }
}

} // namespace orvik
