// The program's windows under one event loop: "Esci", and closing windows one by one.
#include "app_support.h"

#include <QTimer>
#include <QWindow>
#include <functional>

namespace orvik::testing {
namespace {

using Step = std::function<void()>;

// Runs the steps one per turn of the event loop, inside QApplication::exec as the program
// does, and tells how the loop ended. A loop that ends early leaves steps unrun.
struct LoopRun {
    int steps_run = 0;
    bool timed_out = false;
    int status = -1;
    QStringList warnings;
};

QStringList* collected_warnings = nullptr;

void collect_warning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && collected_warnings)
        collected_warnings->append(message);
}

LoopRun run_event_loop(const std::vector<Step>& steps)
{
    LoopRun run;
    // Steps still due when the loop ends are dropped with this context.
    QObject context;
    std::function<void(std::size_t)> next = [&](std::size_t i) {
        if (i == steps.size())
            return;
        steps[i]();
        ++run.steps_run;
        QTimer::singleShot(0, &context, [&next, i] { next(i + 1); });
    };
    QTimer::singleShot(0, &context, [&next] { next(0); });
    // A loop that never ends is a failure, not a hang of the suite.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&run] {
        run.timed_out = true;
        QCoreApplication::exit(99);
    });
    watchdog.start(30000);

    collected_warnings = &run.warnings;
    const QtMessageHandler previous = qInstallMessageHandler(collect_warning);
    run.status = QApplication::exec();
    qInstallMessageHandler(previous);
    collected_warnings = nullptr;
    return run;
}

// What a click on the title bar's close button does: a close request from outside.
void close_from_window_manager(QWidget* window)
{
    window->windowHandle()->close();
}

class Lifecycle : public EntryWindowTest {
protected:
    void open_two_plot_windows()
    {
        type(window->e1.entry1, "1");
        click(window->button);
        click(window->button);
        ASSERT_EQ(plot_windows().size(), 2u);
        first_plot = plot_windows().at(0);
        second_plot = plot_windows().at(1);
    }

    QPointer<QWidget> first_plot;
    QPointer<QWidget> second_plot;
};

TEST_F(Lifecycle, EsciEndsTheLoopWithPlotWindowsOpenAndEndingClosesThemQuietly)
{
    const LoopRun run = run_event_loop({
        [&] { open_two_plot_windows(); },
        [&] { click(window->button1); },
    });
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.steps_run, 2);
    EXPECT_EQ(run.status, 0);

    // What the program does once its loop has ended.
    close_all_windows();
    EXPECT_FALSE(root);
    EXPECT_FALSE(first_plot);
    EXPECT_FALSE(second_plot);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_TRUE(run.warnings.isEmpty()) << run.warnings.join('\n').toStdString();
}

TEST_F(Lifecycle, EntryWindowClosedWithTwoPlotWindowsOpenLoopEndsWithTheLastOne)
{
    const LoopRun run = run_event_loop({
        [&] { open_two_plot_windows(); },
        [&] { close_from_window_manager(root); },
        [&] {
            EXPECT_FALSE(root) << "the entry window was not destroyed";
            EXPECT_EQ(plot_windows().size(), 2u);
            close_from_window_manager(first_plot);
        },
        [&] {
            EXPECT_FALSE(first_plot);
            ASSERT_TRUE(second_plot);
            EXPECT_TRUE(second_plot->isVisible());
            EXPECT_TRUE(second_plot->isEnabled());
            close_from_window_manager(second_plot);
        },
    });
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.steps_run, 4);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(second_plot);
    EXPECT_TRUE(run.warnings.isEmpty()) << run.warnings.join('\n').toStdString();
}

TEST_F(Lifecycle, EntryWindowClosedAloneEndsTheLoop)
{
    const LoopRun run = run_event_loop({
        [&] { close_from_window_manager(root); },
    });
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.steps_run, 1);
    EXPECT_FALSE(root);
    EXPECT_TRUE(run.warnings.isEmpty()) << run.warnings.join('\n').toStdString();
}

TEST_F(Lifecycle, ClosingPlotWindowsKeepsTheEntryWindowGoing)
{
    const LoopRun run = run_event_loop({
        [&] { open_two_plot_windows(); },
        [&] { close_from_window_manager(first_plot); },
        [&] { close_from_window_manager(second_plot); },
        [&] {
            ASSERT_TRUE(root);
            EXPECT_TRUE(plot_windows().empty());
            click(window->button);
            EXPECT_EQ(plot_windows().size(), 1u);
        },
        [&] { click(window->button1); },
    });
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.steps_run, 5);
    EXPECT_TRUE(run.warnings.isEmpty()) << run.warnings.join('\n').toStdString();
}

} // namespace
} // namespace orvik::testing
