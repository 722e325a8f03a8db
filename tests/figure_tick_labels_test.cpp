// The tick labels of an area beside the figure's other areas: a label that would come near one, or
// near a text drawn beside one, is left out.
#include <functional>
#include <gtest/gtest.h>

#include "media/figure_media.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "figure_fixture.h"
#include "label_clearance.h"

namespace orvik {
namespace {

// The main area of the fixture spans 70 to 595 in x and 140 to 560 in y, its y axis at x = 280; the
// labels "6" and "-4" of that axis reach half out above and below it.
constexpr double px = 1.0 / 700;

struct Neighbour {
    const char* name;
    std::function<void(Figure*)> make;   // the figure owns it
};

void PrintTo(const Neighbour& c, std::ostream* os)
{
    *os << c.name;
}

class TickLabelsBesideAreas : public ::testing::TestWithParam<Neighbour> {};

// The figure saved once as it is and once with the main area's axes hidden: what differs outside the
// area are its labels, and they stay a space away from what the other area draws.
TEST_P(TickLabelsBesideAreas, KeepASpaceAway)
{
    testing::MainArea w;
    w.ax->set_unit_ticks();
    w.ax->set_axis_lines_at_zero();
    GetParam().make(w.fig);
    const QImage shown = figure_image(*w.fig).convertToFormat(QImage::Format_RGB32);
    w.ax->hide_axes();
    const QImage bare = figure_image(*w.fig).convertToFormat(QImage::Format_RGB32);

    testing::PixelSet taken(bare.size());
    taken.mark_drawn_outside(bare, w.ax->rect());
    const auto labels = testing::labels_outside(shown, bare, w.ax->rect(), taken, 3);
    EXPECT_TRUE(testing::stay_clear(labels));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TickLabelsBesideAreas,
    ::testing::Values(
        // Its bar 4 pixels below the area, under "-4".
        Neighbour{"slider_just_below",
                  [](Figure* fig) {
                      new Slider(fig, Rect{0.1, 0.2 - 4 * px - 0.03, 0.75, 0.03}, Qt::Horizontal, 0, 1, 0.5, "#a00");
                  }},
        // Its bar ends left of the y axis; its value "-4.00", right of the bar, lies under "-4".
        Neighbour{"slider_value_just_below",
                  [](Figure* fig) {
                      new Slider(fig, Rect{0.02, 0.2 - 1 * px - 0.02, 250 * px - 0.02, 0.02}, Qt::Horizontal, -30, 30,
                                 -4, "#a00");
                  }},
        // Its options 3 pixels above the area, over "6".
        Neighbour{"radio_group_just_above",
                  [](Figure* fig) {
                      new RadioGroup(fig, Rect{0.3, 0.8 + 3 * px, 0.2, 0.1}, {"White", "Dark"}, "#f4f4f4");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik
