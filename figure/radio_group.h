#pragma once
#include "figure/area.h"
#include "figure/figure.h"
#include <QObject>
#include <QStringList>
#include <vector>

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
    QRect option_rect(const QString& option) const;   // where its circle and its text are drawn
    void choose(const QString& option);                // as a click on it does; unknown options do nothing
    void set_text_scale(double scale);                 // the options' texts at this fraction of their full size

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
