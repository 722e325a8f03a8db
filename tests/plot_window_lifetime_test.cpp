// Plot windows closed the way a user closes them: the window's close(), after which the window
// deletes itself later on the event loop, with everything it owns. Whatever the user did before,
// nothing of a closed window stays behind or acts afterwards.
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

#include "captured_stream.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::plot_window_objects;
using testing_values::Values;
using testing_values::worked_example;

// What a user does in a plot window before closing it.
enum class Act {
    slider_range,    // a click on the X range slider
    slider_scale,    // a click on the X scale slider, which arms the derivative
    marker,          // "a" over the plotting area: a marker and a pending redraw
    unmark,          // "d"
    derivative,      // "q"
    hide_markers,    // "r"
    hover_notes,     // "v"
    hover_follow,    // "e"
    save,            // "s"
    motion,          // pointer motion over the plotting area: a label with its 2000 ms timer
    click_area,      // a button release over the plotting area: a click label
    click_colour,    // a click on an option of the Graph group
    click_ambient,   // a click on "Dark"
};

void act(const OpenWindow& win, Act a, int step)
{
    const auto p = win.probe();
    const double wobble = (step % 5) * 0.4;   // pointer places differ from step to step
    switch (a) {
    case Act::slider_range:
        win.click_slider(p.x_slider(), -6 + wobble);
        break;
    case Act::slider_scale:
        win.click_slider(p.xce_slider(), 2 + wobble);
        break;
    case Act::marker:
        win.key_over_ax('a', 1 + wobble, 2);
        break;
    case Act::unmark:
        win.key_over_ax('d');
        break;
    case Act::derivative:
        win.key_over_ax('q');
        break;
    case Act::hide_markers:
        win.key_over_ax('r');
        break;
    case Act::hover_notes:
        win.key_over_ax('v');
        break;
    case Act::hover_follow:
        win.key_over_ax('e');
        break;
    case Act::save:
        win.key_over_ax('s');
        break;
    case Act::motion:
        win.move(win.ax()->pixel_at(-1 + wobble, 1));
        break;
    case Act::click_area:
        QTest::mouseRelease(win.fig(), Qt::LeftButton, {}, win.ax()->pixel_at(2, 3 - wobble).toPoint());
        break;
    case Act::click_colour:
        win.click_option(p.radio_button(), step % 2 ? "red" : "green");
        break;
    case Act::click_ambient:
        win.click_option(p.bg_button(), "Dark");
        break;
    }
}

// Closes the window as its title-bar button does. The deletion is deferred, so the window object
// stays valid until the event loop runs again; the OpenWindow no longer owns it.
void close_window(OpenWindow& win)
{
    QWidget* root = win.w->window();
    win.w = nullptr;
    EXPECT_TRUE(root->close());
}

// Lets the event loop run what is pending, the deferred deletions included.
void run_event_loop()
{
    QTest::qWait(0);
}

int motion_labels(const OpenWindow& win)
{
    int n = 0;
    for (const QLabel* l : win.probe().labels())
        n += l->palette().color(QPalette::WindowText) == QColor("#e00000") &&
             l->palette().color(QPalette::Window) == QColor("white");
    return n;
}

// How many plot windows and top-level widgets exist.
struct Census {
    int plot_windows = plot_window_objects();
    qsizetype top_levels = QApplication::topLevelWidgets().size();
    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& c, std::ostream* os)
{
    *os << c.plot_windows << " plot windows, " << c.top_levels << " top-level widgets";
}

// Saved images go to a scratch home, and their console lines to a string.
class Lifetime : public ::testing::Test {
protected:
    void SetUp() override
    {
        run_event_loop();   // leftovers of earlier tests are not counted
        before = Census{};
    }

    testing::TemporaryHome home;
    testing::CapturedStream console{std::cout};
    Census before;
};

struct Session {
    const char* name;
    CoefficientSet values;
    std::vector<Act> acts;
};

const std::vector<Act> every_act = {
    Act::slider_range, Act::motion,       Act::slider_scale,  Act::derivative,  Act::marker,
    Act::click_area,   Act::hover_notes,  Act::motion,        Act::hover_follow, Act::unmark,
    Act::marker,       Act::hide_markers, Act::click_colour,  Act::click_ambient, Act::save,
    Act::motion,       Act::derivative,   Act::slider_range,  Act::motion,
};

const Session sessions[] = {
    {"untouched", worked_example(), {}},
    {"slider_changes", worked_example(), {Act::slider_range, Act::slider_scale, Act::slider_range}},
    {"closed_with_a_redraw_pending", worked_example(), {Act::marker}},
    {"closed_with_the_derivative_shown", Values{.a = 1}, {Act::slider_scale, Act::derivative}},
    {"closed_with_motion_timers_pending", worked_example(), {Act::motion, Act::motion, Act::motion}},
    {"click_labels", worked_example(), {Act::click_area, Act::click_colour, Act::click_area}},
    {"hover_cursor_frozen_and_hidden", worked_example(), {Act::hover_follow, Act::hover_notes, Act::motion}},
    {"everything", worked_example(), every_act},
    {"everything_without_tangents", Values{.a = -0.5, .b = 3, .c = 1}, every_act},
};

