// "Apri Browser" with the real web-view helper: the helper's window, its address and page,
// the other windows held while it is open; and with fake helpers in the places the program looks,
// which run, fail or cannot start.
#include "app_support.h"
#include "captured_stream.h"
#include "support/tool_run.h"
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
#include <iostream>
#include <unistd.h>

namespace orvik::testing {
namespace {

// An address inside Qt's resource system, so showing this page needs neither network nor file.
const QString bundled_page = "qrc:/info/index.html";

// What the helper reports when ORVIK_WEBVIEW_PROBE names a file: its window title, the address
// it was asked to show, the address it shows, and the text of the page.
struct Probe {
    // The first three fields take one line each in the probe file; the text takes all the lines
    // after them.
    QString title;
    QString address;
    QString shown;
    QString text;
};

// Gives nothing when the file cannot be opened, as when no helper wrote it, or when it has fewer
// than four lines.
std::optional<Probe> read_probe(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (lines.size() < 4)
        return std::nullopt;
    // The page text may have line breaks of its own, so everything from the fourth line on is
    // joined again: after three header lines, "x" and "y" become "x\ny".
    return Probe{lines[0], lines[1], lines[2], lines.mid(3).join('\n')};
}

// The helper processes this test process has started and not yet reaped.
std::vector<int> helper_children()
{
    std::vector<int> found;
    const QString self = QString::number(getpid());
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        // A process can end between the listing and this open, and some entries of /proc are not
        // processes; both are passed over.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLatin1(stat.readAll());
        // A line such as "123 (orvik-webview) S 45 ..." is cut at the brackets: the name is what
        // stands between them, after[0] is the state S and after[1] the parent, 45. State Z is a
        // process that has ended but is not yet reaped, and it is not counted.
        const QString name = line.section('(', 1).section(')', 0, 0);
        const QStringList after = line.section(')', 1).split(' ', Qt::SkipEmptyParts);
        if (name == "orvik-webview" && after.size() > 1 && after[1] == self && after[0] != "Z")
            found.push_back(entry.toInt());
    }
    return found;
}

class OpenWeb : public EntryWindowTest {
protected:
    void SetUp() override
    {
        EntryWindowTest::SetUp();
        probe_path = probe_folder.filePath("probe.txt");
        // The helper inherits this variable from the test process, so it has to be set before any
        // test starts one.
        qputenv("ORVIK_WEBVIEW_PROBE", probe_path.toLocal8Bit());
    }

    void TearDown() override
    {
        // The variable belongs to the whole process; left set, it would reach helpers started by
        // later tests.
        qunsetenv("ORVIK_WEBVIEW_PROBE");
        EntryWindowTest::TearDown();
    }

