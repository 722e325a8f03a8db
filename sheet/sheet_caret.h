#pragma once
#include <QObject>
#include <QString>
#include <vector>

#include "sheet/sheet_reading.h"

namespace orvik {

class SheetView;

// Where a screen reader reads in a sheet: an offset into its spoken text, each row of the sheet one
// line of it, in speech form. While assistive technology is active the view's keys move it, as in a
// read-only document: Down and Up by row, Ctrl+Home and Ctrl+End to either end, Page Down and Page
// Up by a window's height, Home and End within the row, Left and Right by character, Ctrl+Left and
// Ctrl+Right by word, H and Shift+H to the next and previous heading. Each move scrolls the row into
// view; the row the caret is on has the focus, as an item of a list has, so a screen reader says it.
class SheetCaret : public QObject {
    Q_OBJECT

public:
    // The view's caret, made on first asking.
    static SheetCaret* of(SheetView* view);

    const QString& text() const { return spoken; }
    const std::vector<SpokenRow>& rows() const { return spoken_rows_; }
    int row_start(int row) const { return starts[static_cast<std::size_t>(row)]; }
    int row_end(int row) const;   // before its line's end
    int row_at(int offset) const; // the row an offset of the text falls in
    int offset() const { return at; }
    int row() const { return row_at(at); }
    // Whether the focus is on the caret's row, where the keys moved it, rather than on the sheet.
    bool on_row() const { return row_focused; }

    // Moves the caret (clamped to the text), shows its row and tells assistive technology: a move to
    // another row gives that row the focus, a move within it moves the row's caret.
    void move_to(int offset);
    // Moves it and shows its row, telling nothing: as a screen reader does while it reads on, which
    // a focus moving under it would stop.
    void place(int offset);
    // What a key does to the caret; false for a key it leaves to the view.
    bool press(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SheetCaret(SheetView* view);
    int target_of(int key, Qt::KeyboardModifiers modifiers) const;
    int heading_after(int row, int step) const;
    int page_from(int row, int step) const;
    void show_row(int row);
    void leave_rows();

    SheetView* const view;
    const std::vector<SpokenRow> spoken_rows_;
    QString spoken;
    std::vector<int> starts;
    int at = 0;
    bool row_focused = false;
};

} // namespace orvik
