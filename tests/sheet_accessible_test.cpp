// The solution window as a screen reader browses it: a document of rows, the title and the steps'
// headings with the role of a heading and their level, one spoken line a row, and a caret that the
// keys move row by row, heading by heading and to either end, each row focused as the caret reaches it.
#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "plot/plot_solution.h"
#include "plot_window_probe.h"
#include "sheet/sheet_caret.h"
#include "sheet/sheet_reading.h"
#include "sheet/sheet_view.h"
#include "sheet/solution_window.h"
#include "support/values.h"
#include "temporary_home.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::worked_example;

struct SheetDocumentTest : ::testing::Test {
    testing::TemporaryHome home;
    OpenWindow plot{worked_example()};
    std::vector<SolutionStep> steps = plot_solution(*plot.w);
    QWidget* window = nullptr;
    SheetView* view = nullptr;
    QAccessibleInterface* document = nullptr;

    void SetUp() override
    {
        window = show_solution_window(steps, plot.w->window());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        view = window->findChild<SheetView*>();
        ASSERT_NE(view, nullptr);
        view->setFocus();
    }
    void TearDown() override
    {
        if (window)
            window->close();
    }
    // As a screen reader first asks for it.
    void read()
    {
        document = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(document, nullptr);
    }

    QString row_text(QAccessibleInterface* row) const
    {
        QAccessibleTextInterface* text = row->textInterface();
        return text ? text->text(0, text->characterCount()) : QString();
    }
    // The row that has the focus within the document, as the document and the row tell it.
    QAccessibleInterface* focused_row() const
    {
        QAccessibleInterface* row = document->focusChild();
        EXPECT_TRUE(row == nullptr || row->state().focused);
        return row;
    }
    int focused_index() const { return document->indexOfChild(focused_row()); }
    // A key as the view passes it on while a screen reader is active: the toolkit's offscreen tests
    // run without one, so the view's own keys only scroll.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SheetCaret::of(view)->press(key, modifiers);
    }
};

TEST_F(SheetDocumentTest, IsADocumentOfRowsWithHeadingsAndTheirLevels)
{
    read();
    EXPECT_EQ(document->role(), QAccessible::Document);
    const std::vector<SpokenRow> rows = spoken_rows(steps);
    ASSERT_EQ(document->childCount(), static_cast<int>(rows.size()));
    ASSERT_EQ(view->rows().size(), rows.size());
    QStringList lines;
    int headings = 0;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* row = document->child(i);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row_text(row).toStdString());
        EXPECT_EQ(row->parent(), document);
        EXPECT_EQ(document->indexOfChild(row), i);
        EXPECT_EQ(row_text(row).toStdString(), rows[static_cast<std::size_t>(i)].text);
        const int level = rows[static_cast<std::size_t>(i)].heading_level;
        EXPECT_EQ(row->role(), level ? QAccessible::Heading : QAccessible::Paragraph);
        if (level) {
            ++headings;
            EXPECT_EQ(row->text(QAccessible::Description), QStringLiteral("livello %1").arg(level));
            EXPECT_EQ(row->text(QAccessible::Name), row_text(row));
        }
        lines << row_text(row);
    }
    EXPECT_EQ(headings, 1 + static_cast<int>(steps.size()));
    EXPECT_EQ(document->child(0)->text(QAccessible::Description), "livello 1");
    EXPECT_EQ(row_text(document->child(4)), "2. Discriminante");

    // The document's text is the rows, one line each.
    QAccessibleTextInterface* text = document->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), lines.join(u'\n'));
    const int inside = static_cast<int>(lines.join(u'\n').indexOf(lines[5])) + 4;
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(inside, QAccessible::LineBoundary, &start, &end).trimmed(), lines[5]);
}

TEST_F(SheetDocumentTest, RowsShowWhereTheSheetDrawsThem)
{
    read();
    const QRect first = document->child(0)->rect();
    const QRect second = document->child(1)->rect();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_LT(first.bottom(), second.top());
    EXPECT_TRUE(QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size()).contains(first.center()));
    EXPECT_EQ(document->childAt(second.center().x(), second.center().y()), document->child(1));
    // A character of a row lies within it, and the point of one gives it back.
    QAccessibleTextInterface* text = document->child(1)->textInterface();
    const QRect character = text->characterRect(3);
    EXPECT_TRUE(second.contains(character.center()));
    EXPECT_EQ(text->offsetAtPoint(character.center()), 3);
}

