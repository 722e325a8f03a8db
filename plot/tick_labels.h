#pragma once
#include <QHash>
#include <QStaticText>
#include <qcustomplot.h>

namespace orvik {

// The tick labels of an area's bottom and left axes, beside their axis lines wherever those lie.
// The library lays out every label again on every replot once a view needs more than a few of them;
// these keep each label's layout, which a replot after every slider change cannot afford to repeat.
class TickLabels : public QCPLayerable {
    Q_OBJECT
public:
    explicit TickLabels(QCPAxisRect* rect);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    void draw_axis(QCPPainter* painter, QCPAxis* axis);
    const QStaticText& text_for(double tick, const QFont& font);

    QCPAxisRect* rect_;
    QHash<QString, QStaticText> texts_;
    QFont font_;
};

} // namespace orvik
