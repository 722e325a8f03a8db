#pragma once
#include "figure/area.h"
#include "figure/figure.h"
#include "figure/key_control.h"
#include <QObject>
#include <QStringList>
#include <vector>

namespace orvik {

class RadioMarks;

// Options stacked top to bottom inside their own area (0..1 both ways), a circle and the text each;
// the first option is marked at construction. The arrows choose the option above or below the marked
// one, Space the marked one again, each as a click on it does.
class RadioGroup : public QObject, public KeyControl {
    Q_OBJECT
public:
    RadioGroup(Figure* fig, Rect r, const QStringList& options, const QString& background);

    QString marked() const;
    Area* area() const override { return area_; }
    const QStringList& options() const { return options_; }
    QPointF pixel_for(const QString& option) const;   // widget pixel of that option's circle
    QRect option_rect(const QString& option) const;   // where its circle and its text are drawn
    void choose(const QString& option);                // as a click on it does; unknown options do nothing
    void set_text_scale(double scale);                 // the options' texts at this fraction of their full size
    bool press_key(int key) override;                  // Up/Left, Down/Right, Space

signals:
    void clicked(const QString& option);   // every click on an option, the marked one included

private:
    void on_press(const FigureEvent& event);
    int option_at(QPointF pixel) const;

    Figure* fig_;
    Area* area_;
    QStringList options_;
    RadioMarks* marks_;
    std::vector<QCPItemText*> texts_;
};

} // namespace orvik