TEST_F(SheetDocumentTest, KeysMoveTheCaretRowByRowAndHeadingByHeading)
{
    read();
    EXPECT_EQ(focused_row(), nullptr); // the document itself has the focus
    QAccessibleTextInterface* text = document->textInterface();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* row; // the row that has the focus after the key
    } moves[] = {
        {"the next heading", Qt::Key_H, Qt::NoModifier, "1. Equazione"},
        {"the heading after", Qt::Key_H, Qt::NoModifier, "2. Discriminante"},
        {"the row after it", Qt::Key_Down, Qt::NoModifier,
         "delta uguale b al quadrato meno 4 a c uguale (meno 2) al quadrato meno 4 per 1 per (meno 3) uguale 16"},
        {"the row before", Qt::Key_Up, Qt::NoModifier, "2. Discriminante"},
        {"the previous heading", Qt::Key_H, Qt::ShiftModifier, "1. Equazione"},
        {"the start", Qt::Key_Home, Qt::ControlModifier, "Orvik, soluzione"},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        press(move.key, move.modifiers);
        ASSERT_NE(focused_row(), nullptr);
        EXPECT_EQ(row_text(focused_row()), QString::fromUtf8(move.row));
        // The document's caret is at the start of that row.
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
                  QString::fromUtf8(move.row));
        EXPECT_EQ(text->cursorPosition(), start);
    }
    // Within a row the caret moves by character and word, and the row keeps the focus.
    QAccessibleTextInterface* title = document->child(0)->textInterface();
    press(Qt::Key_Right);
    EXPECT_EQ(title->cursorPosition(), 1);
    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(title->cursorPosition(), 7); // "Orvik, |soluzione"
    press(Qt::Key_End);
    EXPECT_EQ(title->cursorPosition(), static_cast<int>(QString("Orvik, soluzione").size()));
    EXPECT_EQ(focused_index(), 0);
    EXPECT_EQ(text->cursorPosition(), title->cursorPosition());
    // Another window takes the focus: the sheet, given it back, has it again itself.
    view->clearFocus();
    EXPECT_EQ(document->focusChild(), nullptr);
    EXPECT_FALSE(document->child(0)->state().focused);
}

TEST_F(SheetDocumentTest, TheLastRowAndTheRowsBeyondAWindowAreScrolledIntoView)
{
    read();
    press(Qt::Key_End, Qt::ControlModifier);
    const int last = document->childCount() - 1;
    EXPECT_EQ(focused_index(), last);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(document->child(last)->state().offscreen);
    EXPECT_TRUE(document->child(0)->state().offscreen);
    press(Qt::Key_Down); // nothing below the last row
    EXPECT_EQ(focused_index(), last);
    press(Qt::Key_PageUp);
    EXPECT_LT(focused_index(), last - 1);
    EXPECT_FALSE(document->child(focused_index())->state().offscreen);
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

TEST_F(SheetDocumentTest, WithoutAScreenReaderTheArrowsScroll)
{
    read();
    ASSERT_FALSE(QAccessible::isActive());
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(document->textInterface()->cursorPosition(), 0);
    EXPECT_EQ(focused_row(), nullptr);
}

TEST_F(SheetDocumentTest, AScreenReaderMovesTheCaretThroughTheText)
{
    read();
    SheetCaret* caret = SheetCaret::of(view);
    document->textInterface()->setCursorPosition(caret->row_start(40) + 2);
    EXPECT_EQ(document->child(40)->textInterface()->cursorPosition(), 2);
    EXPECT_FALSE(document->child(40)->state().offscreen); // scrolled to
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    // As it reads on, the focus stays where it was.
    EXPECT_EQ(focused_row(), nullptr);
    document->child(1)->textInterface()->setCursorPosition(1000);
    EXPECT_EQ(document->textInterface()->cursorPosition(), caret->row_end(1));
    EXPECT_EQ(focused_row(), nullptr);
}

} // namespace
} // namespace orvik
