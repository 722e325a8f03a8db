#pragma once
#include "figure/figure.h"
#include <qcustomplot.h>
#include <vector>

namespace orvik {

// Places every element at its figure rectangle, as fractions of the layout's own rectangle,
// so the elements follow every resize of the figure.
class FractionLayout : public QCPLayout {
    Q_OBJECT
public:
    FractionLayout() = default;
    ~FractionLayout() override;

    void add(QCPLayoutElement* element, Rect r);

    int elementCount() const override;
    QCPLayoutElement* elementAt(int index) const override;
    QCPLayoutElement* takeAt(int index) override;
    bool take(QCPLayoutElement* element) override;

protected:
    void updateLayout() override;

private:
    struct Entry {
        QCPLayoutElement* element;
        Rect r;
    };
    std::vector<Entry> entries_;
};

// The pixel rectangle of a figure rectangle inside `whole` (y grows downwards in pixels).
QRect pixel_rect(const Rect& r, const QRect& whole);

} // namespace orvik
