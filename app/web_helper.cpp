#include "app/web_helper.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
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

// The terminal gets the whole story with the paths; the window's notice, the short of it.
QString tell(const QString& line, const QString& notice)
{
    std::cerr << "Orvik: " << line.toStdString() << std::endl;
    return "Impossibile aprire la pagina informativa: " + notice;
}

QString tell_missing()
{
    return tell("cannot open the information page: " + helper_name + " is missing (looked for " +
                    web_helper_places().join(" and ") + ")",
                helper_name + " non \u00e8 installato");
}

QString tell_failed_start(const QProcess& helper)
{
    return tell("cannot open the information page: cannot start " + helper.program() + ": " + helper.errorString(),
                helper_name + " non si avvia");
}

QString tell_end(const QProcess& helper)
{
    if (helper.exitStatus() == QProcess::CrashExit)
        return tell("the information page's helper " + helper.program() + " crashed or was killed",
                    helper_name + " si \u00e8 interrotto");
    if (helper.exitCode() != 0)
        return tell("the information page's helper " + helper.program() + " ended with status " +
                        QString::number(helper.exitCode()),
                    helper_name + " \u00e8 terminato con lo stato " + QString::number(helper.exitCode()));
    return {};
}

// What the display, the desktop session, the language and assistive technology need: the helper
// shows a window in the user's session, in the user's language, readable by a screen reader, and
// hands a clicked link to the system's browser (found on PATH).
bool needed_by_the_helper(const QString& name)
{
    static const QStringList names = {
        "DISPLAY",
        "WAYLAND_DISPLAY",
        "XAUTHORITY",
        "XDG_RUNTIME_DIR",
        "XDG_SESSION_TYPE",
        "XDG_CURRENT_DESKTOP",
        "XDG_DATA_DIRS",
        "XDG_CONFIG_DIRS",
        "XDG_DATA_HOME",
        "XDG_CONFIG_HOME",
        "XDG_CACHE_HOME",
        "DBUS_SESSION_BUS_ADDRESS",
        "AT_SPI_BUS_ADDRESS",
        "HOME",
        "USER",
        "LOGNAME",
        "PATH",
        "TZ",
        "LANG",
        "LANGUAGE",
        "QT_QPA_PLATFORMTHEME",
        "QT_SCALE_FACTOR",
        "QT_SCREEN_SCALE_FACTORS",
        "QT_ENABLE_HIGHDPI_SCALING",
        "QT_FONT_DPI",
        "QT_ACCESSIBILITY",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
        "QT_IM_MODULE",
        "XMODIFIERS",
#ifdef __SANITIZE_ADDRESS__
        // A sanitizer build of the helper reads its settings, and its suppressions, from these.
        "ASAN_OPTIONS",
        "LSAN_OPTIONS",
        "UBSAN_OPTIONS",
#endif
    };
    return names.contains(name) || name.startsWith("LC_");
}

bool can_run(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

// The kind of display the user's session has, and nothing more: a platform's options may name a
// port to listen on ("vnc:port=5900") or a plugin of another place.
void keep_platform(const QProcessEnvironment& given, QProcessEnvironment& kept)
{
    static const QStringList displays = {"xcb", "wayland", "wayland-egl", "offscreen"};
    const QString platform = given.value("QT_QPA_PLATFORM").section(':', 0, 0);
    if (displays.contains(platform))
        kept.insert("QT_QPA_PLATFORM", platform);
}

} // namespace

QProcessEnvironment web_helper_environment(const QProcessEnvironment& given)
{
    QProcessEnvironment kept;
    for (const QString& name : given.keys()) {
        if (needed_by_the_helper(name))
            kept.insert(name, given.value(name));
    }
    keep_platform(given, kept);
    return kept;
}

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

QString run_web_helper(const QString& program)
{
    if (program.isEmpty())
        return tell_missing();
    QProcess helper;
    helper.setProgram(program);
    // The engine reads dozens of settings, and flags for Chromium, from its environment; the helper
    // gets only what it needs to show its window, nothing the user's session happens to carry.
    helper.setProcessEnvironment(web_helper_environment(QProcessEnvironment::systemEnvironment()));
    // The browser engine reports on its output channels; this program stays quiet.
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&helper, &QProcess::finished, &loop, &QEventLoop::quit);
    helper.start();
    if (!helper.waitForStarted())
        return tell_failed_start(helper);

    const HeldWindows held = hold_windows();
    if (helper.state() != QProcess::NotRunning)
        loop.exec();
    release_windows(held);

    // The program is ending while the web view is still open: it goes too, and that is no failure.
    if (helper.state() != QProcess::NotRunning) {
        helper.kill();
        helper.waitForFinished();
        return {};
    }
    return tell_end(helper);
}

} // namespace orvik
