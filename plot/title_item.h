#pragma once
#include <QString>
#include <QTextDocument>
#include <qcustomplot.h>

namespace orvik {

// Rich text for a text with $...$ math segments: letters of a math segment italic, "^" raises the
// next character or a {group}, spaces inside math are dropped as in TeX; plain text is escaped and
// keeps its spaces. Lines are split at '\n'.
QString math_rich_text(const QString& text);

// The three-line title of an area: 10 points, "#040" on a "#f4f4f4" box, centred at 0.435 of the
// area's width, its bottom 1.03 area heights above the area's bottom plus 10 points.
class TitleItem : public QCPLayerable {
    Q_OBJECT
public:
    TitleItem(QCustomPlot* plot, QCPAxisRect* rect);

    void set_text(const QString& text);
    QString text() const { return text_; }
    QRectF box() const;   // pixel rectangle of the background box, as last laid out

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    QCPAxisRect* rect_;
    QString text_;
    QTextDocument doc_;
};

} // namespace orvik
