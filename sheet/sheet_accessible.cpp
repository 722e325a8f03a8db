/*
 * Gives Qt's accessibility layer a text document for a SheetView, with one child per row. A
 * factory builds the document interface when Qt asks for one, and the document makes and registers
 * its row interfaces as they are requested. Both kinds take their text and cursor from the view's
 * SheetCaret, while positions on the screen come from the view's rows, tops and scroll bars, so a
 * row index must mean the same row in both. The document counts offsets through the whole text and
 * a row counts from its own start; the caret's row_start converts between them.
 */
#include "sheet/sheet_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "sheet/sheet_caret.h"
#include "sheet/sheet_view.h"

namespace orvik {

namespace {

// Where a row shows on the screen, in the view's rows as set; empty before they are.
QRect row_rect(const SheetView* view, int row)
{
    const std::vector<SheetRow>& rows = view->rows();
    const std::vector<double>& tops = view->row_tops();
    // The tops hold one entry more than the rows; at any other size they do not match these rows
    // and must not be indexed.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || tops.size() != rows.size() + 1)
        return {};
    const SheetRow& set = rows[static_cast<std::size_t>(row)];
    const double scale = view->points_to_pixels();
    // The margin and the scroll values are already in pixels; only what comes from a row or its
    // top is in points and needs the scale.
    const double left = view->margin() - view->horizontalScrollBar()->value() + set.indent * scale;
    const double top =
        view->margin() - view->verticalScrollBar()->value() + tops[static_cast<std::size_t>(row)] * scale;
    // The left edge already includes the indent, so the width leaves it out. Positions round down
    // and sizes up: a left of 10.6 and a width of 20.2 become 10 and 21.
    const QRect local(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                      static_cast<int>(std::ceil((set.width() - set.indent) * scale)),
                      static_cast<int>(std::ceil(set.height() * scale)));
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

// The characters of a row share its width in equal parts: the spoken text has no place of its own on
// the drawing, yet flat review and the pointer find each row where it shows.
QRect character_rect(const QRect& row, int index, int count)
{
    if (row.isEmpty() || count <= 0)
        return row;
    // The share stays fractional until the index has multiplied it, so rounding does not add up
    // along the row. With 100 pixels for 8 characters it is 12.5: character 3 starts 37 pixels in
    // and is 12 wide. Where characters outnumber pixels, the width is held at 1.
    const double width = static_cast<double>(row.width()) / count;
    const int left = row.left() + static_cast<int>(width * index);
    return QRect(left, row.top(), std::max(1, static_cast<int>(width)), row.height());
}

// The inverse of character_rect: 40 pixels into a row of 100 with 8 characters gives 3.2, hence
// offset 3. A point left of the row gives 0, and one beyond its right end gives `count`, the
// position after the last character.
int offset_in(const QRect& row, QPoint point, int count)
{
    if (row.width() <= 0)
        return 0;
    return std::clamp(static_cast<int>(static_cast<double>(point.x() - row.left()) * count / row.width()), 0, count);
}

// The parts of the text interface that a read-only text without a selection answers alike.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    void scrollToSubstring(int, int) override { }

    QString text(int start, int end) const override
    {
        // whole() returns by value; binding the result to a const reference keeps it alive until
        // the function returns.
        const QString& all = whole();
        const int count = static_cast<int>(all.size());
        start = std::clamp(start, 0, count);
        // A negative end means the end of the text. The start is clamped first because it is the
        // lower bound here: with 10 characters, (4, -1) gives the last six, and (4, 2) gives an
        // empty string.
        end = end < 0 ? count : std::clamp(end, start, count);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }

    // One run without attributes over the whole text.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    virtual QString whole() const = 0;
};

// One row of the sheet: a heading (the title, a step's) or a paragraph, whose text is the row said.
class RowAccessible : public QAccessibleInterface, public ReadOnlyText {
public:
    RowAccessible(SheetView* view, int row) : view(view), row(row) { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the text interface is the second base, so its address differs from
        // that of the object, and a void pointer would lose the difference.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
    bool isValid() const override { return !view.isNull(); }
    // A row has no QObject of its own, which is why SheetAccessible registers it by hand and keeps
    // its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view ? view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }

    QAccessible::Role role() const override { return level() > 0 ? QAccessible::Heading : QAccessible::Paragraph; }
    QString text(QAccessible::Text kind) const override
    {
        if (!view)
            return {};
        // A heading is named by its text; a paragraph is read by its text alone, not said twice.
        if (kind == QAccessible::Name && level() > 0)
            return whole();
        if (kind == QAccessible::Description && level() > 0)
            return QStringLiteral("livello %1").arg(level());
        return {};
    }
    QRect rect() const override { return view ? row_rect(view, row) : QRect(); }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!view)
            return state;
        // Taken in screen coordinates, like rect(). A row without a place yet has a null
        // rectangle, which intersects nothing, and so counts as offscreen.
        const QRect shown = QRect(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
        state.invisible = !view->isVisible();
        state.offscreen = !shown.intersects(rect());
        state.focusable = true;
        SheetCaret* caret = SheetCaret::of(view);
        // The same conditions as in SheetAccessible::focusChild; change both together, or the
        // document and its row will disagree about the focus.
        state.focused = caret->on_row() && caret->row() == row && view->hasFocus();
        return state;
    }

    using ReadOnlyText::text;
    int cursorPosition() const override
    {
        SheetCaret* caret = SheetCaret::of(view);
        // A caret at 43 in a row that starts at 40 is at 3 here; the other rows answer 0.
        return caret->row() == row ? caret->offset() - caret->row_start(row) : 0;
    }
    void setCursorPosition(int position) override
    {
        SheetCaret* caret = SheetCaret::of(view);
        // Clamped before the row's start is added, so a position too large stops at the end of
        // this row instead of running into the next.
        caret->place(caret->row_start(row) + std::clamp(position, 0, characterCount()));
    }
    QRect characterRect(int offset) const override { return character_rect(rect(), offset, characterCount()); }
    int offsetAtPoint(const QPoint& point) const override { return offset_in(rect(), point, characterCount()); }

    int index() const { return row; }
    int level() const { return view ? SheetCaret::of(view)->rows()[static_cast<std::size_t>(row)].heading_level : 0; }

protected:
    QString whole() const override
    {
        return view ? QString::fromStdString(SheetCaret::of(view)->rows()[static_cast<std::size_t>(row)].text)
                    : QString();
    }

private:
    // Becomes null when the view is destroyed; isValid() rests on that.
    const QPointer<SheetView> view;
    const int row;
};

// The sheet as a read-only document: its text is the rows said, one line a row, with a caret that the
// keys move (SheetCaret); its children are the rows, the title and the steps' headings as headings,
// the row of the caret focused once the keys have moved it.
class SheetAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit SheetAccessible(SheetView* view)
        : QAccessibleWidget(view, QAccessible::Document)
        , caret(SheetCaret::of(view))
        , row_ids(caret->rows().size(), 0)
    {
    }
    ~SheetAccessible() override
    {
        // Rows have no object whose destruction would make Qt drop them, so their registrations
        // end here. An id of 0 marks a row nobody asked for.
        for (const QAccessible::Id id : row_ids)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return caret->text().section(u'\n', 0, 0);
        if (kind == QAccessible::Value)
            return caret->text();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(row_ids.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A reference, so that the new id is stored in the vector: later calls find the same
        // interface rather than registering a second one for the row.
        QAccessible::Id& id = row_ids[static_cast<std::size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new RowAccessible(view(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* row = dynamic_cast<const RowAccessible*>(child);
        // The cast rejects null and interfaces of other kinds; the comparison of parents rejects
        // rows that belong to another view.
        return row && row->parent() == this ? row->index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (row_rect(view(), i).contains(x, y))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return caret->on_row() && view()->hasFocus() ? child(caret->row()) : nullptr;
    }

    using ReadOnlyText::text;
    int cursorPosition() const override { return caret->offset(); }
    void setCursorPosition(int position) override { caret->place(position); }
    QRect characterRect(int offset) const override
    {
        const int row = caret->row_at(offset);
        const int start = caret->row_start(row);
        // One share more than the row has characters, so that the position at its end has a place
        // too. A row from 40 to 50 is cut into 11 shares, and offset 50 takes the last, index 10.
        // An empty row still has one share.
        return character_rect(row_rect(view(), row), offset - start, caret->row_end(row) - start + 1);
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int row = 0; row < childCount(); ++row)
            if (const QRect shown = row_rect(view(), row); shown.contains(point)) {
                const int start = caret->row_start(row);
                // Uses the same extra share as characterRect. The cap keeps the result at the
                // row's end at most, since offset_in's own limit lies one position further.
                return start +
                       std::min(offset_in(shown, point, caret->row_end(row) - start + 1), caret->row_end(row) - start);
            }
        return -1;
    }

protected:
    QString whole() const override { return caret->text(); }

private:
    SheetView* view() const { return static_cast<SheetView*>(widget()); }

    // Must stay declared before row_ids, whose size is taken from it during construction.
    SheetCaret* const caret;
    mutable std::vector<QAccessible::Id> row_ids;
};

// Returning null for other objects leaves them to Qt's remaining factories. Qt owns the interface
// returned here.
QAccessibleInterface* sheet_interface(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<SheetView*>(object))
        return new SheetAccessible(view);
    return nullptr;
}

} // namespace

void install_sheet_accessibility()
{
    // Installing it again changes nothing; Qt forgets it with the application object.
    QAccessible::installFactory(sheet_interface);
}

} // namespace orvik
