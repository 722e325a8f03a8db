#pragma once
#include "figure/area.h"
#include "figure/figure.h"
#include <QObject>
#include <QStringList>

namespace orvik {

class RadioMarks;

// Options stacked top to bottom inside their own area (0..1 both ways), a circle and the text each;
// the first option is marked at construction.
class RadioGroup : public QObject {
    Q_OBJECT
public:
    RadioGroup(Figure* fig, Rect r, const QStringList& options, const QString& background);

    QString marked() const;
    Area* area() const { return area_; }
    QPointF pixel_for(const QString& option) const;   // widget pixel of that option's circle
    void choose(const QString& option);                // as a click on it does; unknown options do nothing

signals:
    void clicked(const QString& option);   // every click on an option, the marked one included

private:
    void on_press(const FigureEvent& event);
    int option_at(QPointF pixel) const;

    Figure* fig_;
    Area* area_;
    QStringList options_;
    RadioMarks* marks_;
};

} // namespace orvik
