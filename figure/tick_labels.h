#pragma once
#include <QHash>
#include <QStaticText>
#include <qcustomplot.h>
#include <vector>

#include "figure/area.h"

namespace orvik {

// The tick labels of an area's bottom and left axes, beside their axis lines wherever those lie, kept
// on the area and clear of the figure's other areas (the controls around it).
// The library lays out every label again on every replot once a view needs more than a few of them;
// these keep each label's layout, which a replot after every slider change cannot afford to repeat.
class TickLabels : public QCPLayerable {
    Q_OBJECT
public:
    explicit TickLabels(QCPAxisRect* rect);

    QRect extent();   // every pixel the labels of the current ticks may touch
    TickBoxes boxes();   // the box of every label drawn
    // Negative numbers with the true minus sign "−" (U+2212), as printed mathematics writes them.
    void set_true_minus();

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    struct Place {
        double tick;
        QPointF top_left;
        QStaticText text;   // shared with the store, which may grow or start afresh meanwhile
    };
    struct Labels {
        std::vector<Place> x, y;
    };
    // The labels of both axes, none over another.
    Labels labels();
    // Where the axis' labels go, clear of `taken`; none while the axis is hidden.
    std::vector<Place> places(QCPAxis* axis, const std::vector<QRect>& taken);
    static void thin_out(std::vector<Place>& labels, bool horizontal, int space);
    static void clear_of(std::vector<Place>& labels, const std::vector<Place>& others);
    double along_x_axis(double at, double width) const;
    static void clear_the_ends(std::vector<Place>& labels, int space);
    void set_across(QCPAxis* axis, std::vector<Place>& labels) const;
    std::vector<QRect> ground_of_others() const;
    static QRect box_of(const Place& label);
    void draw_backings(QCPPainter* painter, const std::vector<Place>& labels, QMargins along_axis) const;
    static void draw_texts(QCPPainter* painter, QCPAxis* axis, const std::vector<Place>& labels);
    const QStaticText& text_for(double tick, const QFont& font);

    QCPAxisRect* rect_;
    QHash<quint64, QStaticText> texts_;   // by the bits of the tick's value
    QFont font_;
    bool true_minus_ = false;
};

} // namespace orvik
