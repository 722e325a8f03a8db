/*
 * Sets ticks at a fixed step of 1 and leaves the axis without any when the range is not finite or
 * too wide.
 */
#include "figure/unit_ticker.h"
#include <cmath>

namespace orvik {

UnitTicker::UnitTicker()
{
    setTickStep(1.0);
    setScaleStrategy(QCPAxisTickerFixed::ssNone);
}

void UnitTicker::generate(const QCPRange& range, const QLocale& locale, QChar format_char, int precision,
                          QVector<double>& ticks, QVector<double>* sub_ticks, QVector<QString>* tick_labels)
{
    double width = range.upper - range.lower;
    // Finite bounds can lie so far apart that the width overflows to infinity, which fails the
    // comparison too; 0 to 10000 just passes.
    if (!std::isfinite(range.lower) || !std::isfinite(range.upper) || !(width / tickStep() <= max_ticks)) {
        ticks.clear();
        if (sub_ticks)
            sub_ticks->clear();
        if (tick_labels)
            tick_labels->clear();
        return;
    }
    QCPAxisTickerFixed::generate(range, locale, format_char, precision, ticks, sub_ticks, tick_labels);
}

} // namespace orvik
