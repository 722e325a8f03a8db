/*
 * Joins the rows' speech into one string, moves an offset through it by key, and reports the moves
 * to assistive technology. The view's events arrive through an event filter; a key press goes to
 * press(), which has target_of() work out the new offset and move_to() apply it. move_to() goes
 * through place(), which clamps the offset and scrolls, and then sends either a focus event or a
 * text cursor event. The current row is not stored but derived from the offset, while row_focused
 * remembers whether a row or the sheet holds the focus.
 */
#include "sheet/sheet_caret.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "sheet/sheet_view.h"

namespace orvik {

namespace {

constexpr int no_move = -1;

bool is_space(QChar c)
{
    return c.isSpace();
}

} // namespace

SheetCaret* SheetCaret::of(SheetView* view)
{
    // The empty name matches a child of any name. The constructor makes the view the caret's
    // parent, so later calls find the same caret here and it is destroyed with the view.
    if (auto* caret = view->findChild<SheetCaret*>(QString(), Qt::FindDirectChildrenOnly))
        return caret;
    return new SheetCaret(view);
}

// Rows are separated by one newline, with none after the last. Rows of 3 and 5 characters give
// starts 0 and 4 and a text of 9 characters.
SheetCaret::SheetCaret(SheetView* view_) : QObject(view_), view(view_), spoken_rows_(spoken_rows(view_->solution()))
{
    for (const SpokenRow& row : spoken_rows_) {
        if (!starts.empty())
            spoken += u'\n';
        starts.push_back(static_cast<int>(spoken.size()));
        spoken += QString::fromStdString(row.text);
    }
    view->installEventFilter(this);
}

int SheetCaret::row_end(int row) const
{
    const auto next = static_cast<std::size_t>(row) + 1;
    // The next row's start less one is the offset of the newline, the position just after this
    // row's last character.
    return next < starts.size() ? starts[next] - 1 : static_cast<int>(spoken.size());
}

int SheetCaret::row_at(int offset) const
{
    // Finds the first row that starts beyond the offset and takes the one before it. With starts 0
    // and 4, offset 3, the newline, still belongs to row 0 and offset 4 to row 1.
    const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

// The sign of step gives the direction. The search begins beside the given row, so from a heading
// it finds another one.
int SheetCaret::heading_after(int row, int step) const
{
    for (int i = row + step; i >= 0 && i < static_cast<int>(spoken_rows_.size()); i += step)
        if (spoken_rows_[static_cast<std::size_t>(i)].heading_level > 0)
            return i;
    return no_move;
}

// The row a window's height away, so a page of rows goes by.
int SheetCaret::page_from(int row, int step) const
{
    const std::vector<double>& tops = view->row_tops();
    const int last = static_cast<int>(spoken_rows_.size()) - 1;
    // The tops hold one entry more than the rows once the view is laid out. With any other count
    // no distance can be measured, and a page is one row.
    if (tops.size() != spoken_rows_.size() + 1)
        return std::clamp(row + step, 0, last);
    const double page = view->viewport()->height() / view->points_to_pixels();
    const double from = tops[static_cast<std::size_t>(row)];
    int to = row;
    // Goes on while the next row's top is less than a page away: with a page of 400 points and
    // tops at 0, 150, 300 and 450, row 0 leads to row 2. Where even the neighbour is too far, the
    // line below still moves one row, so a tall row cannot hold the caret.
    while (to + step >= 0 && to + step <= last && std::abs(tops[static_cast<std::size_t>(to + step)] - from) < page)
        to += step;
    return to == row ? std::clamp(row + step, 0, last) : to;
}

int SheetCaret::target_of(int key, Qt::KeyboardModifiers modifiers) const
{
    const bool control = modifiers & Qt::ControlModifier;
    const int last = static_cast<int>(spoken_rows_.size()) - 1;
    const int here = row();
    switch (key) {
        case Qt::Key_Down: return here < last ? row_start(here + 1) : no_move;
        case Qt::Key_Up: return here > 0 ? row_start(here - 1) : no_move;
        case Qt::Key_Home: return control ? 0 : row_start(here);
        // Ctrl+End lands on the start of the last row, not on the end of the text.
        case Qt::Key_End: return control ? row_start(last) : row_end(here);
        case Qt::Key_PageDown: return row_start(page_from(here, 1));
        case Qt::Key_PageUp: return row_start(page_from(here, -1));
        case Qt::Key_Right: {
            if (!control)
                return std::min(at + 1, static_cast<int>(spoken.size()));
            // Skips the rest of the word, then the space after it. The newline between rows counts
            // as space, so the move crosses into the next row.
            int to = at;
            while (to < spoken.size() && !is_space(spoken[to]))
                ++to;
            while (to < spoken.size() && is_space(spoken[to]))
                ++to;
            return to;
        }
        case Qt::Key_Left: {
            if (!control)
                return std::max(at - 1, 0);
            // The reverse order of Ctrl+Right: first the space before the caret, then the word,
            // which leaves the caret on the word's first character.
            int to = at;
            while (to > 0 && is_space(spoken[to - 1]))
                --to;
            while (to > 0 && !is_space(spoken[to - 1]))
                --to;
            return to;
        }
        case Qt::Key_H: {
            const int heading = heading_after(here, modifiers & Qt::ShiftModifier ? -1 : 1);
            return heading == no_move ? no_move : row_start(heading);
        }
        default: return no_move;
    }
}

bool SheetCaret::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view)
        return false;
    // Noted without consuming the event, so the view still handles its own loss of focus.
    if (event->type() == QEvent::FocusOut)
        leave_rows();
    // Without a screen reader the caret would move unseen: the keys scroll the view, as any view's.
    if (event->type() != QEvent::KeyPress || !QAccessible::isActive())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return press(key->key(), key->modifiers());
}

