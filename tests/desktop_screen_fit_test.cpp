// Where a window opens on a screen too small for it: the place nearest the one it wants, inside the
// screen's available area, smaller only where it must be.
#include <gtest/gtest.h>

#include "desktop/screen_fit.h"

namespace orvik {
namespace {

// Checks where a wanted window rectangle ends up in a given room, one table row for each
// situation. Every row states the exact rectangle expected, and the test body adds a check that
// the result lies inside the room wherever shrinking is allowed. No window is opened: only
// rectangles go in and come out.
struct FitCase {
    const char* name;
    QRect wanted, room;
    Shrink shrink;
    QRect placed;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class Fitted : public ::testing::TestWithParam<FitCase> { };

TEST_P(Fitted, IsTheNearestPlaceInsideTheRoom)
{
    const FitCase& c = GetParam();
    const QRect placed = fitted(c.wanted, c.room, c.shrink);
    EXPECT_EQ(placed, c.placed) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    // A window that may not shrink can be larger than the room, as the one 500 high in a room of
    // 400, so only the others must be contained.
    if (c.shrink != Shrink::none) {
        EXPECT_TRUE(c.room.contains(placed));
    }
}

// In "moved_up_to_fit" 30 + 700 passes the room's 710 by 20, so the top goes to 10. In
// "high_density_laptop" the height limits the square to 540, and the left edge stays at 280
// because 280 + 540 is within 960. In "wide_keeps_its_shape" the width halves to 450 and the
// height follows, to 300.
INSTANTIATE_TEST_SUITE_P(
    Windows, Fitted,
    ::testing::Values(
        FitCase{"fits_where_it_wants",
                {280, 30, 700, 700},
                {0, 0, 1366, 740},
                Shrink::keep_proportions,
                {280, 30, 700, 700}},
        FitCase{
            "moved_up_to_fit", {280, 30, 700, 700}, {0, 0, 1366, 710}, Shrink::keep_proportions, {280, 10, 700, 700}},
        FitCase{
            "high_density_laptop", {280, 30, 700, 700}, {0, 0, 960, 540}, Shrink::keep_proportions, {280, 0, 540, 540}},
        FitCase{
            "below_a_top_panel", {280, 30, 700, 700}, {0, 27, 960, 513}, Shrink::keep_proportions, {280, 27, 513, 513}},
        FitCase{
            "moved_left_to_fit", {280, 30, 700, 700}, {0, 0, 800, 800}, Shrink::keep_proportions, {100, 30, 700, 700}},
        FitCase{"narrow_and_low", {280, 30, 700, 700}, {0, 0, 400, 600}, Shrink::keep_proportions, {0, 30, 400, 400}},
        FitCase{
            "wide_keeps_its_shape", {0, 0, 900, 600}, {10, 10, 450, 500}, Shrink::keep_proportions, {10, 10, 450, 300}},
        FitCase{
            "each_side_as_long_as_fits", {30, 190, 900, 700}, {0, 0, 960, 540}, Shrink::each_side, {30, 0, 900, 540}},
        FitCase{"fixed_size_only_moves", {20, 30, 250, 500}, {0, 0, 960, 500}, Shrink::none, {20, 0, 250, 500}},
        FitCase{
            "fixed_size_larger_than_the_room", {20, 30, 250, 500}, {0, 0, 960, 400}, Shrink::none, {20, 0, 250, 500}},
        FitCase{"on_a_second_screen",
                {2200, 30, 700, 700},
                {1920, 0, 1280, 1024},
                Shrink::keep_proportions,
                {2200, 30, 700, 700}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik
