// "Apri Browser" with the real web-view helper: the helper's window, its address and page,
// the other windows held while it is open; and with fake helpers in the places the program looks,
// which run, fail or cannot start.
#include "app_support.h"
#include "captured_stream.h"
#include "support/tool_run.h"
#include "app/web_helper.h"
#include "webview/info_address.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <unistd.h>

namespace orvik::testing {
namespace {

// An address inside Qt's resource system, so showing this page needs neither network nor file.
const QString bundled_page = "qrc:/info/index.html";

// What the tests' build of the helper's window reports (tests/webview_probe.cpp): its window title,
// the address it was asked to show, the address it shows, what it handed to the system's browser,
// and the text of the page.
struct Probe {
    QString title;
    QString address;
    QString shown;
    QString opened;
    QString text;
};

std::optional<Probe> read_probe(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (lines.size() < 5)
        return std::nullopt;
    return Probe{lines[0], lines[1], lines[2], lines[3], lines.mid(4).join('\n')};
}

struct ProcessEntry {
    int pid = 0;
    int parent = 0;
    QString name;
    QString state;
    QByteArray command;
};

std::vector<ProcessEntry> processes()
{
    std::vector<ProcessEntry> found;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (entry.toInt() == 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        const QStringList after = line.section(')', 1).split(' ', Qt::SkipEmptyParts);
        if (after.size() < 2)
            continue;
        QFile command("/proc/" + entry + "/cmdline");
        const QByteArray arguments = command.open(QIODevice::ReadOnly) ? command.readAll() : QByteArray();
        found.push_back({entry.toInt(), after[1].toInt(), line.section('(', 1).section(')', 0, 0), after[0], arguments});
    }
    return found;
}

// The helper processes this test process has started and not yet reaped.
std::vector<int> helper_children()
{
    std::vector<int> found;
    for (const ProcessEntry& process : processes()) {
        if (process.name == "orvik-webview" && process.parent == getpid() && process.state != "Z")
            found.push_back(process.pid);
    }
    return found;
}

// Whether a renderer of the browser engine runs below `helper`: the engine is up and showing a page.
// Renderers are forked by the engine's zygote, a child of the helper, and keep its command line.
bool renderer_below(int helper)
{
    const std::vector<ProcessEntry> all = processes();
    const auto parent_of = [&](int pid) {
        const auto found = std::find_if(all.begin(), all.end(), [pid](const ProcessEntry& p) { return p.pid == pid; });
        return found == all.end() ? 0 : found->parent;
    };
    return std::any_of(all.begin(), all.end(), [&](const ProcessEntry& p) {
        return p.state != "Z" && p.parent != helper && parent_of(p.parent) == helper;
    });
}

bool port_answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

// A port nothing listens on now.
quint16 free_port()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// Sets a variable for one test, and puts back what was there before.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name(name), was_set(qEnvironmentVariableIsSet(name)), before(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (was_set)
            qputenv(name, before);
        else
            qunsetenv(name);
    }

private:
    const char* name;
    bool was_set;
    QByteArray before;
};

class OpenWeb : public EntryWindowTest {
protected:
    QTemporaryDir probe_folder;
    QString probe_path = probe_folder.filePath("probe.txt");
};

// What one look at the windows and the helper, taken while the action runs, found.
struct HeldState {
    bool looked = false;
    bool entry_enabled = true;
    bool plot_enabled = true;
    std::vector<int> helpers;
    bool engine_up = false;
    std::vector<bool> ports_open;
};

