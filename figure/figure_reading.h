#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvik {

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
};

// One option of a radio group, as a screen reader sees it: a radio button of its own.
class ReadingOption : public QObject {
    Q_OBJECT
public:
    ReadingOption(QObject* parent, RadioGroup* group, int index) : QObject(parent), group(group), index(index) {}
    RadioGroup* const group;
    const int index;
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
    void set_title(const QString& title);   // lines with $...$ math segments, read as math_reading does
    void add(Slider* slider, const QString& name);
    void add(RadioGroup* group, const QString& name);
    void announce(const QString& text);     // said at once, and kept on the live line

    Figure* figure() const;
    const QString& name() const { return name_; }
    const QString& description() const { return description_; }
    const QString& live_text() const { return live_->text; }
    std::vector<QObject*> parts() const;                    // in reading order
    std::vector<KeyControl*> controls() const;              // the sliders and groups, as they were added
    QString name_of(const QObject* control) const;          // a slider's or a group's
    std::vector<ReadingOption*> options_of(const RadioGroup* group) const;
    // What has the focus as a screen reader sees it while the ring is on a control: a slider, or a
    // group's checked option; nullptr without the ring.
    QObject* keyboard_focus() const;

private:
    void tell_value(Slider* slider, double value);
    void tell_marked(RadioGroup* group);
    void tell_focus();

    QString name_, description_;
    std::vector<ReadingLine*> title_;
    struct Named {
        QObject* control;
        QString name;
    };
    std::vector<Named> controls_;
    std::vector<ReadingOption*> options_;
    ReadingLine* live_;
};

// Lets assistive technology read every figure through the interfaces of its reading; figures without
// one read as plain widgets. Installing it again changes nothing.
void install_figure_accessibility();

} // namespace orvik
