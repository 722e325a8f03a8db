// The table of values as the sheet sets it: a ruled grid of boxes in the window and on the PDF
// page, a MathML table in the web page.
#include <QString>
#include <gtest/gtest.h>

#include "solution/written_formula.h"
#include "sheet/formula_box.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_reading.h"
#include "sheet/solution_mathml.h"
#include "sheet/table_box.h"

namespace orvik::value_table_sheet_tests {
namespace {

Formula three_rows()
{
    return table({{math("x"), math("y")}, {upright("−1"), upright("0")}, {upright("10"), upright("117")}});
}

TEST(ValueTableSheet, SetsItsCellsInColumnsWithRules)
{
    const SheetFonts& fonts = SheetFonts::standard();
    const Box box = formula_box(three_rows(), fonts);
    QStringList texts;
    int rules = 0;
    double first_column_right = 0;
    for (const BoxItem& item : box.items) {
        if (item.kind == BoxItem::Kind::text)
            texts << item.text;
        else
            ++rules;
    }
    EXPECT_EQ(texts.join(" "), "x y −1 0 10 117");
    EXPECT_EQ(rules, 2); // under the heading, between the columns
    // Each row under the one before, each column right of the one before.
    std::vector<QPointF> at;
    for (const BoxItem& item : box.items)
        if (item.kind == BoxItem::Kind::text)
            at.push_back(item.at);
    ASSERT_EQ(at.size(), 6u);
    EXPECT_LT(at[0].y(), at[2].y());
    EXPECT_LT(at[2].y(), at[4].y());
    EXPECT_LT(at[0].x(), at[1].x());
    first_column_right = at[1].x();
    EXPECT_LT(at[4].x(), first_column_right);
    EXPECT_GT(box.width, 0);
    EXPECT_GT(box.height(), 3 * fonts.text.points());
}

TEST(ValueTableSheet, IsAMathMLTableWithItsHeadingRuled)
{
    const std::string math = formula_mathml(three_rows());
    EXPECT_NE(math.find(R"(<mtable columnlines="solid" rowlines="solid none" columnalign="center">)"),
              std::string::npos)
        << math;
    std::size_t rows = 0;
    for (std::size_t at = math.find("<mtr>"); at != std::string::npos; at = math.find("<mtr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(plain_text(three_rows()), "x = −1, y = 0; x = 10, y = 117");
}

// Heard row by row, each value after its heading.
TEST(ValueTableSheet, IsSpokenRowByRow)
{
    const std::string said = spoken_formula(three_rows());
    EXPECT_NE(said.find("tabella"), std::string::npos) << said;
    EXPECT_NE(said.find("x meno 1, y 0; x 10, y 117"), std::string::npos) << said;
}

} // namespace
} // namespace orvik::value_table_sheet_tests
