#pragma once
#include <QObject>
#include <QString>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace orvik {

class Area;
class Figure;
class KeyControl;
class RadioGroup;
class Slider;

// A line a screen reader reads as it stands: a line of the figure's title, or its live line.
class ReadingLine : public QObject {
    Q_OBJECT
public:
    ReadingLine(QObject* parent, const QString& text, bool live) : QObject(parent), text(text), live(live) {}
    QString text;
    const bool live;   // the live line: a new text is announced at once
    KeyControl* stop = nullptr;   // a title's line: its place in the keyboard's way
    int line_index = 0, line_count = 0;
    QRect rect() const;           // where it shows in the figure's pixels; empty for the live line
};

// One option of a radio group, as a screen reader sees it: a radio button of its own.
class ReadingOption : public QObject {
    Q_OBJECT
public:
    ReadingOption(QObject* parent, RadioGroup* group, int index) : QObject(parent), group(group), index(index) {}
    RadioGroup* const group;
    const int index;
    QString name;   // as said
};

// What a screen reader is told of a figure: its name and description, its title line by line, its
// sliders and radio groups by their names, and a live line for what appears on it. Screen readers
// find the parts in this order: the title, the controls as they were added, the live line. A child of
// the figure, made once the figure's controls are.
class FigureReading : public QObject {
    Q_OBJECT
public:
    explicit FigureReading(Figure* fig);
    static FigureReading* of(const Figure* fig);   // the figure's reading, or nullptr

    void describe(const QString& name, const QString& description);
    // The area's title, each line a stop of the keyboard before the controls: its $...$ math segments
    // read as math_reading does, reworded by `words` where given, then in speech form.
    void set_title(Area* area, const std::function<QString(const QString&)>& words = {});
    void add(Slider* slider, const QString& name);
    // The options' names as said, in the group's order; an option without one is said as shown.
    void add(RadioGroup* group, const QString& name, const QStringList& option_names = {});
    void announce(const QString& text);     // said at once, and kept on the live line

    Figure* figure() const;
    const QString& name() const { return name_; }
    const QString& description() const { return description_; }
    const QString& live_text() const { return live_->text; }
    std::vector<QObject*> parts() const;                    // in reading order
    // The keyboard's stops: the title's lines, then the sliders and groups as they were added.
    std::vector<KeyControl*> controls() const;
    QString name_of(const QObject* control) const;          // a slider's or a group's
    std::vector<ReadingOption*> options_of(const RadioGroup* group) const;
    // What has the focus as a screen reader sees it while the ring is on a control: a slider, or a
    // group's checked option; nullptr without the ring.
    QObject* keyboard_focus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell_value(Slider* slider, double value);
    void tell_marked(RadioGroup* group);
    void tell_focus();

    QString name_, description_;
    std::vector<ReadingLine*> title_;
    std::vector<std::unique_ptr<KeyControl>> title_stops_;
    struct Named {
        QObject* control;
        QString name;
    };
    std::vector<Named> controls_;
    std::vector<ReadingOption*> options_;
    ReadingLine* live_;
};

// The text as a voice says it (speech_text): what the figure's reading tells a screen reader.
QString spoken(const QString& shown);

// Lets assistive technology read every figure through the interfaces of its reading; figures without
// one read as plain widgets. Installing it again changes nothing.
void install_figure_accessibility();

} // namespace orvik
