#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QString>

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
    double width(const QString& text) const { return metrics_.horizontalAdvance(text) / fine; }
    double ascent() const { return metrics_.ascent() / fine; }
    double descent() const { return metrics_.descent() / fine; }
    const QFont& font() const { return font_; }

private:
    double points_;
    QFont font_;
    QFontMetricsF metrics_;
};

// The faces of the worked solution: a serif text face, italics for variables, three quarters of its
// size for exponents and subscripts, bold for headings.
struct SheetFonts {
    TypeFace text, italic, script, script_italic, heading, title, running;
    double axis;    // the height of a fraction's rule above the baseline: that of "−" and "+"
    double rule;    // the thickness of a fraction's rule and a root's bar

    // The one set the sheet uses on every medium: body text at 10 pt.
    static const SheetFonts& standard();
};

} // namespace orvik
