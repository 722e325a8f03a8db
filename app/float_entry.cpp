#include "app/float_entry.h"

#include "app/entry_notice.h"
#include "app/field_text.h"
#include "app/grid_cells.h"
#include "access/speech_text.h"
#include "access/widget_accessible.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

namespace orvik {

namespace {

// Runs an action after every key release that one field receives; the key has already had
// its ordinary effect on the field by then.
class KeyReleaseFilter : public QObject {
public:
    KeyReleaseFilter(QObject* parent, std::function<void(QEvent*)> action)
        : QObject(parent), action(std::move(action)) {}

    // A field that is disabled takes no input, so nothing of it is to be cleaned.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && static_cast<QWidget*>(watched)->isEnabled())
            action(event);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent*)> action;
};

// The heading with 10 pixels of free space above and below it, outside its coloured box.
QWidget* heading_with_space(QWidget* root)
{
    auto* frame = new QWidget(root);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 10, 0, 10);
    column->addWidget(make_label(frame, " y = ax\u00b2 + bx + c ", arial(18), "#ff0", "#009"));
    return frame;
}

// Six characters of the field's font wide: the width the field shows, not the length it holds.
int six_characters_wide(const QLineEdit* field)
{
    const QFontMetrics metrics(field->font());
    const int hint_characters = 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    return field->sizeHint().width() - hint_characters + 6 * metrics.horizontalAdvance(QLatin1Char('0'));
}

QLabel* caption(QWidget* root, const char* text, const char* colour)
{
    return make_label(root, text, arial(16), colour);
}

// The name a screen reader says for a field: its caption without the colon some captions end in.
QString name_of_caption(const char* caption_text)
{
    QString name = caption_text;
    name.remove(':');
    return name;
}

// The number of an a, b or c field, with the text it is read from; an empty field is given "0" first.
std::optional<double> read_required(const FieldText& text, std::string& typed)
{
    if (text.get().empty())
        text.set("0");
    typed = text.get();
    return number_of_text(typed);
}


} // namespace

// The style's own frame is a pale grey that many eyes lose on the window's grey; a border of 4:1 marks
// where a field is, and a thicker blue one which field has the focus. The text does not move between
// the two: the thicker border takes the place of a pixel of padding.
void draw_clear_border(QLineEdit* field)
{
    field->setStyleSheet("QLineEdit { border: 1px solid #767676; border-radius: 2px; padding: 1px 2px;"
                         " background: palette(base); }"
                         " QLineEdit:focus { border: 2px solid #1a5fb4; padding: 0px 1px; }");
}

std::string FieldText::get() const
{
    return field->text().toStdString();
}

void FieldText::set(const std::string& text) const
{
    const QString new_text = QString::fromStdString(text);
    if (field->text() == new_text)
        return;
    // The characters dropped by a cleaning are mostly the one just typed, before the cursor.
    const auto dropped = field->text().size() - new_text.size();
    const auto cursor = std::clamp(field->cursorPosition() - dropped, qsizetype(0), new_text.size());
    field->setText(new_text);
    field->setCursorPosition(static_cast<int>(cursor));
}

FloatEntry::FloatEntry(QWidget* root)
{
    install_widget_accessibility();
    announcer = make_announcer(root);
    place(root, heading_with_space(root), 1, 1, 4);

    // The captions of the points echo the colours of their lines in the plot window, darkened where
    // the bright ones would read too faintly on the window's grey (under 4.5:1).
    entry1 = make_field(root, 2, 2, "a:", "#009", "coefficiente di x\u00b2", text1);
    entry2 = make_field(root, 4, 2, "b:", "#009", "coefficiente di x", text2);
    entry3 = make_field(root, 6, 2, "c:", "#009", "termine noto", text3);
    place_spacer(root, 7);
    entry4 = make_field(root, 8, 1, "Xo1:", "#007a00", "ascissa del primo punto di tangenza", text4);
    entry5 = make_field(root, 8, 3, "Xo2:", "#d40000", "ascissa del secondo punto di tangenza", text5);
    place_spacer(root, 9);
    entry6x = make_field(root, 10, 1, "Xp1:", "#b800b8", "ascissa del punto P1", text6x);
    entry6y = make_field(root, 10, 3, "Yp1", "#b800b8", "ordinata del punto P1", text6y);
    place_spacer(root, 11);
    entry6x2 = make_field(root, 12, 1, "Xp2:", "#069", "ascissa del punto P2", text6x2);
    entry6y2 = make_field(root, 12, 3, "Yp2", "#069", "ordinata del punto P2", text6y2);
}

QLineEdit* FloatEntry::make_field(QWidget* root, int row, int column, const char* caption_text,
                                  const char* colour, const char* description, FieldText& text)
{
    QLabel* shown_caption = caption(root, caption_text, colour);
    place(root, shown_caption, row, column, column, Side::right);
    auto* field = new QLineEdit(root);
    shown_caption->setBuddy(field);
    field->setAccessibleName(name_of_caption(caption_text));
    // Said, not shown: "x²" in words, as a voice would otherwise spell its symbol out.
    field->setAccessibleDescription(QString::fromStdString(speech_text(description)));
    // The toolkit would cut a text at 32,767 characters; a pasted number must be read whole.
    field->setMaxLength(std::numeric_limits<int>::max());
    text = FieldText(field);
    field->installEventFilter(new KeyReleaseFilter(field, [this](QEvent* event) { validate(event); }));
    draw_clear_border(field);
    field->setFixedWidth(six_characters_wide(field));
    place(root, field, row, column + 1, column + 1, Side::left);
    return field;
}

void FloatEntry::validate(QEvent*)
{
    clean();
}

void FloatEntry::clean()
{
    for (const FieldText* text : {&text1, &text2, &text3, &text4, &text5, &text6x, &text6y, &text6x2, &text6y2}) {
        const std::string typed = text->get();
        const std::string cleaned = clean_field_text(typed);
        text->set(cleaned);
        if (cleaned != typed && text->control()->hasFocus())
            announce(announcer, text->control()->accessibleName() + ": " +
                                    (cleaned.empty() ? QString("vuoto") : QString::fromStdString(speech_text(cleaned))));
    }
}

std::optional<CoefficientSet> FloatEntry::get()
{
    unread = nullptr;
    CoefficientSet values;
    TypedTexts& typed = values.typed;
    for (auto [text, value, read_from] : {std::tuple{&text1, &values.a, &typed.a}, {&text2, &values.b, &typed.b},
                                          {&text3, &values.c, &typed.c}}) {
        const std::optional<double> number = read_required(*text, *read_from);
        if (!number) {
            unread = text->control();
            return std::nullopt;
        }
        *value = *number;
    }
    for (auto [text, value, read_from] : {std::tuple{&text4, &values.Xo1, &typed.Xo1}, {&text5, &values.Xo2, &typed.Xo2},
                                          {&text6x, &values.Xp1, &typed.Xp1}, {&text6y, &values.Yp1, &typed.Yp1},
                                          {&text6x2, &values.Xp2, &typed.Xp2}, {&text6y2, &values.Yp2, &typed.Yp2}}) {
        *read_from = text->get();
        const std::optional<std::optional<double>> number = optional_value_of_text(*read_from);
        if (!number) {
            unread = text->control();
            return std::nullopt;
        }
        *value = *number;
    }
    return values;
}

} // namespace orvik
