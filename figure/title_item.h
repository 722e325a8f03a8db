#pragma once
#include <QString>
#include <QTextDocument>
#include <qcustomplot.h>

namespace orvik {

// The title of an area: lines of text with $...$ math segments, 10 points, "#040" on a "#f4f4f4" box
// behind the whole block; centred at 0.435 of the area's width, its bottom 1.03 area heights above the
// area's bottom edge plus 10 points.
// The block is never cut: where it would reach within 3 points of the figure's top edge, or of its left
// edge, it is set smaller until it fits. Since it stays centred, it keeps as far from the right as from
// the left of its centre, so what stands beside the title on the right (the main area's radio column)
// is kept clear too. Where it fits it keeps its size.
class TitleItem : public QCPLayerable {
    Q_OBJECT
public:
    TitleItem(QCustomPlot* plot, QCPAxisRect* rect);

    void set_text(const QString& text);
    QString text() const { return text_; }
    QRect box() const;      // pixel rectangle of the background box for the area's current place
    double scale() const;   // the block's size for that place: 1, or less where it would not fit

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    QSize full_size() const;   // the box at 10 points
    QPointF centre_bottom() const;
    void paint_block(QPainter* painter, QRect box, double scale) const;
    void paint_picture(double scale);

    QCPAxisRect* rect_;
    QString text_;
    QTextDocument doc_;
    QImage picture_;   // the block as drawn on screen: laying out rich text on every replot costs too much
    double pictured_scale_ = 0;
};

} // namespace orvik
