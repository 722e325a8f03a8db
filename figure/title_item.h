#pragma once
#include <QString>
#include <QTextDocument>
#include <qcustomplot.h>

namespace orvik {

// The title of an area: lines of text with $...$ math segments, 10 points, "#040" on a "#f4f4f4" box
// behind the whole block; centred at 0.435 of the area's width, its bottom 1.03 area heights above the
// area's bottom edge plus 10 points.
class TitleItem : public QCPLayerable {
    Q_OBJECT
public:
    TitleItem(QCustomPlot* plot, QCPAxisRect* rect);

    void set_text(const QString& text);
    QString text() const { return text_; }
    QRect box() const;    // pixel rectangle of the background box for the area's current place

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    QSize box_size() const;
    void paint_block(QPainter* painter, QPoint top_left) const;

    QCPAxisRect* rect_;
    QString text_;
    QTextDocument doc_;
    QImage picture_;   // the block as drawn on screen: laying out rich text on every replot costs too much
};

} // namespace orvik
