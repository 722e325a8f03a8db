// What assistive technology reads of a figure: the figure itself as a chart, and below it the parts
// its reading names: the lines of the title, the sliders with their values, the radio groups with an
// option each, the live line.
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWindow>
#include <algorithm>

#include "figure/area.h"
#include "access/widget_accessible.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "access/text_access.h"

namespace orvik {

namespace {

FigureReading* reading_of(const QObject* part)
{
    for (QObject* up = part->parent(); up; up = up->parent()) {
        if (auto* fig = qobject_cast<Figure*>(up))
            return FigureReading::of(fig);
    }
    return nullptr;
}

// A part's interface by its place among its siblings, and its place by its interface.
template <typename Part>
QAccessibleInterface* interface_at(const std::vector<Part*>& parts, int index)
{
    if (index < 0 || index >= static_cast<int>(parts.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(parts[static_cast<size_t>(index)]);
}

template <typename Part>
int place_of(const std::vector<Part*>& parts, const QAccessibleInterface* part)
{
    const auto at = std::find(parts.begin(), parts.end(), part ? part->object() : nullptr);
    return at == parts.end() ? -1 : static_cast<int>(at - parts.begin());
}

QRect on_screen(const Figure* fig, const QRect& rect)
{
    return rect.isEmpty() ? QRect() : QRect(fig->mapToGlobal(rect.topLeft()), rect.size());
}

class FigureAccessible : public QAccessibleWidget {
public:
    explicit FigureAccessible(Figure* fig) : QAccessibleWidget(fig, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override
    {
        if (const FigureReading* reading = this->reading()) {
            if (kind == QAccessible::Name)
                return reading->name();
            if (kind == QAccessible::Description)
                return reading->description();
        }
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(parts().size()); }

    QAccessibleInterface* child(int index) const override { return interface_at(parts(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return place_of(parts(), child); }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (part && part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }

    // The control the keys move, once Tab has reached one; in a group, its checked option.
    QAccessibleInterface* focusChild() const override
    {
        const FigureReading* reading = this->reading();
        QObject* focused = reading ? reading->keyboard_focus() : nullptr;
        return focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    }

private:
    FigureReading* reading() const { return FigureReading::of(static_cast<const Figure*>(widget())); }
    std::vector<QObject*> parts() const
    {
        const FigureReading* reading = this->reading();
        return reading ? reading->parts() : std::vector<QObject*>{};
    }
};

// What every part shares: it lies in the figure, and speaks through the figure's window.
class PartAccessible : public QAccessibleObject {
public:
    PartAccessible(QObject* part, FigureReading* reading) : QAccessibleObject(part), reading(reading) {}

    QWindow* window() const override { return figure()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(figure()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !figure()->isVisible();
        return state;
    }

protected:
    Figure* figure() const { return reading->figure(); }
    FigureReading* const reading;
};

// A line is a text a screen reader reads by character and word too, and a title's line a stop of the
// keyboard: Tab gives it the focus.
class LineAccessible : public PartAccessible, public OneLineTextAccess {
public:
    LineAccessible(ReadingLine* line, FigureReading* reading) : PartAccessible(line, reading), line(line) {}

    // On Linux a screen reader speaks a notification as it shows: the live line is one.
    QAccessible::Role role() const override { return line->live ? QAccessible::Notification : QAccessible::StaticText; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name || kind == QAccessible::Value ? line->text : QString();
    }
    QRect rect() const override { return on_screen(figure(), line->rect()); }
    QAccessible::State state() const override
    {
        QAccessible::State state = PartAccessible::state();
        state.readOnly = true;
        state.focusable = line->stop != nullptr;
        state.focused = state.focusable && figure()->hasFocus() && reading->keyboard_focus() == line;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // The line is read, never selected; its reading has no place of a character on screen.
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
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString whole_text() const override { return line->text; }

    ReadingLine* const line;
};

// A control the keys reach: focused while the figure has the focus and the ring is around it, a
// group's focus being on its checked option.
class ControlAccessible : public PartAccessible {
public:
    ControlAccessible(QObject* control, KeyControl* keys, FigureReading* reading)
        : PartAccessible(control, reading), keys(keys)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? reading->name_of(object()) : QString();
    }
    QRect rect() const override { return on_screen(figure(), keys->area()->rect()); }
    QAccessible::State state() const override
    {
        QAccessible::State state = PartAccessible::state();
        state.focusable = true;
        state.focused = figure()->hasFocus() && reading->keyboard_focus() == object();
        return state;
    }

private:
    KeyControl* const keys;
};

class SliderAccessible : public ControlAccessible, public QAccessibleValueInterface {
public:
    SliderAccessible(Slider* slider, FigureReading* reading) : ControlAccessible(slider, slider, reading), slider(slider) {}

    QAccessible::Role role() const override { return QAccessible::Slider; }
    // The name carries the value in speech form, "inizio dell'intervallo x, meno 3,5": a screen reader
    // writes the value interface's number itself, with a decimal point an Italian voice misreads.
    QString text(QAccessible::Text kind) const override
    {
        const QString value = spoken(slider->spoken_value());
        if (kind == QAccessible::Value)
            return value;
        if (kind == QAccessible::Name)
            return ControlAccessible::text(kind) + ", " + value;
        return ControlAccessible::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }

    QVariant currentValue() const override { return slider->value(); }
    // As a drag to that value: the figure follows.
    void setCurrentValue(const QVariant& value) override
    {
        bool number = false;
        const double v = value.toDouble(&number);
        if (number)
            slider->set_value(v);
    }
    QVariant maximumValue() const override { return slider->maximum(); }
    QVariant minimumValue() const override { return slider->minimum(); }
    QVariant minimumStepSize() const override { return slider->step(); }

private:
    Slider* const slider;
};

class GroupAccessible : public ControlAccessible {
public:
    GroupAccessible(RadioGroup* group, FigureReading* reading) : ControlAccessible(group, group, reading), group(group) {}

    QAccessible::Role role() const override { return QAccessible::Grouping; }
    int childCount() const override { return static_cast<int>(options().size()); }
    QAccessibleInterface* child(int index) const override { return interface_at(options(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return place_of(options(), child); }

    // As in a desktop's radio group, the focus the keys give the group is on its checked option.
    QAccessibleInterface* focusChild() const override
    {
        auto* option = qobject_cast<ReadingOption*>(reading->keyboard_focus());
        return option && option->group == group ? QAccessible::queryAccessibleInterface(option) : nullptr;
    }

private:
    std::vector<ReadingOption*> options() const { return reading->options_of(group); }
    RadioGroup* const group;
};

class OptionAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    OptionAccessible(ReadingOption* option, FigureReading* reading) : PartAccessible(option, reading), option(option) {}

    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    // Its name as said, and its place in the group, "2 di 4".
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return option->name;
        if (kind == QAccessible::Description)
            return QString("%1 di %2").arg(option->index + 1).arg(option->group->options().size());
        return QString();
    }
    QRect rect() const override { return on_screen(figure(), option->group->option_rect(label())); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(option->group); }
    QAccessible::State state() const override
    {
        QAccessible::State state = PartAccessible::state();
        state.checkable = true;
        state.checked = option->group->marked() == label();
        state.focusable = true;
        state.focused = figure()->hasFocus() && reading->keyboard_focus() == option;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // As a click on the option.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            option->group->choose(label());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QString label() const { return option->group->options().value(option->index); }
    ReadingOption* const option;
};

QAccessibleInterface* figure_interface(const QString&, QObject* object)
{
    if (auto* fig = qobject_cast<Figure*>(object))
        return new FigureAccessible(fig);
    FigureReading* reading = reading_of(object);
    if (!reading)
        return nullptr;
    if (auto* line = qobject_cast<ReadingLine*>(object))
        return new LineAccessible(line, reading);
    if (auto* option = qobject_cast<ReadingOption*>(object))
        return new OptionAccessible(option, reading);
    if (reading->name_of(object).isEmpty())
        return nullptr;
    if (auto* slider = qobject_cast<Slider*>(object))
        return new SliderAccessible(slider, reading);
    if (auto* group = qobject_cast<RadioGroup*>(object))
        return new GroupAccessible(group, reading);
    return nullptr;
}

} // namespace

void install_figure_accessibility()
{
    QAccessible::installFactory(figure_interface);
    // The save dialog's name field, and any other field a plot window's dialogs show.
    install_widget_accessibility();
}

} // namespace orvik
