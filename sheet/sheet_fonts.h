#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QString>
#include <array>

namespace orvik {

inline constexpr double points_per_inch = 72;

// One typeface at one size, measured and drawn in points. Its font is sized in pixels, `fine`
// of them to the point (whole pixels at every size the sheet uses), which is the same on every
// device; a painter set to points draws it scaled down by `fine`, so the page, the printer and the
// screen all set a text to the same width.
class TypeFace {
public:
    static constexpr double fine = 4;

    TypeFace(const QString& family, double points, bool italic, bool bold);

    double points() const { return points_; }
    // A text as the font shapes it; one longer than `long_text` (a number of thousands of digits) as
    // its characters' advances summed, each measured once, which is what shaping gives for digits
    // and costs a fraction of it.
    double width(const QString& text) const;
    static constexpr qsizetype long_text = 256;
    double ascent() const { return metrics_.ascent() / fine; }
    double descent() const { return metrics_.descent() / fine; }
    const QFont& font() const { return font_; }

private:
    double points_;
    QFont font_;
    QFontMetricsF metrics_;
    mutable std::array<double, 128> ascii_advances_; // in fine units, measured when first needed; -1 before
};

// The faces of the worked solution: a serif text face, italics for variables, three quarters of its
// size for exponents and subscripts, bold for headings.
struct SheetFonts {
    TypeFace text, italic, script, script_italic, heading, title, running;
    double axis; // the height of a fraction's rule above the baseline: that of "−" and "+"
    double rule; // the thickness of a fraction's rule and a root's bar

    // The one set the sheet uses on every medium: body text at 10 pt.
    static const SheetFonts& standard();
};

} // namespace orvik
