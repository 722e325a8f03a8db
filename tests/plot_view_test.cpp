// The view the four sliders set: the ends of both axes and the number of samples the curves take.
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "plot/view.h"

namespace orvik {
namespace {

// One setting of the sliders and the view it must give. On both axes the far end lies ten times
// the scale beyond the range value: x_range -6 with x_scale 2.5 runs from -6 to 19.
struct ViewCase {
    const char* name;
    double x_range, x_scale, y_range, y_scale;   // the sliders X Range, X Exp/Comp, Y Range, Y Exp/Comp
    View expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ViewCase. Failures then show the case's name.
void PrintTo(const ViewCase& c, std::ostream* out)
{
    *out << c.name;
}

class ViewOfSliders : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewOfSliders, GivesTheAxesEndsAndTheSamples)
{
    const ViewCase& c = GetParam();
    const View view = view_of_sliders(c.x_range, c.x_scale, c.y_range, c.y_scale);
    // The ends are computed in floating point and may be off by a few last bits; the sample count
    // is whole and compared exactly.
    EXPECT_DOUBLE_EQ(view.xl, c.expected.xl);
    EXPECT_DOUBLE_EQ(view.xr, c.expected.xr);
    EXPECT_DOUBLE_EQ(view.yb, c.expected.yb);
    EXPECT_DOUBLE_EQ(view.yt, c.expected.yt);
    EXPECT_EQ(view.samples, c.expected.samples);
}

// The smallest steps either side of the scale where the samples stop being 80.
const double just_below_threshold = std::nextafter(1.2, 0.0);
// The neighbouring double above 1.2 moves the axis end too little to matter against 12, yet it is
// enough to switch from 80 samples to 120.
const double just_above_threshold = std::nextafter(1.2, 2.0);

// The samples depend on x_scale alone. Up to and including 1.2 there are 80; above it, ten times
// the scale is cut to a whole number and multiplied by ten, so 1.29 gives 12 and 120 samples,
// while 1.3 gives 130. The y scale plays no part: 2.5 and 2 give 250. A scale of zero is allowed
// and makes both ends of its axis coincide.
INSTANTIATE_TEST_SUITE_P(
    Sliders, ViewOfSliders,
    ::testing::Values(
        ViewCase{"at_opening", -4, 1, -4, 1, {-4, 6, -4, 6, 80}},
        ViewCase{"wider_and_taller", -6, 2.5, -8, 2, {-6, 19, -8, 12, 250}},
        ViewCase{"well_below_the_threshold", 0, 1.19, 0, 1, {0, 11.9, 0, 10, 80}},
        ViewCase{"just_below_the_threshold", 0, just_below_threshold, 0, 1, {0, 12, 0, 10, 80}},
        ViewCase{"at_the_threshold", 0, 1.2, 0, 1, {0, 12, 0, 10, 80}},
        ViewCase{"just_above_the_threshold", 0, just_above_threshold, 0, 1, {0, 12, 0, 10, 120}},
        ViewCase{"above_the_threshold", 0, 1.21, 0, 1, {0, 12.1, 0, 10, 120}},
        ViewCase{"tens_of_samples_rounded_down", 0, 1.29, 0, 1, {0, 12.9, 0, 10, 120}},
        ViewCase{"next_ten_samples", 0, 1.3, 0, 1, {0, 13, 0, 10, 130}},
        ViewCase{"scales_zero", 2, 0, -3, 0, {2, 2, -3, -3, 80}},
        ViewCase{"only_the_y_scale_zero", -4, 1, 7, 0, {-4, 6, 7, 7, 80}},
        ViewCase{"negative_ranges", -12.5, 1.5, -7.25, 0.75, {-12.5, 2.5, -7.25, 0.25, 150}},
        ViewCase{"negative_ends_throughout", -30, 0.5, -30, 0.5, {-30, -25, -30, -25, 80}},
        ViewCase{"least_of_everything", -30, 0, -30, 0, {-30, -30, -30, -30, 80}},
        ViewCase{"most_of_everything", 30, 5, 30, 5, {30, 80, 30, 80, 500}},
        ViewCase{"least_ranges_most_scales", -30, 5, -30, 5, {-30, 20, -30, 20, 500}},
        ViewCase{"most_ranges_least_scales", 30, 0, 30, 0, {30, 30, 30, 30, 80}},
        ViewCase{"nearly_the_most_scale", 0, 4.99, 0, 0, {0, 49.9, 0, 0, 490}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik
