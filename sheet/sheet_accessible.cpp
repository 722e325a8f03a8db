#include "sheet/sheet_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "sheet/sheet_view.h"

namespace orvik {

namespace {

// The sheet as a text: what a screen reader says, line by line or word by word, is the view's
// reading. Its offsets are offsets into that reading, which has no place on screen of its own, so
// the text reports no selection, no caret beyond its start and no character positions; the widget
// itself still has its place, its focus and its scroll bars.
class SheetAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role Qt gives every read-only text view, which screen readers know.
    explicit SheetAccessible(SheetView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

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
        if (kind == QAccessible::Value)
            return reading();
        return QAccessibleWidget::text(kind);
    }

    QString text(int start, int end) const override
    {
        const QString& all = reading();
        start = std::clamp(start, 0, characterCount());
        end = end < 0 ? characterCount() : std::clamp(end, start, characterCount());
        return all.mid(start, end - start);
    }

    int characterCount() const override { return static_cast<int>(reading().size()); }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    // One run without attributes over the whole text.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const QString& reading() const { return static_cast<const SheetView*>(widget())->reading(); }
};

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
