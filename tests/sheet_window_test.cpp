// The solution window of a plot window: a plain, scrollable text window of its own beside the plot,
// one per plot window, gone with it, and read to assistive technology one row a line, in speech form.
#include <QAccessible>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "support/values.h"
#include "plot/plot_solution.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_reading.h"
#include "sheet/sheet_view.h"
#include "sheet/solution_page.h"
#include "sheet/solution_window.h"
#include "sheet_numbers.h"
#include "temporary_home.h"
#include "window_icon_check.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::Values;
using testing_values::worked_example;

// Closing a window that deletes itself on close only posts the deletion, and processEvents alone
// does not carry it out while no event loop runs. Sending the DeferredDelete events by type makes
// the window really go before a test looks for it or opens another.
void process_deletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

struct SolutionWindowTest : ::testing::Test {
    testing::TemporaryHome home;
    OpenWindow plot{worked_example()};

    QWidget* open_sheet()
    {
        QWidget* sheet = show_solution_window(plot_solution(*plot.w), plot.w->window());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        return sheet;
    }
    static SheetView* browser(QWidget* sheet) { return sheet->findChild<SheetView*>(); }
};

TEST_F(SolutionWindowTest, IsAWindowOfItsOwnShowingTheSheet)
{
    QWidget* sheet = open_sheet();
    EXPECT_TRUE(sheet->isWindow());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), "Orvik - soluzione");
    EXPECT_TRUE(sheet->testAttribute(Qt::WA_DeleteOnClose));
    testing::expect_program_icon(sheet);

    SheetView* text = browser(sheet);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->hasFocus());
    EXPECT_GT(text->rows().size(), 30u);
    const QString shown = text->reading();
    for (const char* part : {"Discriminante", "V(1; −4)", "F(1; −3.75)", "= 1", "= −4.25", "2x₀ − 2",
                             "tangenti condotte da P2(0; −4)", "y = 4x − 12", "y = −4"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part;
    // The sheet is longer than the window: the user scrolls through it.
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
}

TEST_F(SolutionWindowTest, StandsBesideThePlotWindowWhereTheScreenHasRoom)
{
    const QRect screen = plot.w->window()->screen()->availableGeometry();
    const struct {
        const char* name;
        QRect plot;
        int side;   // +1 right of the plot, -1 left of it, 0 neither (no room)
    } cases[] = {
        {"room on the right", QRect(screen.left(), screen.top() + 10, 200, 300), +1},
        {"room on the left only", QRect(screen.right() - 210, screen.top() + 10, 200, 300), -1},
        {"no room on either side", QRect(screen.left() + 150, screen.top(), screen.width() - 300, 300), 0},
        // Room for a sheet narrower than a page's column, which is still wide enough to read.
        {"room for a narrower sheet", QRect(screen.left(), screen.top() + 10, screen.width() - 320, 300), +1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* root = plot.w->window();
        root->setGeometry(c.plot);
        QWidget* sheet = open_sheet();
        const QRect plot_frame = root->frameGeometry(), sheet_frame = sheet->frameGeometry();
        EXPECT_TRUE(screen.contains(sheet_frame)) << sheet_frame.x() << "," << sheet_frame.y();
        EXPECT_EQ(sheet_frame.top(), plot_frame.top());
        if (c.side > 0) {
            EXPECT_GT(sheet_frame.left(), plot_frame.right());
        } else if (c.side < 0) {
            EXPECT_LT(sheet_frame.right(), plot_frame.left());
        } else {
            // Against the screen edge with more room; here both sides have about the same.
            EXPECT_TRUE(sheet_frame.left() == screen.left() || sheet_frame.right() == screen.right());
        }
        if (c.side != 0) {
            EXPECT_FALSE(sheet_frame.intersects(plot_frame));
        }
        EXPECT_LE(sheet->width(), browser(sheet)->sizeHint().width());
        sheet->close();
        process_deletions();
    }
}

TEST_F(SolutionWindowTest, AskedAgainRaisesTheOpenOneInsteadOfASecond)
{
    QWidget* first = open_sheet();
    // Hidden but not closed, the sheet still exists, so the second request has to find it and make
    // it visible again.
    first->hide();
    QWidget* again = open_sheet();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(SolutionWindowTest, EscapeClosesItAndTheNextRequestOpensAFreshOne)
{
    QPointer<QWidget> sheet = open_sheet();
    // The key goes to the text widget and not to the window around it, so Escape has to work from
    // inside the text. The QPointer turns null once the sheet is deleted, which tells deletion
    // from mere hiding.
    QTest::keyClick(browser(sheet), Qt::Key_Escape);
    process_deletions();
    EXPECT_TRUE(sheet.isNull());
    QWidget* fresh = open_sheet();
    EXPECT_TRUE(fresh->isVisible());
}

TEST_F(SolutionWindowTest, GoesWhenItsPlotWindowIsClosed)
{
    QPointer<QWidget> sheet = open_sheet();
    // Both windows are watched through QPointers, because plain pointers could not be tested after
    // the deletion.
    QPointer<QWidget> root = plot.w->window();
    root->close();
    process_deletions();
    EXPECT_TRUE(root.isNull());
    EXPECT_TRUE(sheet.isNull());
    plot.w = nullptr;   // already gone with its window
}

TEST_F(SolutionWindowTest, EachPlotWindowHasItsOwnSheet)
{
    OpenWindow other{Values{.a = -1}};
    QWidget* mine = open_sheet();
    QWidget* theirs = show_solution_window(plot_solution(*other.w), other.w->window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(theirs));
    EXPECT_NE(mine, theirs);
    EXPECT_TRUE(browser(theirs)->reading().contains("V(0; 0)"));
    EXPECT_FALSE(browser(mine)->reading().contains("V(0; 0)"));
}

// Opened where the screen has room, the window sets each row on the lines it has on paper.
TEST_F(SolutionWindowTest, AtItsOwnWidthTheSheetIsSetAsOnPaper)
{
    plot.w->window()->move(plot.w->window()->screen()->availableGeometry().topLeft());
    SheetView* text = browser(open_sheet());
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    const std::vector<SheetRow> paper =
        sheet_rows(plot_solution(*plot.w), SheetFonts::standard(), sheet_column_points());
    ASSERT_EQ(text->rows().size(), paper.size());
    for (std::size_t i = 0; i < paper.size(); ++i)
        EXPECT_EQ(text->rows()[i].lines.size(), paper[i].lines.size()) << "row " << i;
}

// The keyboard scrolls it: Page Down a page, Down a line more, Page Up back to the top.
TEST_F(SolutionWindowTest, ScrollsByTheKeyboard)
{
    SheetView* text = browser(open_sheet());
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(text, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_GT(bar->value(), std::min(bar->pageStep(), bar->maximum() - 1));
    QTest::keyClick(text, Qt::Key_PageUp);
    QTest::keyClick(text, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
}

// Sheets full of what is hard to set and to read: exact forms, and long numbers in every step.
std::vector<std::vector<SolutionStep>> demanding_sheets()
{
    std::vector<std::vector<SolutionStep>> sheets{testing::exact_forms_sheet()};
    for (const Values& values : testing::long_number_values()) {
        // This plot window lives for one pass of the loop only; what outlasts it is the list of
        // steps taken from it.
        OpenWindow other{values};
        sheets.push_back(plot_solution(*other.w));
    }
    return sheets;
}

std::size_t line_count(const std::vector<SheetRow>& rows)
{
    std::size_t lines = 0;
    for (const SheetRow& row : rows)
        lines += row.lines.size();
    return lines;
}

// Narrower, the rows break again onto more lines, each of which the view shows or scrolls to.
TEST_F(SolutionWindowTest, NarrowerItReflowsAndHidesNoText)
{
    for (const auto& steps : demanding_sheets()) {
        QWidget* sheet = open_solution_window(steps, plot.w->window());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
        std::size_t lines_before = 0;
        for (const int width : {560, 300, 160}) {
            SCOPED_TRACE(width);
            sheet->resize(width, sheet->height());
            QCoreApplication::processEvents();
            SheetView* text = browser(sheet);
            const std::size_t lines = line_count(text->rows());
            EXPECT_GE(lines, lines_before);
            lines_before = lines;
            double reach = 0;
            for (const SheetRow& row : text->rows())
                reach = std::max(reach, row.width() * text->points_to_pixels() + 2 * text->margin());
            // Whatever the window cannot show it scrolls to.
            const double shown = text->viewport()->width() + text->horizontalScrollBar()->maximum();
            EXPECT_LE(reach, shown + 1);
            const double height = text->row_tops().back() * text->points_to_pixels() + 2 * text->margin();
            EXPECT_LE(height, text->viewport()->height() + text->verticalScrollBar()->maximum() + 1);
        }
        EXPECT_GT(lines_before, line_count(sheet_rows(steps, SheetFonts::standard(), 560)));
        sheet->close();
        process_deletions();
    }
}

// The sheet as assistive technology finds it: the window's accessible child that is a text.
QAccessibleInterface* accessible_sheet(QWidget* window)
{
    // Looks at direct children only and returns null if the window has no interface or no child
    // offers text, so callers check the result before using it.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; frame && i < frame->childCount(); ++i)
        if (QAccessibleInterface* child = frame->child(i); child && child->textInterface())
            return child;
    return nullptr;
}

QString all_text(QAccessibleInterface* sheet)
{
    QAccessibleTextInterface* text = sheet->textInterface();
    return text->text(0, text->characterCount());
}

// What no screen reader can say: the rich-text engine's frame markers and other noncharacters,
// private use, and invisible format characters such as the word joiners that hold the page's
// numbers whole.
std::vector<char32_t> unreadable_characters(const QString& text)
{
    std::vector<char32_t> found;
    // toUcs4 joins surrogate pairs, so a character beyond the 16-bit range is judged once, by its
    // own category.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Noncharacters need a test of their own: Unicode counts them as unassigned, which none of
        // the three categories here covers.
        if (QChar::isNonCharacter(c) || category == QChar::Other_PrivateUse || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate)
            found.push_back(c);
    }
    return found;
}

TEST_F(SolutionWindowTest, ScreenReadersReadFormulasAsSpeech)
{
    QWidget* sheet = open_sheet();
    QAccessibleInterface* text = accessible_sheet(sheet);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->object(), browser(sheet));
    EXPECT_EQ(text->role(), QAccessible::Document);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_TRUE(text->state().multiLine);

    const QString all = all_text(text);
    QStringList said;
    for (const SpokenRow& row : spoken_rows(plot_solution(*plot.w)))
        said << QString::fromStdString(row.text);
    EXPECT_EQ(all, said.join(u'\n'));
    EXPECT_EQ(text->text(QAccessible::Value), all);
    for (const char* part : {"1 per 3 al quadrato", "y zero uguale a x zero al quadrato", "x uguale meno b, fratto 2 a, uguale meno (meno 2), fratto 2 per 1, uguale 2 fratto 2 uguale 1",
                             "y uguale meno 1 più delta, fratto 4 a", "V(1; meno 4)"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(part))) << part << "\n" << all.toStdString();
    EXPECT_TRUE(unreadable_characters(all).empty());
}

TEST_F(SolutionWindowTest, ScreenReadersReadItLineByLine)
{
    QAccessibleInterface* sheet = accessible_sheet(open_sheet());
    ASSERT_NE(sheet, nullptr);
    QAccessibleTextInterface* text = sheet->textInterface();
    const QString all = all_text(sheet);
    const QString line = QString::fromUtf8("delta uguale b al quadrato meno 4 a c uguale (meno 2) al quadrato meno 4 per 1 per (meno 3) uguale 16");
    const int inside = static_cast<int>(all.indexOf(line)) + 3;
    ASSERT_GT(inside, 3);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(inside, QAccessible::LineBoundary, &start, &end).trimmed(), line);
    EXPECT_EQ(text->text(start, end).trimmed(), line);
    EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), "Orvik, soluzione");
}

TEST_F(SolutionWindowTest, ScreenReadersHearNoCharacterTheyCannotSay)
{
    for (const auto& steps : demanding_sheets()) {
        QWidget* sheet = open_solution_window(steps, plot.w->window());
        QAccessibleInterface* text = accessible_sheet(sheet);
        ASSERT_NE(text, nullptr);
        const QString all = all_text(text);
        EXPECT_TRUE(unreadable_characters(all).empty()) << all.toStdString();
        // Each sheet has exponents and fractions, said in words.
        EXPECT_TRUE(all.contains(QString::fromUtf8("al quadrato"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QString::fromUtf8("fratto"))) << all.toStdString();
        sheet->close();
        process_deletions();
    }
}

} // namespace
} // namespace orvik
