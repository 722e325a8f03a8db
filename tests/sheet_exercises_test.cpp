// The solution pages of exercises of every kind, read back from the PDF: no formula broken at the end
// of a line, no text smaller than the body's 10 points (exponents and subscripts no smaller than 70 %
// of it), one minus sign, and the columns of every page but the last ending within a quarter page of
// each other.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "media/whole_file.h"
#include "pdf_words.h"
#include "plot/plot_solution.h"
#include "plot_window_probe.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_rows.h"
#include "sheet/solution_page.h"
#include "solution_exercises.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::PdfWord;

constexpr double page_height = 841.89;
constexpr double page_middle = 595.28 / 2;
constexpr double running_line_top = page_height - 34 - 14; // the foot margin, and the running line

// The words that end a line of their column: nothing of the same column stands to their right at
// their height (a fraction's parts reach into the height of the line they stand on).
std::vector<PdfWord> line_ends(const std::vector<PdfWord>& words)
{
    std::vector<PdfWord> ends;
    for (const PdfWord& word : words) {
        if (word.top >= running_line_top)
            continue;
        const bool second = word.left > page_middle;
        const bool followed = std::any_of(words.begin(), words.end(), [&](const PdfWord& other) {
            return other.page == word.page && (other.left > page_middle) == second && other.left >= word.right - 0.1 &&
                   std::min(other.bottom, word.bottom) - std::max(other.top, word.top) > 1;
        });
        if (!followed)
            ends.push_back(word);
    }
    return ends;
}

// A line that ends on an operator, a relation or an open parenthesis has its formula going on in the
// next one. (A point too wide for a whole line, of coordinates in the trillions, goes on after its
// ";", the one break it has.)
bool ends_inside_a_formula(const QString& word)
{
    static const QString binding = QString::fromUtf8("=+−-±·×/≈⇒(");
    return binding.contains(word.back());
}

struct SheetPdfTest : ::testing::Test {
    testing::TemporaryHome home;
    QTemporaryDir out;
};

TEST_F(SheetPdfTest, EveryExerciseKeepsFormulasWholeInReadableTypeOnBalancedColumns)
{
    for (const testing::Exercise& exercise : testing::solution_exercises()) {
        SCOPED_TRACE(exercise.name);
        OpenWindow plot{exercise.values};
        ASSERT_NE(plot.w, nullptr);
        const QString pdf = out.filePath("exercise.pdf");
        ASSERT_TRUE(write_whole_file(pdf, solution_pdf(*plot.w->figure(), plot_solution(*plot.w))).ok());
        const std::vector<PdfWord> words = testing::sheet_words(testing::pdf_words(pdf));
        ASSERT_FALSE(words.empty());

        // The sheet's title is set at 14 points: the height a word of 10 points has in this PDF.
        const auto title =
            std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "soluzione"; });
        ASSERT_NE(title, words.end());
        const double body = (title->bottom - title->top) * 10 / 14;
        std::map<long, int> heights;
        for (const PdfWord& word : words) {
            EXPECT_GE(word.bottom - word.top, 0.7 * body * 0.98) << word.text.toStdString();
            ++heights[std::lround((word.bottom - word.top) * 10)];
        }
        const auto commonest = std::max_element(heights.begin(), heights.end(),
                                                [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_GE(commonest->first / 10.0, body * 0.98) << "most of the text is body text of 10 points";

        // One minus sign, U+2212, in numbers too; "-" only as the dash of "Orvik - soluzione".
        for (const PdfWord& word : words) {
            EXPECT_TRUE(word.text == "-" || !word.text.contains('-')) << word.text.toStdString();
            for (const QChar c : word.text)
                EXPECT_NE(c.category(), QChar::Other_Format) << word.text.toStdString();
        }

        for (const PdfWord& end : line_ends(words))
            EXPECT_FALSE(ends_inside_a_formula(end.text)) << end.text.toStdString() << " on page " << end.page;

        const int pages = words.back().page;
        for (int page = 1; page < pages; ++page) {
            double foot[2] = {0, 0};
            for (const PdfWord& word : words)
                if (word.page == page && word.top < running_line_top)
                    foot[word.left > page_middle] = std::max(foot[word.left > page_middle], word.bottom);
            EXPECT_LE(std::abs(foot[0] - foot[1]), page_height / 4) << "page " << page;
        }
    }
}

QString line_texts(const SheetRow& row)
{
    QStringList lines;
    for (const Box& line : row.lines) {
        QString text;
        for (const BoxItem& item : line.items)
            text += item.text;
        lines << text;
    }
    return lines.join(" / ");
}

// The rows as set for paper: each within its column, type on the baseline at 10 points or more and
// raised or lowered type at 70 % of that or more.
TEST(SheetRows, EveryExerciseIsSetWithinItsColumnInReadableType)
{
    const SheetFonts& fonts = SheetFonts::standard();
    const double column = sheet_column_points();
    for (const testing::Exercise& exercise : testing::solution_exercises()) {
        SCOPED_TRACE(exercise.name);
        OpenWindow plot{exercise.values};
        ASSERT_NE(plot.w, nullptr);
        for (const SheetRow& row : sheet_rows(plot_solution(*plot.w), fonts, column)) {
            EXPECT_LE(row.width(), column + 0.01) << line_texts(row).toStdString();
            for (const Box& line : row.lines)
                for (const BoxItem& item : line.items) {
                    if (item.kind != BoxItem::Kind::text)
                        continue;
                    const double points = item.font.pixelSize() / TypeFace::fine;
                    EXPECT_GE(points, 0.7 * fonts.text.points()) << item.text.toStdString();
                    if (item.at.y() == 0) {
                        EXPECT_GE(points, fonts.text.points()) << item.text.toStdString();
                    }
                }
        }
    }
}

} // namespace
} // namespace orvik
