// Thousands of random user events on two windows: nothing crashes, and the state stays consistent.
#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

#include "captured_stream.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::Values;
using testing_values::worked_example;

// Labels are told apart by their palette alone: red text on white is a motion label, and
// is_click_label() looks for the same two colours swapped.
bool is_motion_label(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText) == QColor("#e00000") &&
           l->palette().color(QPalette::Window) == QColor("white");
}

bool is_click_label(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText) == QColor("white") &&
           l->palette().color(QPalette::Window) == QColor("#e00000");
}

// Each bool that kind returns adds 0 or 1, so one loop over the window's labels serves both kinds.
int count_labels(const PlotWindowProbe& p, bool (*kind)(const QLabel*))
{
    int n = 0;
    for (const QLabel* l : p.labels())
        n += kind(l);
    return n;
}

// Sends random events to one window and keeps the tally its labels are checked against. It holds
// references, so the window, generator and clock must outlive it.
struct Storm {
    const OpenWindow& win;
    std::mt19937& rng;
    const QElapsedTimer& clock;
    // Grows with each release that lands on an area and is never lowered; the test's last count of
    // click labels must equal it.
    int click_labels = 0;
    std::vector<qint64> motions_over_ax;   // when each motion label was made

    PlotWindowProbe p() const { return win.probe(); }

    // Draws one of the choices with equal chance. The list must not be empty, or size() - 1 would
    // wrap round.
    double pick(std::initializer_list<double> choices)
    {
        std::uniform_int_distribution<std::size_t> d(0, choices.size() - 1);
        return *(choices.begin() + d(rng));
    }
    QPoint any_pixel()
    {
        // Both ends are included, so some points fall just outside a window 700 pixels wide.
        std::uniform_int_distribution<int> d(-5, 705);
        return QPoint(d(rng), d(rng));
    }

    void move_to(QPoint at)
    {
        // The time is taken before the motion is sent, so it is never later than the making of the
        // label.
        if (win.fig()->area_at(at) == win.ax())
            motions_over_ax.push_back(clock.elapsed());
        win.move(at);
    }

    void one_event()
    {
        // Of seven equally likely numbers, keys take 2 and 3 and motions 5 and 6, so these come
        // twice as often as the rest.
        std::uniform_int_distribution<int> kind(0, 6);
        switch (kind(rng)) {
        case 0: {   // a slider value, ends and zero included
            const std::vector<Slider*> sliders = p().sliders();
            std::uniform_int_distribution<int> which(0, static_cast<int>(sliders.size()) - 1);
            Slider* s = sliders[which(rng)];
            std::uniform_real_distribution<double> any(-40, 40);
            // Both any(rng) are drawn whichever choice wins, and they can lie beyond the ends -30
            // and 30.
            s->set_value(pick({-30, 30, 0, 5, 1.2, 1.21, any(rng), any(rng)}));
            break;
        }
        case 1: {   // a radio option
            const std::vector<RadioGroup*> groups = p().groups();
            std::uniform_int_distribution<int> which(0, static_cast<int>(groups.size()) - 1);
            RadioGroup* g = groups[which(rng)];
            const QStringList options = g->options();
            std::uniform_int_distribution<int> option(0, static_cast<int>(options.size()) - 1);
            win.click_option(g, options[option(rng)]);
            ++click_labels;   // the release lands on the group's area
            break;
        }
        case 2:
        case 3: {   // a key, either case
            static const char keys[] = "adrqsvexADRQSVEX";
            // sizeof counts the closing null too: 16 letters make 17 bytes, so the last index is
            // 15.
            std::uniform_int_distribution<int> which(0, sizeof keys - 2);
            move_to(any_pixel());
            QTest::keyClick(win.fig(), keys[which(rng)]);
            break;
        }
        case 4: {   // a release of any button anywhere
            const QPoint at = any_pixel();
            // One in three is left; the other two thirds are split evenly between right and
            // middle.
            const Qt::MouseButton b = pick({0, 1, 2}) == 0 ? Qt::LeftButton
                                      : pick({0, 1}) == 0  ? Qt::RightButton
                                                           : Qt::MiddleButton;
            // Looked up before the release is sent; a point over no area adds nothing.
            click_labels += win.fig()->area_at(at) != nullptr;
            QTest::mouseRelease(win.fig(), b, {}, at);
            break;
        }
        default:   // motion anywhere
            move_to(any_pixel());
            break;
        }
    }

    // Every live motion label comes from a motion of the last 2000 ms (plus the timers' latency).
    void check_motion_labels() const
    {
        // At 5000 ms this gives 2850: a motion at 2900 still counts though its label may be gone,
        // hence an upper bound and not an equality.
        const qint64 since = clock.elapsed() - 2000 - 150;
        const auto recent = std::count_if(motions_over_ax.begin(), motions_over_ax.end(),
                                          [since](qint64 t) { return t >= since; });
        EXPECT_LE(count_labels(p(), is_motion_label), recent);
    }

    void check_derivative_invariant() const
    {
        // The null test comes first, as there may be no such curve to look for.
        const bool shown = p().derder() != nullptr && win.ax()->has_curve(p().derder());
        ASSERT_EQ(p().tr() == 1, shown);
    }
};

TEST(EventStorm, TwoWindowsKeepTheirStateConsistent)
{
    // Declared before the windows, so both are destroyed after them.
    const testing::TemporaryHome home;
    const testing::CapturedStream console(std::cout);

    // The fixed seed and the one generator shared by both storms make the draws repeatable.
    std::mt19937 rng(20261216);
    OpenWindow first(worked_example());
    OpenWindow second(Values{.a = -0.5, .b = 3, .c = 1, .Xo1 = 0, .Xp1 = 0, .Yp1 = 10, .Xp2 = 2, .Yp2 = -3});
    QElapsedTimer clock;
    clock.start();
    Storm storms[] = {{first, rng, clock, 0, {}}, {second, rng, clock, 0, {}}};
    for (int i = 0; i < 4000; ++i) {
        Storm& s = storms[i % 2];
        s.one_event();
        s.check_derivative_invariant();
        if (i % 40 == 0) {
            // Lets due timers run, so that labels whose time is up can go before they are counted.
            QTest::qWait(0);
            s.check_motion_labels();
        }
    }
    QApplication::processEvents();
    for (Storm& s : storms) {
        s.check_derivative_invariant();
        EXPECT_EQ(count_labels(s.p(), is_click_label), s.click_labels);
    }

    // Motion labels live 2000 ms each: once that long has passed without motion, none is left.
    QTest::qWait(2100);
    for (Storm& s : storms)
        EXPECT_EQ(count_labels(s.p(), is_motion_label), 0);
}

} // namespace
} // namespace orvik
