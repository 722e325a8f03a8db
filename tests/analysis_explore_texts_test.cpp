// What the explore window states and says for a position of its sliders.
#include <gtest/gtest.h>

#include "analysis/exact_number.h"
#include "analysis/explore_texts.h"

namespace orvik {
namespace {

struct TextCase {
    double value;
    const char* text;
};

TEST(ExploreTexts, SliderValuesAreTheirShortestDecimals)
{
    const TextCase cases[] = {
        {1.5, "1.5"},     {-0.1, "-0.1"}, {2, "2"}, {-0.0, "0"}, {0.1 + 0.2, "0.30000000000000004"},
        {-9.99, "-9.99"}, {10, "10"}};
    for (const TextCase& c : cases)
        EXPECT_EQ(slider_text(c.value), c.text) << c.value;
}

struct SpokenCase {
    const char* text;
    const char* spoken;
};

TEST(ExploreTexts, NumbersAreSpokenWithADecimalCommaAndMeno)
{
    const SpokenCase cases[] = {{"0.67", "0,67"}, {"-2.33", "meno 2,33"}, {"-2.50", "meno 2,5"}, {"3.00", "3"},
                                {"-0.00", "0"},   {"0.00", "0"},          {"10", "10"},          {"-1.5", "meno 1,5"}};
    for (const SpokenCase& c : cases)
        EXPECT_EQ(spoken_decimal(c.text), c.spoken) << c.text;
}

TEST(ExploreTexts, AMoveIsAnnouncedWithTheRoundedVertex)
{
    // a = 1.5, b = -2: the vertex at x = 2/3; c = -1.67 puts it at y = -1.67 - 2/3 = -2.3366...
    EXPECT_EQ(move_announcement('a', explored_values(1.5, -2, -1.67)), "a 1,5: vertice 0,67; meno 2,34");
    EXPECT_EQ(move_announcement('c', explored_values(1, 0, -0.5)), "c meno 0,5: vertice 0; meno 0,5");
    EXPECT_EQ(move_announcement('a', explored_values(0, 1, 1)), "a 0: non \u00e8 una parabola");
}

TEST(ExploreTexts, TheTitleLineIsThePlotWindowsFirstLine)
{
    const std::optional<std::string> line = explored_title(explored_values(1, 0, -1));
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, " $y=$$x^2$-1     $Dy=$2x     V(0.00;-1.00)     F(0.00;-0.75)     $asse$  $x=$0.00     "
                     "$dir$  $y=$-1.25 ");
    EXPECT_EQ(explored_title(explored_values(0, 2, 3)), "a = 0: non \u00e8 una parabola");
}

// 0.1 has no double of its own: the title states the vertex of the decimal the slider shows.
TEST(ExploreTexts, TheVertexIsExactForTheShownDecimals)
{
    const ExactVertex v = exact_vertex(explored_values(0.1, 0.3, 0.7));
    EXPECT_EQ(v.x, mpq_class(-3, 2));
    EXPECT_EQ(v.y, mpq_class(7, 10) - mpq_class(9, 40));
}

} // namespace
} // namespace orvik