// One start of the real helper, as the button starts it, from a program whose environment asks the
// engine for debugging ports: the helper shows its page without opening them; the other windows are
// held meanwhile; a SIGTERM ends it cleanly and the focus is back on the button.
TEST_F(OpenWeb, HelperRunsCleanWhileEveryOtherWindowIsHeldAndGivesTheFocusBack)
{
    type(window->e1.entry1, "1");
    click(window->button);
    ASSERT_EQ(plot_windows().size(), 1u);
    QWidget* plot = plot_windows().front();

    const std::vector<quint16> ports = {free_port(), free_port()};
    const ScopedVariable flags("QTWEBENGINE_CHROMIUM_FLAGS", "--remote-debugging-port=" + QByteArray::number(ports[0]));
    const ScopedVariable debugging("QTWEBENGINE_REMOTE_DEBUGGING", QByteArray::number(ports[1]));
    CapturedStream errors(std::cerr);
    HeldState held;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        held.looked = true;
        held.entry_enabled = root->isEnabled();
        held.plot_enabled = plot->isEnabled();
        held.helpers = helper_children();
        // Input given now is dropped.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, "7");
        QCoreApplication::sendEvent(window->e1.entry4, &press);
        QCoreApplication::sendEvent(window->e1.entry4, &release);
        click(window->button);
        if (held.helpers.size() != 1)
            return;
        held.engine_up = QTest::qWaitFor([&] { return renderer_below(held.helpers[0]); }, tool_time_limit_ms / 2);
        // A debugging server listens within a second of the engine's start.
        QTest::qWait(1500);
        for (quint16 port : ports)
            held.ports_open.push_back(port_answers(port));
        kill(held.helpers[0], SIGTERM);
    });
    window->btn_browser_on->setFocus();
    window->e1.entry2->setFocus();
    click(window->btn_browser_on);

    ASSERT_TRUE(held.looked) << "the action returned before the event loop turned";
    EXPECT_FALSE(held.entry_enabled);
    EXPECT_FALSE(held.plot_enabled);
    ASSERT_EQ(held.helpers.size(), 1u);
    EXPECT_TRUE(held.engine_up) << "the helper showed no page";
    EXPECT_EQ(held.ports_open, std::vector<bool>(ports.size(), false)) << "a debugging port opened";
    EXPECT_EQ(window->e1.entry4->text(), "");
    EXPECT_EQ(plot_windows().size(), 1u);

    EXPECT_TRUE(root->isEnabled());
    EXPECT_TRUE(plot->isEnabled());
    EXPECT_TRUE(helper_children().empty()) << "the action returned before the helper ended";
    EXPECT_EQ(errors.str(), "") << "a helper ended by SIGTERM has ended as asked";
    EXPECT_FALSE(window->notice->isVisible());
    EXPECT_EQ(root->focusWidget(), window->btn_browser_on);
}

// Runs the tests' build of the helper's window on an address and waits for its report.
std::optional<Probe> run_helper_on(const QString& address, const QString& probe_path, bool click = false)
{
    QProcess helper;
    helper.setProgram(QCoreApplication::applicationDirPath() + "/orvik-webview-probe");
    helper.setArguments({probe_path, address, click ? "click" : ""});
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&helper, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(tool_time_limit_ms, &loop, &QEventLoop::quit);
    helper.start();
    if (!helper.waitForStarted())
        return std::nullopt;
    loop.exec();
    if (helper.state() != QProcess::NotRunning) {
        helper.kill();
        helper.waitForFinished();
        return std::nullopt;
    }
    return read_probe(probe_path);
}

TEST_F(OpenWeb, BundledPageShowsWithoutAHostAndItsTextIsThere)
{
    const std::optional<Probe> probe = run_helper_on("", probe_path);
    ASSERT_TRUE(probe.has_value()) << "the window never showed its page";
    EXPECT_EQ(probe->title, "Orvik WebPage");
    EXPECT_EQ(probe->shown, bundled_page);
    for (const char* words : {"~/Images/Orvik_graph", "Xo1", "Yp2", "X Range", "Ambient", "Tp2"})
        EXPECT_TRUE(probe->text.contains(words)) << words;
}

// A web server of one page that answers every request with the given status, headers and body.
class OnePageServer {
public:
    explicit OnePageServer(int status, QByteArray body = default_body, QByteArray headers = {})
        : status(status), body(std::move(body)), headers(std::move(headers))
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] { answer(); });
    }
    QString origin(const QString& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + QString::number(server.serverPort());
    }
    QString address(const QString& scheme) const { return origin(scheme) + "/software/orvik/orvik_prg.php"; }
    int requests = 0;

    static inline const QByteArray default_body =
        "<html><head><title>served</title></head><body>served page</body></html>";

private:
    void answer()
    {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                ++requests;
                socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/html\r\n" + headers +
                              "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    int status;
    QByteArray body;
    QByteArray headers;
    QTcpServer server;
};

struct SiteCase {
    const char* name;
    int status;
    const char* scheme;
    bool served_page_shown;
};

class SiteAnswer : public OpenWeb, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(SiteAnswer, BundledPageStandsInForAPageThatCannotBeShown)
{
    OnePageServer server(GetParam().status);
    const QString address = server.address(GetParam().scheme);
    const std::optional<Probe> probe = run_helper_on(address, probe_path);
    ASSERT_TRUE(probe.has_value());
    EXPECT_EQ(probe->title, "Orvik WebPage");
    // The helper reports the address it was asked for even when it falls back, so address and
    // shown differ in the cases where the bundled page stands in.
    EXPECT_EQ(probe->address, address);
    EXPECT_EQ(probe->shown, GetParam().served_page_shown ? address : bundled_page);
    EXPECT_EQ(probe->text.contains("served page"), GetParam().served_page_shown);
}

// In the last case the status is 200, but the server speaks plain HTTP, so the https connection
// cannot be set up and the page is never received.
INSTANTIATE_TEST_SUITE_P(Answers, SiteAnswer, ::testing::Values(
    SiteCase{"page_found", 200, "http", true},
    SiteCase{"page_not_found", 404, "http", false},
    SiteCase{"server_error", 500, "http", false},
    SiteCase{"no_secure_connection", 200, "https", false}),
    [](const auto& info) { return std::string(info.param.name); });

// What a served page does to take the window elsewhere: to a page of another origin, which must
// never be asked for; and a script, which must not run.
struct StrayCase {
    const char* name;
    int status;
    const char* headers;   // OTHER: the other origin
    const char* body;
    bool site_shown;       // the site's page stays; else the bundled page stands in for it
    bool click = false;    // the middle of the page is clicked
    const char* opened = "";   // what the system's browser was given
};

class StrayPage : public OpenWeb, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayPage, GoesNowhereElseAndRunsNoScript)
{
    OnePageServer other(200);
    const auto with_other = [&](const char* text) { return QString(text).replace("OTHER", other.origin()).toUtf8(); };
    OnePageServer site(GetParam().status, with_other(GetParam().body), with_other(GetParam().headers));
    const QString address = site.address("http");
    const std::optional<Probe> probe = run_helper_on(address, probe_path, GetParam().click);
    ASSERT_TRUE(probe.has_value());
    // A part of the same page ("#end") is the same page.
    const QString shown_page = QUrl(probe->shown).adjusted(QUrl::RemoveFragment).toString();
    EXPECT_EQ(shown_page, GetParam().site_shown ? address : bundled_page);
    EXPECT_EQ(other.requests, 0) << "the window reached another origin";
    EXPECT_EQ(probe->opened, with_other(GetParam().opened));
    EXPECT_FALSE(probe->text.contains("script ran"));
    if (GetParam().site_shown) {
        EXPECT_TRUE(probe->text.contains("site page")) << probe->text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Strays, StrayPage, ::testing::Values(
    StrayCase{"meta_refresh", 200, "",
              "<html><head><meta http-equiv='refresh' content='0; url=OTHER/'></head><body>site page</body></html>", true},
    StrayCase{"refresh_header", 200, "Refresh: 0; url=OTHER/\r\n", "<html><body>site page</body></html>", true},
    StrayCase{"frame", 200, "", "<html><body>site page<iframe src='OTHER/'></iframe></body></html>", true},
    StrayCase{"script", 200, "",
              "<html><body>site page<script>document.body.textContent = 'script ran';"
              " window.location = 'OTHER/';</script></body></html>", true},
    StrayCase{"redirect", 302, "Location: OTHER/\r\n", "<html><body>moved</body></html>", false},
    StrayCase{"link_clicked", 200, "", "<html><body><a href='OTHER/x' style='display:block; height:100vh'>site page</a></body></html>",
              true, true, "OTHER/x"},
    StrayCase{"new_window_link_clicked", 200, "",
              "<html><body><a href='OTHER/x' target='_blank' style='display:block; height:100vh'>site page</a></body></html>",
              true, true, ""},
    StrayCase{"link_to_a_part_of_the_page", 200, "",
              "<html><body><a href='#end' style='display:block; height:100vh'>site page</a><p id='end'>end</p></body></html>",
              true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenWeb, UnknownHostShowsTheBundledPage)
{
    // The .invalid ending is reserved and never resolves, so the test does not depend on any real
    // site.
    const std::optional<Probe> probe = run_helper_on("https://orvik.invalid/software/orvik/orvik_prg.php", probe_path);
    ASSERT_TRUE(probe.has_value());
    EXPECT_EQ(probe->shown, bundled_page);
}

// A web-view helper the test puts in place, below a scratch prefix: a script that notes where it
// was started from and then ends as told, a file that cannot run, or a folder.
struct PlacedHelper {
    const char* place;   // below the prefix
    const char* ending;  // the script's last line; empty: the file is not executable
    bool folder = false;
};

// The script notes where it was started from in `log`, and its environment in `log`.env.
bool put_helper(const QString& prefix, const PlacedHelper& helper, const QString& log)
{
    const QString path = prefix + "/" + helper.place;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (helper.folder)
        return QDir().mkdir(path);
    QFile file(path);
    const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$0\" >> '" + log.toUtf8() + "'\n"
                              "/usr/bin/env > '" + log.toUtf8() + ".env'\n" + helper.ending + "\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    return std::string(helper.ending).empty() ||
           file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// These are the two places the cases fill, relative to the prefix. The installed one is preferred,
// and the one beside the program serves when that is missing or cannot run.
const char* const installed = "libexec/orvik/orvik-webview";
const char* const beside = "bin/orvik-webview";

struct HelperCase {
    const char* name;
    std::vector<PlacedHelper> helpers;
    const char* started;               // the helper that ran, below the prefix; empty: none
    std::vector<QString> told;         // what the one line on the error output says; empty: no line
    QString notice = {};               // what the entry window's notice says after the prefix; empty: none
};

class HelperPlaces : public ::testing::TestWithParam<HelperCase> {};

// What the user's session may carry that the helper must not get, and what it needs.
const std::vector<std::pair<QString, QString>> hostile_settings = {
    {"QTWEBENGINE_CHROMIUM_FLAGS", "--remote-debugging-port=9222"},
    {"QTWEBENGINE_REMOTE_DEBUGGING", "9223"},
    {"QTWEBENGINE_DISABLE_SANDBOX", "1"},
    {"QT_PLUGIN_PATH", "/nonexistent/plugins"},
    {"QT_QPA_PLATFORM_PLUGIN_PATH", "/nonexistent/platforms"},
    {"LD_LIBRARY_PATH", "/nonexistent/lib"},
    {"ORVIK_WEBVIEW_PROBE", "/nonexistent/probe.txt"},
    {"QT_QUICK_BACKEND", "software"},
};
const std::vector<std::pair<QString, QString>> needed_settings = {
    {"DISPLAY", ":97"},
    {"WAYLAND_DISPLAY", "wayland-7"},
    {"XAUTHORITY", "/nonexistent/Xauthority"},
    {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus"},
    {"AT_SPI_BUS_ADDRESS", "unix:path=/nonexistent/at-spi"},
    {"LANG", "it_IT.UTF-8"},
    {"LC_NUMERIC", "it_IT.UTF-8"},
    {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
};

struct AloneRun {
    ToolRun run;
    QString started;   // what the helpers noted of their start
    QProcessEnvironment helper_environment;
};

// The program stands in PREFIX/bin, as installed or built, in a session carrying every setting above;
// "Apri Browser" is pressed once in it.
AloneRun run_alone(const QTemporaryDir& prefix, const std::vector<PlacedHelper>& helpers)
{
    AloneRun result;
    const QString program = prefix.filePath("bin/app_openweb_alone");
    const QString log = prefix.filePath("started.txt");
    if (!QDir().mkpath(prefix.filePath("bin")) ||
        !QFile::copy(QCoreApplication::applicationDirPath() + "/app_openweb_alone", program))
        return result;
    for (const PlacedHelper& helper : helpers) {
        if (!put_helper(prefix.path(), helper, log))
            return result;
    }
    TemporaryHome home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : hostile_settings)
        environment.insert(name, value);
    for (const auto& [name, value] : needed_settings)
        environment.insert(name, value);
    result.run = run_tool(program, {}, environment);

    QFile started(log);
    result.started = started.open(QIODevice::ReadOnly) ? QString::fromUtf8(started.readAll()) : "";
    QFile written(log + ".env");
    if (written.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts))
            result.helper_environment.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return result;
}

TEST_P(HelperPlaces, ActionStartsTheRightHelperSaysWhatFailedAndLeavesWindowsUsable)
{
    QTemporaryDir prefix;
    const AloneRun alone = run_alone(prefix, GetParam().helpers);
    ASSERT_NE(alone.run.exit_code, -1) << "it crashed, or did not end within the time limit: " << alone.run.err.toStdString();
    EXPECT_EQ(alone.run.exit_code, 0) << alone.run.out.toStdString();
    const QString notice = GetParam().notice.isEmpty() ? "none" : "Impossibile aprire la pagina informativa: " + GetParam().notice;
    EXPECT_EQ(alone.run.out, "notice: " + notice + "\nwindows usable\n");

    const QString expected_start = std::string(GetParam().started).empty()
        ? QString() : prefix.filePath(GetParam().started) + "\n";
    EXPECT_EQ(alone.started, expected_start);

    const QStringList lines = alone.run.err.split('\n', Qt::SkipEmptyParts);
    const QStringList told = lines.filter("Orvik:");
    EXPECT_EQ(lines.filter("orvik-webview"), told) << "the helper is mentioned outside the one line";
    if (GetParam().told.empty()) {
        EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
        return;
    }
    ASSERT_EQ(told.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith("Orvik: ")) << told[0].toStdString();
    for (QString words : GetParam().told) {
        words.replace("PREFIX", prefix.path());
        EXPECT_TRUE(told[0].contains(words)) << told[0].toStdString() << " lacks " << words.toStdString();
    }
}

TEST(HelperEnvironment, HoldsWhatTheWindowNeedsAndNothingTheSessionHappensToCarry)
{
    QTemporaryDir prefix;
    const AloneRun alone = run_alone(prefix, {{installed, "exit 0"}});
    ASSERT_EQ(alone.run.exit_code, 0) << alone.run.err.toStdString();
    const QProcessEnvironment& got = alone.helper_environment;
    ASSERT_TRUE(got.contains("HOME")) << "the helper wrote no environment";
    for (const auto& [name, value] : hostile_settings)
        EXPECT_FALSE(got.contains(name)) << name.toStdString();
    for (const auto& [name, value] : needed_settings)
        EXPECT_EQ(got.value(name), value) << name.toStdString();
    EXPECT_EQ(got.value("QT_QPA_PLATFORM"), "offscreen");
    for (const QString& name : got.keys())
        EXPECT_FALSE(name.startsWith("QTWEBENGINE_") || name.startsWith("LD_") || name.startsWith("ORVIK_")) << name.toStdString();
}

// The platform the session names, without options that could open a port or load a plugin.
TEST(HelperEnvironment, KeepsOnlyTheNameOfADisplayPlatform)
{
    const struct {
        const char* given;
        const char* kept;   // empty: none
    } cases[] = {{"xcb", "xcb"}, {"wayland", "wayland"}, {"offscreen", "offscreen"},
                 {"xcb:nomitshm", "xcb"}, {"vnc:port=5900", ""}, {"minimal", ""}, {"", ""}};
    for (const auto& c : cases) {
        QProcessEnvironment given;
        given.insert("QT_QPA_PLATFORM", c.given);
        EXPECT_EQ(web_helper_environment(given).value("QT_QPA_PLATFORM"), QString(c.kept)) << c.given;
    }
}

INSTANTIATE_TEST_SUITE_P(Helpers, HelperPlaces, ::testing::Values(
    HelperCase{"installed", {{installed, "exit 0"}}, installed, {}},
    HelperCase{"beside_in_a_build_tree", {{beside, "exit 0"}}, beside, {}},
    HelperCase{"installed_one_first", {{installed, "exit 0"}, {beside, "exit 0"}}, installed, {}},
    HelperCase{"broken_installed_one_passed_over", {{installed, ""}, {beside, "exit 0"}}, beside, {}},
    HelperCase{"missing", {}, "",
               {"information page", "orvik-webview is missing", "PREFIX/libexec/orvik/orvik-webview",
                "PREFIX/bin/orvik-webview"},
               "orvik-webview non \u00e8 installato"},
    HelperCase{"not_executable", {{installed, ""}}, "",
               {"information page", "cannot start PREFIX/libexec/orvik/orvik-webview: "}, "orvik-webview non si avvia"},
    HelperCase{"a_folder", {{beside, "", true}}, "",
               {"information page", "cannot start PREFIX/bin/orvik-webview: "}, "orvik-webview non si avvia"},
    HelperCase{"ends_with_an_error", {{installed, "exit 3"}}, installed,
               {"information page", "PREFIX/libexec/orvik/orvik-webview", "ended with status 3"},
               "orvik-webview \u00e8 terminato con lo stato 3"},
    HelperCase{"crashes", {{beside, "kill -SEGV $$"}}, beside,
               {"information page", "PREFIX/bin/orvik-webview", "crashed"}, "orvik-webview si \u00e8 interrotto"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik::testing
