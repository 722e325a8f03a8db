// Key "h" with an audio output to play on: a sound server of the test's own whose one output plays
// into nothing, as a desktop's plays into its loudspeakers.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

#include "captured_stream.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "toolkit_messages.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::ToolkitMessages;
using testing_values::worked_example;

// A PulseAudio server with one null output, answering on a socket in a folder of its own, for this
// program alone: the window finds it as its default audio output.
class SoundServer {
public:
    SoundServer() { start(); }
    ~SoundServer() { stop(); }

    void start()
    {
        const QString server = QStandardPaths::findExecutable("pulseaudio");
        if (server.isEmpty() || !folder.isValid())
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder.path());
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(server, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                               "--load=module-null-sink sink_name=orvik_test",
                               "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
        if (!process.waitForStarted())
            return;
        for (int waited = 0; waited < 100 && !answers(); ++waited)
            QTest::qWait(50);
    }
    void stop()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    }
    // As a crash or an out-of-memory kill ends it: no goodbye to its clients.
    void kill()
    {
        process.kill();
        process.waitForFinished();
    }
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    QString address() const { return "unix:" + socket(); }
    bool answers() const { return sound_streams() >= 0; }
    // The sounds the server plays now, or -1 when it does not answer.
    int sound_streams() const
    {
        QProcess pactl;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PULSE_SERVER", address());
        pactl.setProcessEnvironment(environment);
        pactl.start("pactl", {"list", "short", "sink-inputs"});
        if (!pactl.waitForFinished(5000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
            return -1;
        return static_cast<int>(pactl.readAllStandardOutput().count('\n'));
    }

private:
    QString socket() const { return folder.filePath("native"); }

    QTemporaryDir folder;
    QProcess process;
};

struct WithAudioOutput : ::testing::Test {
    static inline std::unique_ptr<SoundServer> server;

    static void SetUpTestSuite()
    {
        server = std::make_unique<SoundServer>();
        // Before the toolkit first looks for audio outputs, which it does once a process.
        qputenv("PULSE_SERVER", server->address().toLocal8Bit());
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty())
            GTEST_SKIP() << "pulseaudio and pactl are needed (scripts/install-deps installs them)";
        ASSERT_TRUE(server->answers()) << "the test's sound server did not start";
    }

    bool notice_shown() const { return !notice().isEmpty(); }
    QString notice() const
    {
        for (QLabel* label : win->probe().labels())
            if (label->text().startsWith("Impossibile riprodurre il suono") && label->isVisible())
                return label->text();
        return {};
    }

    std::unique_ptr<OpenWindow> win = std::make_unique<OpenWindow>(worked_example());
};

TEST_F(WithAudioOutput, KeyHPlaysTheSoundAndKeyHAgainStopsIt)
{
    testing::CapturedStream err{std::cerr};
    ToolkitMessages messages;
    const auto p = win->probe();
    win->key_over_ax('h');
    EXPECT_TRUE(p.sound_playing());
    EXPECT_FALSE(notice_shown());
    QTRY_COMPARE(server->sound_streams(), 1);

    win->key_over_ax('h');
    EXPECT_FALSE(p.sound_playing());
    QTRY_COMPARE(server->sound_streams(), 0);
    EXPECT_FALSE(notice_shown());
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(ToolkitMessages::kept().isEmpty()) << ToolkitMessages::text();
}

TEST_F(WithAudioOutput, HoldingKeyHDownPlaysTheSoundOnce)
{
    const auto p = win->probe();
    win->key_over_ax('h');
    // What the system sends while the key stays down: more presses, each marked as a repeat.
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h", true);
        QApplication::sendEvent(p.fig(), &held);
        QTest::qWait(20);
    }
    EXPECT_TRUE(p.sound_playing());
    QTRY_COMPARE(server->sound_streams(), 1);
}

TEST_F(WithAudioOutput, ASecondWindowsSoundTakesThePlaceOfTheFirsts)
{
    OpenWindow other{worked_example()};
    win->key_over_ax('h');
    QTRY_COMPARE(server->sound_streams(), 1);
    other.key_over_ax('h');
    EXPECT_TRUE(other.probe().sound_playing());
    EXPECT_FALSE(win->probe().sound_playing());
    QTRY_COMPARE(server->sound_streams(), 1);
    // The first window's "h" now plays its own sound again, in place of the second's.
    win->key_over_ax('h');
    EXPECT_TRUE(win->probe().sound_playing());
    EXPECT_FALSE(other.probe().sound_playing());
}

TEST_F(WithAudioOutput, TheSoundEndsByItselfAndKeyHPlaysItAgain)
{
    const auto p = win->probe();
    win->key_over_ax('h');
    ASSERT_TRUE(p.sound_playing());
    // Three seconds of sound: it still plays a second on, and has ended well before ten.
    QTest::qWait(1000);
    EXPECT_TRUE(p.sound_playing());
    QTRY_VERIFY_WITH_TIMEOUT(!p.sound_playing(), 10000);
    QTRY_COMPARE(server->sound_streams(), 0);

    win->key_over_ax('h');
    EXPECT_TRUE(p.sound_playing());
    EXPECT_FALSE(notice_shown());
}

TEST_F(WithAudioOutput, ClosingTheWindowStopsTheSound)
{
    ToolkitMessages messages;
    win->key_over_ax('h');
    ASSERT_TRUE(win->probe().sound_playing());
    QTRY_COMPARE(server->sound_streams(), 1);
    const QPointer<QWidget> window = win->w->window();
    window->close();   // the plot window's own closing, as the window manager's close button asks it
    win->w = nullptr;
    QTRY_VERIFY(window.isNull());
    QTRY_COMPARE(server->sound_streams(), 0);
    EXPECT_TRUE(ToolkitMessages::kept().isEmpty()) << ToolkitMessages::text();
}

// The server goes and comes back while the program runs, as when a desktop restarts its sound: each
// "h" looks for the output anew, in the windows open already and in new ones.
TEST_F(WithAudioOutput, KeyHFindsTheServerThatCameBackAfterNone)
{
    testing::CapturedStream err{std::cerr};
    ToolkitMessages messages;
    server->stop();
    win->key_over_ax('h');
    EXPECT_FALSE(win->probe().sound_playing());
    EXPECT_EQ(notice(), "Impossibile riprodurre il suono: nessuna uscita audio");

    server->start();
    ASSERT_TRUE(server->answers());
    win->key_over_ax('h');
    EXPECT_TRUE(win->probe().sound_playing());
    QTRY_COMPARE(server->sound_streams(), 1);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(ToolkitMessages::kept().isEmpty()) << ToolkitMessages::text();
}

TEST_F(WithAudioOutput, KeyHFindsTheServerThatCameBackAfterItWasKilledMidSound)
{
    testing::CapturedStream err{std::cerr};
    ToolkitMessages messages;
    win->key_over_ax('h');
    QTRY_COMPARE(server->sound_streams(), 1);
    server->kill();
    QTRY_VERIFY(!win->probe().sound_playing());
    EXPECT_EQ(notice(), "Impossibile riprodurre il suono: l'uscita audio si è interrotta");

    server->start();
    ASSERT_TRUE(server->answers());
    win->key_over_ax('h');
    EXPECT_TRUE(win->probe().sound_playing());
    QTRY_COMPARE(server->sound_streams(), 1);
    OpenWindow other{worked_example()};
    other.key_over_ax('h');
    EXPECT_TRUE(other.probe().sound_playing());
    QTRY_COMPARE(server->sound_streams(), 1);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(ToolkitMessages::kept().isEmpty()) << ToolkitMessages::text();
}

} // namespace
} // namespace orvik
