// The real orvik program on a virtual X display with no window manager, driven with real X key events
// (xdotool): the worked example typed into the fields, "OK", two saves from the plot window, then "Esci"
// ending the program quietly. Each new window takes the keyboard focus by itself.
// In sanitizer builds the program's exit also proves that every window is destroyed cleanly.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "support/qstring_printing.h"
#include "support/tool_run.h"

namespace {

using orvik::testing::run_tool;

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(name);
}

// A virtual X display of its own for the length of one test.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        // -displayfd 1: the server writes its display number to its standard output when ready.
        server.start(tool("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (server.waitForReadyRead(20000))
            name = ":" + QString::fromLatin1(server.readLine()).trimmed();
    }
    ~VirtualDisplay()
    {
        server.terminate();
        server.waitForFinished(5000);
    }
    QString name;

private:
    QProcess server;
};

class RealDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (tool("Xvfb").isEmpty() || tool("xdotool").isEmpty())
            GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps installs them)";
        ASSERT_FALSE(display.name.isEmpty()) << "the virtual display did not start";
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("DISPLAY", display.name);
        environment.insert("HOME", home.path());
        orvik.setProcessEnvironment(environment);
        xdotool_environment = environment;
    }

    void TearDown() override
    {
        if (orvik.state() != QProcess::NotRunning) {
            orvik.kill();
            orvik.waitForFinished();
        }
    }

    // Runs xdotool with its arguments and returns what it printed.
    QString xdotool(const QStringList& arguments)
    {
        return run_tool(tool("xdotool"), arguments, xdotool_environment).out.trimmed();
    }

    QStringList visible_windows(const QString& title)
    {
        return xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}).split('\n');
    }

    QString visible_window(const QString& title) { return visible_windows(title).constFirst(); }

    // The window that has the keyboard focus, once it is `expected` or after a few seconds.
    QString focused_window(const QString& expected)
    {
        QString focused;
        for (int i = 0; i < 50 && focused != expected; ++i) {
            if (i > 0)
                QThread::msleep(100);
            focused = xdotool({"getwindowfocus", "-f"});
        }
        return focused;
    }

    void key(const QString& name) { xdotool({"key", "--delay", "30", name}); }

    // Everything on standard error but the toolkit's remark about a missing runtime folder.
    QStringList complaints()
    {
        QStringList lines = QString::fromLocal8Bit(orvik.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.startsWith("QStandardPaths: XDG_RUNTIME_DIR"); });
        return lines;
    }

    VirtualDisplay display;
    QTemporaryDir home;
    QProcess orvik;
    QProcessEnvironment xdotool_environment;
};

TEST_F(RealDisplay, WorkedExampleThenEsciEndsTheProgramQuietly)
{
    // The pointer waits in a corner, away from every window: keys reach a window through its focus alone.
    xdotool({"mousemove", "1270", "1010"});
    orvik.start(QCoreApplication::applicationDirPath() + "/orvik", {});
    ASSERT_TRUE(orvik.waitForStarted());
    const QString entry = visible_window("Orvik V 1.8 - win A");
    ASSERT_FALSE(entry.isEmpty());
    ASSERT_EQ(focused_window(entry), entry) << "the entry window did not take the focus";

    // The first field has the focus at start; Tab walks the fields and then the buttons.
    for (const char* value : {"1", "-2", "-3", "3", "-1", "1", "-5", "0", "-4"}) {
        xdotool({"type", "--delay", "30", "--", value});
        key("Tab");
    }
    key("space");   // "OK"
    const QString plot = visible_window("Orvik V 1.8 - win B");
    ASSERT_FALSE(plot.isEmpty());
    EXPECT_EQ(orvik.state(), QProcess::Running);
    const QString geometry = xdotool({"getwindowgeometry", plot});
    EXPECT_TRUE(geometry.contains("Geometry: 700x700")) << geometry.toStdString();
    ASSERT_EQ(focused_window(plot), plot) << "the plot window did not take the focus";

    // Space now goes to the plot window, not to "OK" of the entry window: no second plot window.
    key("space");
    QThread::msleep(300);
    EXPECT_EQ(visible_windows("Orvik V 1.8 - win B").size(), 1);

    // Two saves from the plot window as it opened: two images, two console lines.
    key("s");
    key("s");
    const QDir images(home.path() + "/Images/Orvik_graph");
    for (int i = 0; i < 200 && images.entryList({"Orvik_graph_*.png"}, QDir::Files).size() < 2; ++i)
        QThread::msleep(50);
    EXPECT_EQ(images.entryList({"Orvik_graph_*.png"}, QDir::Files).size(), 2);
    QString console;
    for (int i = 0; i < 100 && console.count('\n') < 2; ++i) {
        orvik.waitForReadyRead(100);
        console += QString::fromLocal8Bit(orvik.readAllStandardOutput());
    }
    const QStringList lines = console.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << console.toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(QRegularExpression(R"(^date and time: \d{4}_\d\d_\d\d_\d\d_\d\d_\d\d$)").match(line).hasMatch())
            << line.toStdString();

    xdotool({"windowfocus", "--sync", entry});
    key("Tab");     // from "OK" to "Esci"
    key("space");
    ASSERT_TRUE(orvik.waitForFinished(20000)) << "Esci did not end the program";
    EXPECT_EQ(orvik.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(orvik.exitCode(), 0);
    const QStringList said = complaints();
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
    EXPECT_TRUE(QDir(home.path() + "/Images/Orvik_graph").exists());
}

TEST_F(RealDisplay, AFileAtTheImageFolderPathFailsOnlyTheSave)
{
    const QString folder = home.path() + "/Images/Orvik_graph";
    ASSERT_TRUE(QDir(home.path()).mkdir("Images"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    orvik.start(QCoreApplication::applicationDirPath() + "/orvik", {});
    ASSERT_TRUE(orvik.waitForStarted());
    const QString entry = visible_window("Orvik V 1.8 - win A");
    ASSERT_FALSE(entry.isEmpty());
    xdotool({"windowfocus", "--sync", entry});
    xdotool({"type", "--delay", "30", "--", "1"});
    for (int field = 0; field < 9; ++field)
        key("Tab");
    key("space");   // "OK"
    const QString plot = visible_window("Orvik V 1.8 - win B");
    ASSERT_FALSE(plot.isEmpty()) << "the plot window did not open";

    xdotool({"windowfocus", "--sync", plot});
    key("s");
    QString errors;   // the toolkit's remarks at start-up come first
    for (int i = 0; i < 100 && !errors.section("Orvik: cannot save", 1).contains('\n'); ++i) {
        orvik.waitForReadyRead(100);
        errors += QString::fromLocal8Bit(orvik.readAllStandardError());
    }
    const QStringList failures = errors.split('\n', Qt::SkipEmptyParts).filter("Orvik: cannot save");
    ASSERT_EQ(failures.size(), 1) << errors.toStdString();
    EXPECT_TRUE(failures[0].startsWith("Orvik: cannot save " + folder + "/Orvik_graph_")) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].endsWith(": Not a directory")) << failures[0].toStdString();

    // Once the file is gone, the next save makes the folder again and writes the image.
    ASSERT_TRUE(QFile::remove(folder));
    key("s");
    const QDir images(folder);
    for (int i = 0; i < 200 && images.entryList({"Orvik_graph_*.png"}, QDir::Files).isEmpty(); ++i)
        QThread::msleep(50);
    EXPECT_EQ(images.entryList({"Orvik_graph_*.png"}, QDir::Files).size(), 1);
}

} // namespace
