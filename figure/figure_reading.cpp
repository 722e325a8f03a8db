#include "figure/figure_reading.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

#include "access/speech_text.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "figure/key_control.h"
#include "figure/math_text.h"
#include "figure/radio_group.h"
#include "figure/slider.h"

namespace orvik {

namespace {

// A line of an area's title as a stop of the keyboard: the ring goes round the whole title, whose
// lines stand too close for a ring round one, and a click in the area is the area's, not the line's.
class TitleLineStop : public KeyControl {
public:
    explicit TitleLineStop(Area* area) : area_(area) { }
    Area* area() const override { return area_; }
    bool press_key(int) override { return false; }
    bool takes_clicks() const override { return false; }
    QRect ring_rect() const override { return area_->title_box(); }

private:
    Area* const area_;
};

} // namespace

QString spoken(const QString& shown)
{
    return QString::fromStdString(speech_text(shown.toStdString()));
}

// A title's line has its share of the title's box.
QRect ReadingLine::rect() const
{
    if (!stop || line_count == 0)
        return {};
    const QRect box = stop->ring_rect();
    const int top = box.top() + box.height() * line_index / line_count;
    const int bottom = box.top() + box.height() * (line_index + 1) / line_count;
    return QRect(box.left(), top, box.width(), bottom - top);
}

FigureReading::FigureReading(Figure* fig) : QObject(fig), live_(new ReadingLine(this, {}, true))
{
    connect(fig, &Figure::focus_ring_moved, this, &FigureReading::tell_focus);
    fig->installEventFilter(this);
}

// The toolkit tells a screen reader that the figure has the focus; then the stop the keys are on
// has it, which the reader says: on opening, the title's first line.
bool FigureReading::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &FigureReading::tell_focus);
    return QObject::eventFilter(watched, event);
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
    name_ = spoken(name);
    description_ = spoken(description);
}

void FigureReading::set_title(Area* area, const std::function<QString(const QString&)>& words)
{
    for (ReadingLine* line : title_)
        delete line;
    title_.clear();
    title_stops_.clear();
    const QStringList lines = area->title().split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString read = math_reading(lines[i]);
        auto* line = new ReadingLine(this, spoken(words ? words(read) : read), false);
        title_stops_.push_back(std::make_unique<TitleLineStop>(area));
        line->stop = title_stops_.back().get();
        line->line_index = i;
        line->line_count = static_cast<int>(lines.size());
        title_.push_back(line);
    }
}

void FigureReading::add(Slider* slider, const QString& name)
{
    controls_.push_back({slider, spoken(name)});
    connect(slider, &Slider::changed, this, [this, slider](double value) { tell_value(slider, value); });
}

void FigureReading::add(RadioGroup* group, const QString& name, const QStringList& option_names)
{
    controls_.push_back({group, spoken(name)});
    for (int i = 0; i < group->options().size(); ++i) {
        auto* option = new ReadingOption(this, group, i);
        option->name = spoken(option_names.value(i, group->options()[i]));
        options_.push_back(option);
    }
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
    for (const auto& stop : title_stops_)
        in_order.push_back(stop.get());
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
    const KeyControl* focused = figure()->focus_control();
    if (!focused)
        return nullptr;
    for (ReadingLine* line : title_) {
        if (line->stop == focused)
            return line;
    }
    for (const Named& named : controls_) {
        if (dynamic_cast<KeyControl*>(named.control) != focused)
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
    QAccessibleEvent renamed(slider, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // A screen reader says the value interface's number with a decimal point, and Qt's bridge passes
    // the new name on in a form Orca does not speak: a step of the keys is said on the live line too.
    if (slider->area() == figure()->focus_ring() && figure()->hasFocus())
        announce(spoken(slider->value_text()));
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
    live_->text = spoken(text);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent renamed(live_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(live_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace orvik
