/*
 * Builds the sheet's set of faces and measures text in them. Fonts are sized in fine pixels,
 * several to the point, and each measure is divided by the same factor, so callers work in points
 * throughout. Short texts are measured whole, long ones character by character through a cache
 * kept in each face.
 */
#include "sheet/sheet_fonts.h"

namespace orvik {

namespace {

constexpr double body_points = 10;
constexpr double script_share = 0.75; // of the body, for exponents and subscripts
constexpr double heading_points = 12;
constexpr double title_points = 14;
constexpr double running_points = 10;

const QString family = QStringLiteral("Liberation Serif");

QFont sized_font(const QString& name, double points, bool italic, bool bold)
{
    QFont font;
    // DejaVu has the arrows and signs Liberation lacks; Qt takes a missing character from it.
    QStringList families;
    families << name << QStringLiteral("DejaVu Serif");
    font.setFamilies(families);
    // Qt takes whole pixels here: 10 points become 40, and the scripts' 7.5 points become 30, so
    // rounding loses nothing.
    font.setPixelSize(qRound(points * TypeFace::fine));
    font.setItalic(italic);
    font.setBold(bold);
    // Widths as the outlines have them, not as hinted for one device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

TypeFace::TypeFace(const QString& name, double points, bool italic, bool bold)
    : points_(points)
    , font_(sized_font(name, points, italic, bold))
    , metrics_(font_)
{
    // No advance is negative in this cache once measured, so -1 marks a character still to be
    // measured, while 0 remains a valid width.
    ascii_advances_.fill(-1);
}

double TypeFace::width(const QString& text) const
{
    if (text.size() <= long_text)
        return metrics_.horizontalAdvance(text) / fine;
    double sum = 0;
    for (const QChar c : text) {
        // The cache has slots for codes below 128; other characters are measured at each
        // occurrence.
        if (c.unicode() >= ascii_advances_.size()) {
            sum += metrics_.horizontalAdvance(c);
            continue;
        }
        double& advance = ascii_advances_[c.unicode()];
        if (advance < 0)
            advance = metrics_.horizontalAdvance(c);
        sum += advance;
    }
    return sum / fine;
}

const SheetFonts& SheetFonts::standard()
{
    // Built on the first call, which must come after the QGuiApplication exists, as fonts need it.
    // The values follow the order of the struct's members.
    static const SheetFonts fonts{
        TypeFace(family, body_points, false, false),
        TypeFace(family, body_points, true, false),
        TypeFace(family, body_points * script_share, false, false),
        TypeFace(family, body_points * script_share, true, false),
        TypeFace(family, heading_points, false, true),
        TypeFace(family, title_points, false, true),
        TypeFace(family, running_points, false, false),
        body_points * 0.25,
        body_points * 0.05,
    };
    return fonts;
}

} // namespace orvik