bool SheetCaret::press(int key, Qt::KeyboardModifiers modifiers)
{
    // Qt sets this flag for keys of the numeric pad, and on macOS for the arrow keys too; left in,
    // it would make the next test refuse them.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers & ~(Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const bool by_heading = key == Qt::Key_H;
    if ((modifiers & Qt::ShiftModifier) && !by_heading)
        return false; // no selection in a sheet
    const int target = target_of(key, modifiers);
    // Down on the last row, Up on the first and H with no heading left count as handled, so the
    // view does not scroll while the caret stays put.
    if (target == no_move)
        return key == Qt::Key_Down || key == Qt::Key_Up || by_heading;
    move_to(target);
    return true;
}

void SheetCaret::place(int offset)
{
    at = std::clamp(offset, 0, static_cast<int>(spoken.size()));
    show_row(row());
}

void SheetCaret::move_to(int offset)
{
    // Taken before place() changes the offset, since row() is derived from it.
    const int before = row();
    place(offset);
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* line = document ? document->child(row()) : nullptr;
    if (!line)
        return;
    // A new row takes the focus, so it is said as a whole with its role; within a row the caret moves.
    if (!row_focused || row() != before) {
        // Set before the event goes out, so on_row() already answers true to a query made during
        // its delivery.
        row_focused = true;
        QAccessibleEvent focus(line, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    } else {
        QAccessibleTextCursorEvent moved(line, at - row_start(row()));
        QAccessible::updateAccessibility(&moved);
    }
}

// After this the next move focuses its row again, even if it is the row the caret was already on.
void SheetCaret::leave_rows()
{
    row_focused = false;
}

// Scrolls the least that shows the whole row, or its top where it is taller than the window.
void SheetCaret::show_row(int row)
{
    const std::vector<double>& tops = view->row_tops();
    if (static_cast<std::size_t>(row) + 1 >= tops.size())
        return;
    const double scale = view->points_to_pixels();
    const int top = static_cast<int>(tops[static_cast<std::size_t>(row)] * scale);
    // The view draws rows one margin down, so top lies a margin above the row and bottom a margin
    // below it. At 4/3 pixels to the point and a margin of 10.67 pixels, a row from 30 to 45
    // points gives 40 and 82.
    const int bottom =
        static_cast<int>(std::ceil(tops[static_cast<std::size_t>(row) + 1] * scale + 2 * view->margin()));
    QScrollBar* bar = view->verticalScrollBar();
    const int height = view->viewport()->height();
    if (bottom > bar->value() + height)
        bar->setValue(bottom - height);
    // Comes second so that the top wins when the row is taller than the window and both conditions
    // hold.
    if (top < bar->value())
        bar->setValue(top);
}

} // namespace orvik
