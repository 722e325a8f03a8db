// The plot window by keyboard alone: Tab and Shift+Tab go round the controls, the keys move them as
// the mouse does, and the ring that shows where the keys are is on the window, never in an image.
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "figure/area.h"
#include "media/figure_media.h"
#include "figure/figure_reading.h"
#include "plot_window_probe.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::worked_example;

// The window has the keyboard, as it does on a desktop once it opens.
struct KeyedWindow : OpenWindow {
    KeyedWindow() : OpenWindow(worked_example())
    {
        w->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(w->window());
        fig()->setFocus();
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(fig(), static_cast<Qt::Key>(key), modifiers);
    }
    void tab(int times) const
    {
        for (int i = 0; i < times; ++i)
            press(Qt::Key_Tab);
    }
    // Pixels the window shows in the ring's band that the figure's image does not have.
    int ring_pixels(const QRect& band) const
    {
        FigureProbe::show_now(*fig());
        const QImage screen = fig()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage image = figure_image(*fig()).convertToFormat(QImage::Format_RGB32);
        int differ = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                differ += screen.pixel(x, y) != image.pixel(x, y);
        }
        return differ;
    }
};

// The ring opens on the title's first line: the other two lines are two Tabs, then come the controls.
constexpr int past_title = 2;

// The panel's controls as they stand on the screen: the sliders left of the plot from the left, those
// below it from the top, then the groups right of it from the top.
std::vector<Area*> panel_on_screen(const PlotWindowProbe& p)
{
    const QRect plot = p.ax()->rect();
    std::vector<Area*> left, below, right;
    for (Slider* s : p.sliders())
        (s->area()->rect().right() < plot.left() ? left : below).push_back(s->area());
    for (RadioGroup* g : p.groups())
        right.push_back(g->area());
    auto by_left = [](Area* a, Area* b) { return a->rect().left() < b->rect().left(); };
    auto by_top = [](Area* a, Area* b) { return a->rect().top() < b->rect().top(); };
    std::sort(left.begin(), left.end(), by_left);
    std::sort(below.begin(), below.end(), by_top);
    std::sort(right.begin(), right.end(), by_top);
    std::vector<Area*> out = left;
    out.insert(out.end(), below.begin(), below.end());
    out.insert(out.end(), right.begin(), right.end());
    return out;
}

// The title's three lines, the panel, then the plot.
std::vector<Area*> reading_order(const PlotWindowProbe& p)
{
    std::vector<Area*> order = {p.ax(), p.ax(), p.ax()};
    const std::vector<Area*> panel = panel_on_screen(p);
    order.insert(order.end(), panel.begin(), panel.end());
    order.push_back(p.ax());
    return order;
}

TEST(KeyboardRing, TabGoesRoundTheControlsInReadingOrderAndShiftTabBack)
{
    KeyedWindow win;
    const auto p = win.probe();
    const std::vector<Area*> order = reading_order(p);
    // A new window shows where the keys are: on the title's first line.
    EXPECT_EQ(win.fig()->focus_ring(), order.front());
    EXPECT_EQ(win.fig()->focus_ring_rect(), win.ax()->title_box().adjusted(-4, -4, 4, 4));
    EXPECT_GT(win.ring_pixels(win.fig()->focus_ring_rect()), 0);
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 1; i <= order.size(); ++i) {
            win.press(Qt::Key_Tab);
            EXPECT_EQ(win.fig()->focus_ring(), order[i % order.size()]);
        }
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        win.press(Qt::Key_Backtab);
        EXPECT_EQ(win.fig()->focus_ring(), *it);
    }
    win.press(Qt::Key_Tab, Qt::ShiftModifier);   // Shift+Tab as some systems give it
    EXPECT_EQ(win.fig()->focus_ring(), order.back());
    EXPECT_TRUE(win.fig()->hasFocus());          // Tab never leaves the figure
}

