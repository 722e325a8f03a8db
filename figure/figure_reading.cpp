#include "figure/figure_reading.h"

#include <QAccessible>

#include "figure/figure.h"
#include "figure/key_control.h"
#include "figure/math_text.h"
#include "figure/radio_group.h"
#include "figure/slider.h"

namespace orvik {

FigureReading::FigureReading(Figure* fig) : QObject(fig), live_(new ReadingLine(this, {}, true))
{
    connect(fig, &Figure::focus_ring_moved, this, &FigureReading::tell_focus);
}

FigureReading* FigureReading::of(const Figure* fig)
{
    return fig->findChild<FigureReading*>(QString(), Qt::FindDirectChildrenOnly);
}

Figure* FigureReading::figure() const
{
    return static_cast<Figure*>(parent());
}

void FigureReading::describe(const QString& name, const QString& description)
{
    name_ = name;
    description_ = description;
}

void FigureReading::set_title(const QString& title)
{
    for (ReadingLine* line : title_)
        delete line;
    title_.clear();
    for (const QString& line : title.split('\n'))
        title_.push_back(new ReadingLine(this, math_reading(line), false));
}

void FigureReading::add(Slider* slider, const QString& name)
{
    controls_.push_back({slider, name});
    connect(slider, &Slider::changed, this, [this, slider](double value) { tell_value(slider, value); });
}

void FigureReading::add(RadioGroup* group, const QString& name)
{
    controls_.push_back({group, name});
    for (int i = 0; i < group->options().size(); ++i)
        options_.push_back(new ReadingOption(this, group, i));
    connect(group, &RadioGroup::clicked, this, [this, group] { tell_marked(group); });
}

std::vector<QObject*> FigureReading::parts() const
{
    std::vector<QObject*> all(title_.begin(), title_.end());
    for (const Named& named : controls_)
        all.push_back(named.control);
    all.push_back(live_);
    return all;
}

std::vector<KeyControl*> FigureReading::controls() const
{
    std::vector<KeyControl*> in_order;
    for (const Named& named : controls_)
        in_order.push_back(dynamic_cast<KeyControl*>(named.control));
    return in_order;
}

QString FigureReading::name_of(const QObject* control) const
{
    for (const Named& named : controls_) {
        if (named.control == control)
            return named.name;
    }
    return {};
}

std::vector<ReadingOption*> FigureReading::options_of(const RadioGroup* group) const
{
    std::vector<ReadingOption*> of_group;
    for (ReadingOption* option : options_) {
        if (option->group == group)
            of_group.push_back(option);
    }
    return of_group;
}

QObject* FigureReading::keyboard_focus() const
{
    for (const Named& named : controls_) {
        auto* keys = dynamic_cast<KeyControl*>(named.control);
        if (!keys || keys->area() != figure()->focus_ring())
            continue;
        auto* group = qobject_cast<RadioGroup*>(named.control);
        if (!group)
            return named.control;
        for (ReadingOption* option : options_of(group)) {
            if (group->options().value(option->index) == group->marked())
                return option;
        }
    }
    return nullptr;
}

// Without a screen reader nothing listens, and no interface need be made.
void FigureReading::tell_value(Slider* slider, double value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(slider, value);
    QAccessible::updateAccessibility(&event);
}

void FigureReading::tell_marked(RadioGroup* group)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State checked;
    checked.checked = true;
    for (ReadingOption* option : options_of(group)) {
        QAccessibleStateChangeEvent event(option, checked);
        QAccessible::updateAccessibility(&event);
    }
    // An arrow has moved the check, and the focus with it: a screen reader speaks the focused option.
    if (group->area() == figure()->focus_ring())
        tell_focus();
}

// The control the ring went to has the focus as a screen reader sees it, which then says its name;
// in a group, the checked option has it.
void FigureReading::tell_focus()
{
    if (!QAccessible::isActive() || !figure()->hasFocus())
        return;
    if (QObject* focused = keyboard_focus()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// On Linux the toolkit's bridge passes no alert on; a screen reader speaks a notification as it shows.
void FigureReading::announce(const QString& text)
{
    live_->text = text;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent renamed(live_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(live_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace orvik