    // Each test gets a new folder, deleted with the fixture, so no probe from an earlier test can
    // be read by mistake.
    QTemporaryDir probe_folder;
    QString probe_path;
};

// What one look at the windows, taken while the action runs, found.
struct HeldState {
    // The defaults are the failing values: if the look never happens, looked stays false and the
    // windows count as enabled.
    bool looked = false;
    bool entry_enabled = true;
    bool plot_enabled = true;
    std::vector<int> helpers;
};

TEST_F(OpenWeb, HelperShowsTheBundledPageWhileEveryOtherWindowIsHeld)
{
    type(window->e1.entry1, "1");
    click(window->button);
    ASSERT_EQ(plot_windows().size(), 1u);
    QWidget* plot = plot_windows().front();

    CapturedStream errors(std::cerr);
    HeldState held;
    QObject context;
    // The click below returns only when the helper has ended, so the look must be queued
    // beforehand. It runs when the action serves events while it waits.
    QTimer::singleShot(0, &context, [&] {
        held.looked = true;
        held.entry_enabled = root->isEnabled();
        held.plot_enabled = plot->isEnabled();
        held.helpers = helper_children();
        // Input given now is dropped.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, "7");
        // Neither this key nor the "OK" click after it may have an effect: Xo1 is later found
        // empty and there is still one plot window.
        QCoreApplication::sendEvent(window->e1.entry4, &press);
        QCoreApplication::sendEvent(window->e1.entry4, &release);
        click(window->button);
    });
    click(window->btn_browser_on);

    ASSERT_TRUE(held.looked) << "the action returned before the event loop turned";
    EXPECT_FALSE(held.entry_enabled);
    EXPECT_FALSE(held.plot_enabled);
    EXPECT_EQ(held.helpers.size(), 1u);
    EXPECT_EQ(window->e1.entry4->text(), "");
    EXPECT_EQ(plot_windows().size(), 1u);

    EXPECT_TRUE(root->isEnabled());
    EXPECT_TRUE(plot->isEnabled());
    // No living helper may remain at this point: the action has to wait for its end, not just for
    // its start.
    EXPECT_TRUE(helper_children().empty()) << "the action returned before the helper ended";
    EXPECT_EQ(errors.str(), "") << "a helper that did its work is no failure";

    const std::optional<Probe> probe = read_probe(probe_path);
    ASSERT_TRUE(probe.has_value()) << "the helper never showed its page";
    EXPECT_EQ(probe->title, "Orvik WebPage");
    EXPECT_EQ(probe->address, QString::fromStdString(info_page_address(ORVIK_INFO_HOST)));
    // With no host built in, the address is empty and the bundled page is the only one that can be
    // shown.
    if (probe->address.isEmpty()) {
        EXPECT_EQ(probe->shown, bundled_page);
    }
    // With a host built in, the page shown depends on the network, so the words are checked only
    // when the bundled page is up.
    if (probe->shown == bundled_page) {
        for (const char* words : {"~/Images/Orvik_graph", "Xo1", "Yp2", "X Range", "Ambient", "Tp2"})
            EXPECT_TRUE(probe->text.contains(words)) << words;
    }
}

TEST_F(OpenWeb, EveryPressOpensANewWebViewWindow)
{
    std::vector<int> helpers;
    QObject context;
    const auto look = [&] {
        // Queued before each press for the same reason as in the test above: only a timer can look
        // while the click is still waiting.
        QTimer::singleShot(0, &context, [&] {
            for (int helper : helper_children())
                helpers.push_back(helper);
        });
    };
    for (int press = 0; press < 2; ++press) {
        // Removes the probe of the press before, so that the file read afterwards can only come
        // from this one.
        QFile::remove(probe_path);
        look();
        click(window->btn_browser_on);
        EXPECT_TRUE(read_probe(probe_path).has_value()) << "press " << press + 1;
    }
    ASSERT_EQ(helpers.size(), 2u);
    // Two different process ids show that the second press started a helper of its own.
    EXPECT_NE(helpers[0], helpers[1]);
    EXPECT_TRUE(root->isEnabled());
}

// A web server of one page that answers every request with the given status.
class OnePageServer {
public:
    explicit OnePageServer(int status) : status(status)
    {
        // No port is given, so the system picks a free one; address() asks the server which it
        // was.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] { answer(); });
    }
    QString address(const QString& scheme) const
    {
        return scheme + "://127.0.0.1:" + QString::number(server.serverPort()) + "/software/orvik/orvik_prg.php";
    }

private:
    void answer()
    {
        // One signal may stand for several waiting connections, so the loop runs until none is
        // left.
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request is read and thrown away: whatever is asked for, the answer is the
                // same page with the chosen status.
                socket->readAll();
                const QByteArray body = "<html><head><title>served</title></head><body>served page</body></html>";
                socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/html\r\n"
                              "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                // Closes only after the written answer has gone out. The disconnected signal then
                // deletes the socket.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    int status;
    QTcpServer server;
};

// Runs the helper on an address of the test's choosing and waits for it, serving events.
std::optional<Probe> run_helper_on(const QString& address, const QString& probe_path)
{
    QProcess helper;
    helper.setProgram(QCoreApplication::applicationDirPath() + "/orvik-webview");
    helper.setArguments({address});
    helper.setStandardOutputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    // The waiting is done in an event loop because OnePageServer answers from this same thread; a
    // blocking wait would keep it from ever serving the helper.
    QEventLoop loop;
    QObject::connect(&helper, &QProcess::finished, &loop, &QEventLoop::quit);
    // Ends the wait even if the helper never does. If it is still running after the loop, it is
    // killed and reaped, and the result is empty.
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

bool put_helper(const QString& prefix, const PlacedHelper& helper)
{
    const QString path = prefix + "/" + helper.place;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    if (helper.folder)
        return QDir().mkdir(path);
    QFile file(path);
    // The script appends the path it was started by, so the log shows both which helper ran and
    // how often: a second start would add a second line.
    const QByteArray script = QByteArray("#!/bin/sh\nprintf '%s\\n' \"$0\" >> \"$ORVIK_TEST_HELPER_LOG\"\n") +
                              helper.ending + "\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return false;
    // An empty ending leaves the new file without execute permission, which gives the file that
    // cannot run. The file is closed on return, before anything tries to start it.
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
    // PREFIX in these words stands for the scratch folder, whose path is known only when the test
    // runs.
    std::vector<QString> told;         // what the one line on the error output says; empty: no line
};

class HelperPlaces : public ::testing::TestWithParam<HelperCase> {};

// The program stands in PREFIX/bin, as installed or built; "Apri Browser" is pressed once in it.
TEST_P(HelperPlaces, ActionStartsTheRightHelperSaysWhatFailedAndLeavesWindowsUsable)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")));
    const QString program = prefix.filePath("bin/app_openweb_alone");
    // The program is copied so that it runs from the scratch prefix and finds the helpers put
    // there, not the real one of the build.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/app_openweb_alone", program));
    for (const PlacedHelper& helper : GetParam().helpers)
        ASSERT_TRUE(put_helper(prefix.path(), helper)) << helper.place;

    TemporaryHome home;
    const QString log = prefix.filePath("started.txt");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVIK_TEST_HELPER_LOG", log);
    const ToolRun alone = run_tool(program, {}, environment);
    ASSERT_NE(alone.exit_code, -1) << "it crashed, or did not end within the time limit: " << alone.err.toStdString();
    // Status 0 is expected in every case, including those where the helper fails, because the
    // program reports only on whether its windows stayed usable.
    EXPECT_EQ(alone.exit_code, 0) << alone.out.toStdString();
    EXPECT_EQ(alone.out, "windows usable\n");

    QFile started(log);
    // If no helper ran there is no log, and that reads as empty text, matching the empty
    // expectation.
    const QString started_text = started.open(QIODevice::ReadOnly) ? QString::fromUtf8(started.readAll()) : "";
    const QString expected_start = std::string(GetParam().started).empty()
        ? QString() : prefix.filePath(GetParam().started) + "\n";
    EXPECT_EQ(started_text, expected_start);

    const QStringList lines = alone.err.split('\n', Qt::SkipEmptyParts);
    const QStringList told = lines.filter("Orvik:");
    // Other lines on the error output are tolerated, but any that names the helper must also be an
    // "Orvik:" line.
    EXPECT_EQ(lines.filter("orvik-webview"), told) << "the helper is mentioned outside the one line";
    if (GetParam().told.empty()) {
        EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
        return;
    }
    ASSERT_EQ(told.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(told[0].startsWith("Orvik: ")) << told[0].toStdString();
    // Taken by value, because the replacement changes the words and the parameter is const.
    for (QString words : GetParam().told) {
        words.replace("PREFIX", prefix.path());
        EXPECT_TRUE(told[0].contains(words)) << told[0].toStdString() << " lacks " << words.toStdString();
    }
}

// A broken installed helper is passed over silently if the other one runs, but is named in the
// message when it is the only one. With no helper at all, both places are listed. In "crashes", $$
// is the script's own process id, so it ends by a signal and not with an exit status.
INSTANTIATE_TEST_SUITE_P(Helpers, HelperPlaces, ::testing::Values(
    HelperCase{"installed", {{installed, "exit 0"}}, installed, {}},
    HelperCase{"beside_in_a_build_tree", {{beside, "exit 0"}}, beside, {}},
    HelperCase{"installed_one_first", {{installed, "exit 0"}, {beside, "exit 0"}}, installed, {}},
    HelperCase{"broken_installed_one_passed_over", {{installed, ""}, {beside, "exit 0"}}, beside, {}},
    HelperCase{"missing", {}, "",
               {"information page", "orvik-webview is missing", "PREFIX/libexec/orvik/orvik-webview",
                "PREFIX/bin/orvik-webview"}},
    HelperCase{"not_executable", {{installed, ""}}, "",
               {"information page", "cannot start PREFIX/libexec/orvik/orvik-webview: "}},
    HelperCase{"a_folder", {{beside, "", true}}, "",
               {"information page", "cannot start PREFIX/bin/orvik-webview: "}},
    HelperCase{"ends_with_an_error", {{installed, "exit 3"}}, installed,
               {"information page", "PREFIX/libexec/orvik/orvik-webview", "ended with status 3"}},
    HelperCase{"crashes", {{beside, "kill -SEGV $$"}}, beside,
               {"information page", "PREFIX/bin/orvik-webview", "crashed"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik::testing