TEST(KeyboardRing, ShiftTabFromTheTitleGoesToThePlot)
{
    KeyedWindow win;
    win.press(Qt::Key_Backtab);
    EXPECT_EQ(win.fig()->focus_ring(), win.ax());
    win.press(Qt::Key_Backtab);
    EXPECT_EQ(win.fig()->focus_ring(), win.probe().tp2_button()->area());
}

QString live_text(const OpenWindow& win)
{
    return FigureReading::of(win.fig())->live_text();
}

// With Tab on the plot the arrows move a point over it, said as it goes and shown as a cross on the
// window only, and "a" puts the marker there wherever the pointer is.
TEST(KeyPointOnThePlot, ArrowsMoveItAndAPutsTheMarkerThere)
{
    KeyedWindow win;
    const auto p = win.probe();
    const QByteArray image_before = figure_png(*win.fig()).value();
    win.press(Qt::Key_Backtab);
    EXPECT_TRUE(live_text(win).endsWith("punto (1; 1)")) << live_text(win).toStdString();
    const QPointF middle = win.ax()->pixel_at(1, 1);
    const QRect around_middle = QRect(middle.toPoint(), QSize(1, 1)).adjusted(-8, -8, 8, 8);
    EXPECT_GT(win.ring_pixels(around_middle), 0);   // the cross
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down})
        win.press(key);
    EXPECT_EQ(live_text(win), "punto (2; 0,5)");
    EXPECT_EQ(win.ring_pixels(around_middle), 0);   // the cross has moved on
    EXPECT_EQ(figure_png(*win.fig()).value(), image_before);   // never in the image, nor did a slider move
    for (Slider* slider : p.sliders())
        EXPECT_EQ(slider->value(), slider == p.x_slider() || slider == p.y_slider() ? -4 : 1);

    win.key('a', p.radio_button()->pixel_for("green"));   // the pointer far from the point
    ASSERT_NE(p.txt(), nullptr);
    EXPECT_DOUBLE_EQ(p.txt()->position->coords().x(), 2);
    EXPECT_DOUBLE_EQ(p.txt()->position->coords().y(), 0.5);
    EXPECT_EQ(live_text(win), "marcatore in (2; 0,5)");
}

TEST(KeyPointOnThePlot, StaysInsideTheView)
{
    KeyedWindow win;
    win.press(Qt::Key_Backtab);
    for (int i = 0; i < 30; ++i)
        win.press(Qt::Key_Left);
    EXPECT_EQ(live_text(win), "punto (meno 4; 1)");
}

// Elsewhere in the ring "a" stays the pointer's.
TEST(KeyPointOnThePlot, LeavesThePointersMarkerAlone)
{
    KeyedWindow win;
    win.key_over_ax('a', -2, 3);
    ASSERT_NE(win.probe().txt(), nullptr);
    // Where the pointer's pixel is, within a pixel's data.
    EXPECT_NEAR(win.probe().txt()->position->coords().x(), -2, 0.05);
    EXPECT_NEAR(win.probe().txt()->position->coords().y(), 3, 0.05);
}

struct SliderKeyCase {
    const char* name;
    int tabs;                      // to reach the slider
    Slider* (PlotWindowProbe::*slider)() const;
    std::vector<int> keys;
    double value;
};

