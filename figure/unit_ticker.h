#pragma once
#include <qcustomplot.h>

namespace orvik {

// Major ticks at every whole unit, however wide the range; a range that would need more ticks than
// anyone could read gets none instead of a hang.
class UnitTicker : public QCPAxisTickerFixed {
public:
    static constexpr double max_ticks = 10000;

    UnitTicker();
    void generate(const QCPRange& range, const QLocale& locale, QChar format_char, int precision,
                  QVector<double>& ticks, QVector<double>* sub_ticks, QVector<QString>* tick_labels) override;
};

} // namespace orvik