class SessionLifetime : public Lifetime, public ::testing::WithParamInterface<Session> {};

TEST_P(SessionLifetime, ClosedWindowsLeaveNothingBehind)
{
    const Session& s = GetParam();
    for (int round = 0; round < 12; ++round) {
        OpenWindow win(s.values);
        ASSERT_NE(win.w, nullptr);
        EXPECT_EQ(plot_window_objects(), before.plot_windows + 1);
        int step = round;
        for (Act a : s.acts)
            act(win, a, step++);
        QPointer<QWidget> root = win.w->window();
        QPointer<PlotWindow> plot = win.w;
        close_window(win);
        EXPECT_FALSE(root->isVisible());
        run_event_loop();
        EXPECT_TRUE(root.isNull()) << "round " << round;
        EXPECT_TRUE(plot.isNull()) << "round " << round;
        EXPECT_EQ(Census{}, before) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionLifetime, ::testing::ValuesIn(sessions),
                         [](const ::testing::TestParamInfo<Session>& info) { return info.param.name; });

// Several windows open at once, each used in turn, closed in mixed order: oldest, newest, middle.
TEST_F(Lifetime, InterleavedWindowsAllGoBackToTheStart)
{
    const CoefficientSet choices[] = {worked_example(),
                                      Values{.a = -0.5, .b = 3, .c = 1, .Xo1 = 0, .Xp1 = 0, .Yp1 = 10, .Xp2 = 2, .Yp2 = -3},
                                      Values{.a = 2, .c = -1}};
    std::deque<std::unique_ptr<OpenWindow>> open;
    int step = 0;
    for (int opened = 0; opened < 40; ++opened) {
        open.push_back(std::make_unique<OpenWindow>(choices[opened % 3]));
        ASSERT_NE(open.back()->w, nullptr);
        for (const auto& win : open)
            act(*win, every_act[step % every_act.size()], step), ++step;
        EXPECT_EQ(plot_window_objects(), before.plot_windows + static_cast<int>(open.size()));
        if (open.size() > 3) {
            const std::size_t which = opened % 3 == 0 ? 0 : opened % 3 == 1 ? open.size() - 1 : 1;
            close_window(*open[which]);
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(which));
            run_event_loop();
            EXPECT_EQ(plot_window_objects(), before.plot_windows + static_cast<int>(open.size()));
        }
    }
    for (auto& win : open)
        close_window(*win);
    run_event_loop();
    open.clear();
    EXPECT_EQ(Census{}, before);
}

// A closed window's motion labels go with it, and so do their 2000 ms timers: when those timers
// would have been due, nothing happens, in particular nothing to another window's labels.
TEST_F(Lifetime, MotionLabelTimersOfAClosedWindowDoNothing)
{
    OpenWindow other(Values{.a = 2, .c = -1});
    auto closing = std::make_unique<OpenWindow>(worked_example());
    QElapsedTimer clock;
    clock.start();
    for (double x : {-2.0, -1.0, 0.5, 2.5})
        closing->move(closing->ax()->pixel_at(x, 1));
    ASSERT_EQ(motion_labels(*closing), 4);
    std::vector<QPointer<QLabel>> labels;
    for (QLabel* l : closing->probe().labels())
        labels.emplace_back(l);
    const qint64 closing_labels_made = clock.elapsed();

    close_window(*closing);
    run_event_loop();
    closing.reset();
    for (const auto& l : labels)
        EXPECT_TRUE(l.isNull()) << "a label outlived its window";
    EXPECT_EQ(plot_window_objects(), before.plot_windows + 1);

    // The other window's own label, made well before the closed window's timers are due.
    QTest::qWait(800);
    other.move(other.ax()->pixel_at(1, 1));
    const qint64 other_label_made = clock.elapsed();
    ASSERT_EQ(motion_labels(other), 1);
    const int other_labels = static_cast<int>(other.probe().labels().size());

    QTest::qWait(static_cast<int>(std::max<qint64>(0, closing_labels_made + 2000 + 150 - clock.elapsed())));
    if (clock.elapsed() - other_label_made < 2000) {   // true unless the machine stalled for a second
        EXPECT_EQ(motion_labels(other), 1) << "a closed window's timer removed another window's label";
        EXPECT_EQ(static_cast<int>(other.probe().labels().size()), other_labels);
    }
    // The other window's own timer still works.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, other_label_made + 2000 + 150 - clock.elapsed())));
    EXPECT_EQ(motion_labels(other), 0);
    EXPECT_EQ(static_cast<int>(other.probe().labels().size()), other_labels - 1);
    EXPECT_EQ(plot_window_objects(), before.plot_windows + 1);
}

} // namespace
} // namespace orvik