void PrintTo(const SliderKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class SliderKeys : public ::testing::TestWithParam<SliderKeyCase> {};

// A drag of the slider's bar by the left button, from where it stands to the pixel of `value`, in a few
// motions. The press is Qt Test's; the motions and the release are sent as the same mouse events, at
// the fractional pixel where the value lies, which Qt Test's whole pixels would miss.
void drag_slider(const OpenWindow& win, Slider* slider, double value)
{
    const QPointF from = slider->pixel_for(slider->value());
    const QPointF to = slider->pixel_for(value);
    QTest::mousePress(win.fig(), Qt::LeftButton, {}, from.toPoint());
    auto send = [&win](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, win.fig()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(win.fig(), &e);
    };
    constexpr int motions = 4;
    for (int i = 1; i <= motions; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / motions, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The same value dragged to in a second window gives the same view and samples: the keys take the
// drag's way.
TEST_P(SliderKeys, MoveTheSliderAsADragDoes)
{
    const SliderKeyCase& c = GetParam();
    KeyedWindow keyed;
    const auto p = keyed.probe();
    keyed.tab(c.tabs);
    for (int key : c.keys)
        keyed.press(key);
    Slider* slider = (p.*c.slider)();
    EXPECT_EQ(slider->value(), c.value);
    EXPECT_EQ(p.trtr(), 1);

    OpenWindow dragged(worked_example());
    const auto d = dragged.probe();
    drag_slider(dragged, (d.*c.slider)(), c.value);
    ASSERT_EQ((d.*c.slider)()->value(), c.value);
    EXPECT_EQ(d.trtr(), 1);
    EXPECT_EQ(p.xl(), d.xl());
    EXPECT_EQ(p.xr(), d.xr());
    EXPECT_EQ(keyed.ax()->view_bottom(), dragged.ax()->view_bottom());
    EXPECT_EQ(keyed.ax()->view_top(), dragged.ax()->view_top());
    const auto keyed_curves = p.curves();
    const auto dragged_curves = d.curves();
    ASSERT_EQ(keyed_curves.size(), dragged_curves.size());
    for (std::size_t i = 0; i < keyed_curves.size(); ++i)
        EXPECT_EQ(keyed_curves[i].xs, dragged_curves[i].xs) << "samples of curve " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SliderKeys,
    ::testing::Values(
        SliderKeyCase{"x_range_right", past_title + 3, &PlotWindowProbe::x_slider, {Qt::Key_Right}, -3.5},
        SliderKeyCase{"x_range_left_twice", past_title + 3, &PlotWindowProbe::x_slider, {Qt::Key_Left, Qt::Key_Left}, -5},
        SliderKeyCase{"x_range_up", past_title + 3, &PlotWindowProbe::x_slider, {Qt::Key_Up}, -3.5},
        SliderKeyCase{"x_range_page_up", past_title + 3, &PlotWindowProbe::x_slider, {Qt::Key_PageUp}, 1},
        SliderKeyCase{"x_range_page_down", past_title + 3, &PlotWindowProbe::x_slider, {Qt::Key_PageDown}, -9},
        SliderKeyCase{"x_range_home", past_title + 3, &PlotWindowProbe::x_slider, {Qt::Key_Home}, -30},
        SliderKeyCase{"x_range_end_stays_at_the_end", past_title + 3, &PlotWindowProbe::x_slider, {Qt::Key_End, Qt::Key_Up}, 30},
        SliderKeyCase{"y_range_down", past_title + 2, &PlotWindowProbe::y_slider, {Qt::Key_Down}, -4.5},
        SliderKeyCase{"y_exp_comp_page_up", past_title + 1, &PlotWindowProbe::yce_slider, {Qt::Key_PageUp}, 2},
        SliderKeyCase{"x_exp_comp_home", past_title + 4, &PlotWindowProbe::xce_slider, {Qt::Key_Home}, 0},
        SliderKeyCase{"x_exp_comp_right", past_title + 4, &PlotWindowProbe::xce_slider, {Qt::Key_Right, Qt::Key_Right}, 1.2},
        SliderKeyCase{"x_exp_comp_ten_steps", past_title + 4, &PlotWindowProbe::xce_slider,
                      {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                       Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
                      2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SliderKeys, AKeyedStepMakesQVAndEAvailable)
{
    KeyedWindow win;
    const auto p = win.probe();
    win.key_over_ax('q');
    EXPECT_EQ(p.derder(), nullptr);   // no slider has moved yet
    win.tab(past_title + 3);
    win.press(Qt::Key_Right);
    win.key_over_ax('q');
    EXPECT_NE(p.derder(), nullptr);
    EXPECT_EQ(p.tr(), 1);
}

struct OptionKeyCase {
    const char* name;
    int tabs;
    RadioGroup* (PlotWindowProbe::*group)() const;
    std::vector<int> keys;
    const char* marked;
};

void PrintTo(const OptionKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class OptionKeys : public ::testing::TestWithParam<OptionKeyCase> {};

// The same options clicked in a second window leave every colour and every pixel as the keys do.
TEST_P(OptionKeys, ChooseAsAClickDoes)
{
    const OptionKeyCase& c = GetParam();
    KeyedWindow keyed;
    const auto p = keyed.probe();
    keyed.tab(c.tabs);
    QStringList chosen;
    QObject::connect((p.*c.group)(), &RadioGroup::clicked, [&chosen](const QString& o) { chosen << o; });
    for (int key : c.keys)
        keyed.press(key);
    EXPECT_EQ((p.*c.group)()->marked(), c.marked);
    ASSERT_FALSE(chosen.isEmpty());

    OpenWindow clicked(worked_example());
    const auto d = clicked.probe();
    for (const QString& option : chosen)
        clicked.click_option((d.*c.group)(), option);
    EXPECT_EQ(p.col(), d.col());
    EXPECT_EQ(p.col_t1(), d.col_t1());
    EXPECT_EQ(p.col_p2(), d.col_p2());
    ASSERT_EQ(p.curves().size(), d.curves().size());
    for (std::size_t i = 0; i < p.curves().size(); ++i)
        EXPECT_EQ(p.curves()[i].colour, d.curves()[i].colour);
    EXPECT_EQ(figure_image(*keyed.fig()), figure_image(*clicked.fig()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionKeys,
    ::testing::Values(OptionKeyCase{"dark_by_down", past_title + 5, &PlotWindowProbe::bg_button, {Qt::Key_Down}, "Dark"},
                      OptionKeyCase{"white_again_by_up", past_title + 5, &PlotWindowProbe::bg_button, {Qt::Key_Right, Qt::Key_Up}, "White"},
                      OptionKeyCase{"graph_red_by_right", past_title + 6, &PlotWindowProbe::radio_button, {Qt::Key_Right}, "red"},
                      OptionKeyCase{"graph_stops_at_green", past_title + 6, &PlotWindowProbe::radio_button,
                                    {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "green"},
                      OptionKeyCase{"space_clicks_the_marked", past_title + 7, &PlotWindowProbe::t1_button, {Qt::Key_Space}, "blue"},
                      OptionKeyCase{"tp2_yellow", past_title + 10, &PlotWindowProbe::tp2_button,
                                    {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}, "yellow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardRing, ShowsOnTheWindowAndNeverInTheImage)
{
    KeyedWindow win;
    const auto p = win.probe();
    const QRect track = p.x_slider()->area()->rect();
    const QRect band = track.adjusted(-6, -6, 6, 6);
    EXPECT_EQ(win.ring_pixels(band), 0);
    win.tab(past_title + 3);
    const QRect ring = win.fig()->focus_ring_rect();
    EXPECT_TRUE(ring.contains(track) && ring != track);
    // Around the whole track, two pixels wide.
    EXPECT_GE(win.ring_pixels(band), 2 * (track.width() + track.height()) * 2);
    win.tab(1);
    EXPECT_EQ(win.ring_pixels(band), 0);
    // The saved PNG is the figure's image: the same bytes whether the ring shows or not.
    const QByteArray with_ring = figure_png(*win.fig()).value();
    win.fig()->set_focus_ring(nullptr);
    EXPECT_EQ(figure_png(*win.fig()).value(), with_ring);
}

TEST(KeyboardRing, GoesWhenTheFigureLosesTheFocus)
{
    KeyedWindow win;
    win.tab(past_title + 3);
    const QRect band = win.fig()->focus_ring_rect();
    EXPECT_GT(win.ring_pixels(band), 0);
    win.fig()->clearFocus();
    EXPECT_EQ(win.ring_pixels(band), 0);
}

TEST(KeyboardRing, LettersKeepTheirMeaningWhileAControlHasTheRing)
{
    KeyedWindow win;
    const auto p = win.probe();
    win.tab(past_title + 3);
    win.key_over_ax('a', 1, 1);
    ASSERT_NE(p.txt(), nullptr);
    win.key_over_ax('d', 1, 1);
    EXPECT_EQ(p.txt(), nullptr);
    EXPECT_DOUBLE_EQ(p.x_slider()->value(), -4);   // no letter moved the slider
    EXPECT_EQ(win.fig()->focus_ring(), p.x_slider()->area());
}

TEST(KeyboardRing, AClickHidesTheRingAndTheArrowsThenMoveTheClickedControl)
{
    KeyedWindow win;
    const auto p = win.probe();
    win.tab(past_title + 3);
    win.click_slider(p.xce_slider(), 2);
    EXPECT_EQ(win.fig()->focus_ring(), nullptr);
    const double clicked = p.xce_slider()->value();
    win.press(Qt::Key_Right);
    EXPECT_NEAR(p.xce_slider()->value(), clicked + 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(p.x_slider()->value(), -4);
    EXPECT_EQ(win.fig()->focus_ring(), p.xce_slider()->area());
}

// A click away from every control, here on the plot, leaves the arrows nothing to move.
TEST(KeyboardRing, AClickOnThePlotLeavesNoControlForTheArrows)
{
    KeyedWindow win;
    const auto p = win.probe();
    win.tab(past_title + 3);
    QTest::mouseClick(win.fig(), Qt::LeftButton, {}, win.ax()->pixel_at(1, 1).toPoint());
    std::vector<double> values;
    for (Slider* slider : p.sliders())
        values.push_back(slider->value());
    for (int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_End, Qt::Key_Down})
        win.press(key);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(p.sliders()[i]->value(), values[i]) << p.sliders()[i]->value_text().toStdString();
    EXPECT_EQ(win.fig()->focus_ring(), nullptr);
    win.press(Qt::Key_Tab);
    EXPECT_EQ(win.fig()->focus_ring(), reading_order(p).front());
}

struct HeldKeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers held;
};

void PrintTo(const HeldKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeldKeys : public ::testing::TestWithParam<HeldKeyCase> {};

// With Ctrl, Alt or Meta a key is the window's or the desktop's: the ring and its slider stay.
TEST_P(HeldKeys, LeaveTheRingAndItsControlAlone)
{
    const HeldKeyCase& c = GetParam();
    KeyedWindow win;
    const auto p = win.probe();
    win.tab(past_title + 3);
    win.press(c.key, c.held);
    EXPECT_DOUBLE_EQ(p.x_slider()->value(), -4);
    EXPECT_EQ(win.fig()->focus_ring(), p.x_slider()->area());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldKeys,
    ::testing::Values(HeldKeyCase{"ctrl_right", Qt::Key_Right, Qt::ControlModifier},
                      HeldKeyCase{"alt_left", Qt::Key_Left, Qt::AltModifier},
                      HeldKeyCase{"meta_page_up", Qt::Key_PageUp, Qt::MetaModifier},
                      HeldKeyCase{"shift_right", Qt::Key_Right, Qt::ShiftModifier},
                      HeldKeyCase{"ctrl_home", Qt::Key_Home, Qt::ControlModifier},
                      HeldKeyCase{"ctrl_tab", Qt::Key_Tab, Qt::ControlModifier},
                      HeldKeyCase{"alt_tab", Qt::Key_Tab, Qt::AltModifier},
                      HeldKeyCase{"ctrl_shift_tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik
