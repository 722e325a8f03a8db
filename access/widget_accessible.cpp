// A one-line field as assistive technology reads and edits it: the toolkit's own interface for it asks
// its text-boundary finder for the word at the text's end and never returns, so the field's text is
// served here, its pieces cut by text_piece.
#include "access/widget_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "access/text_access.h"

namespace orvik {

namespace {

TextUnit unit_of(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
        case QAccessible::CharBoundary: return TextUnit::character;
        case QAccessible::WordBoundary: return TextUnit::word;
        case QAccessible::SentenceBoundary: return TextUnit::sentence;
        case QAccessible::ParagraphBoundary: return TextUnit::paragraph;
        case QAccessible::LineBoundary: return TextUnit::line;
        case QAccessible::NoBoundary: break;
    }
    return TextUnit::whole;
}

class FieldAccessible : public QAccessibleWidget, public OneLineTextAccess, public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // A password's characters are never told, only the marks shown for them. A field without a name
    // or a label is named by its placeholder.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shown();
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? field()->placeholderText() : text;
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value && !field()->isReadOnly())
            field()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // The text interface: its reading part is OneLineTextAccess's, of the text the field shows.

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = *start + static_cast<int>(field()->selectedText().size());
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        const int count = characterCount();
        start = std::clamp(start, 0, count);
        end = end < 0 ? count : std::clamp(end, 0, count);
        field()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        field()->setCursorPosition(std::clamp(position == -1 ? characterCount() : position, 0, characterCount()));
    }

    // The box of the character at the offset, in screen coordinates, measured along the text from the
    // left of the field's text area; a text scrolled in a narrow field is not followed.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QLineEdit* line = field();
        QStyleOptionFrame frame;
        frame.initFrom(line);
        const QRect area = line->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, line)
                               .marginsRemoved(line->textMargins());
        const QFontMetrics metrics(line->font());
        const int left = area.left() + 2 + metrics.horizontalAdvance(shown().left(offset));
        const int width = metrics.horizontalAdvance(shown().mid(offset, 1));
        const QRect box(left, area.top() + (area.height() - metrics.height()) / 2, std::max(1, width),
                        metrics.height());
        return QRect(line->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = field()->mapFromGlobal(point);
        return field()->rect().contains(local) ? field()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int start, int) override { setCursorPosition(start); }

    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text interface: each change as if typed, so the field's checks and signals follow.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (field()->isReadOnly())
            return;
        const int count = static_cast<int>(field()->text().size());
        start = std::clamp(start == -1 ? count : start, 0, count);
        end = std::clamp(end == -1 ? count : end, start, count);
        field()->setSelection(start, end - start);
        field()->insert(text);
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    QString shown() const { return field()->displayText(); }
    QString whole_text() const override { return shown(); }
};

QAccessibleInterface* widget_interface(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("QLineEdit"))
        return new FieldAccessible(static_cast<QLineEdit*>(object));
    // Only a widget of the plain class itself: its subclasses have interfaces of their own.
    if (class_name == QLatin1String("QWidget") && object->metaObject() == &QWidget::staticMetaObject &&
        static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

QString text_piece_of(const QString& text, QAccessible::TextBoundaryType boundary, TextSide side, int offset,
                      int* start, int* end)
{
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
    const TextPiece found = text_piece(units, unit_of(boundary), side, offset);
    *start = found.start;
    *end = found.end;
    return text.mid(found.start, found.end - found.start);
}

void install_widget_accessibility()
{
    // Qt keeps a factory once however often it is installed, and forgets it with the application.
    QAccessible::installFactory(widget_interface);
}

QString OneLineTextAccess::text(int start, int end) const
{
    const QString whole = whole_text();
    const int count = static_cast<int>(whole.size());
    start = std::clamp(start, 0, count);
    end = end < 0 ? count : std::clamp(end, start, count);
    return whole.mid(start, end - start);
}

int OneLineTextAccess::characterCount() const
{
    return static_cast<int>(whole_text().size());
}

QString OneLineTextAccess::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                            int* end) const
{
    return text_piece_of(whole_text(), boundary, TextSide::before, offset, start, end);
}

QString OneLineTextAccess::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const
{
    return text_piece_of(whole_text(), boundary, TextSide::at, offset, start, end);
}

QString OneLineTextAccess::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                           int* end) const
{
    return text_piece_of(whole_text(), boundary, TextSide::after, offset, start, end);
}

} // namespace orvik
