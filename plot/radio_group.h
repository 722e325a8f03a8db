#pragma once
#include "plot/area.h"
#include "plot/figure.h"
#include <QObject>
#include <QStringList>
#include <vector>

namespace orvik {

// Options stacked top to bottom inside their own area (0..1 both ways), one circle and text each.
class RadioGroup : public QObject {
    Q_OBJECT
public:
    RadioGroup(Figure* fig, Rect r, const QStringList& options, const QString& background);

    QString marked() const;
    Area* area() const { return area_; }
    QPointF pixel_for(const QString& option) const;   // widget pixel of that option's circle

signals:
    void clicked(const QString& option);   // every click on an option, the marked one included

private:
    void on_release(QMouseEvent* event);
    int option_at(QPointF pixel) const;
    double row_y(int index) const;
    void mark(int index);

    Figure* fig_;
    Area* area_;
    QStringList options_;
    int marked_ = 0;
    std::vector<QCPItemEllipse*> circles_;
    bool pressed_inside_ = false;
};

} // namespace orvik
