#include "sheet/line_breaker.h"

#include <QString>

#include "sheet/formula_box.h"
#include "sheet/math_row.h"
#include "sheet/sheet_fonts.h"

namespace orvik {

namespace {

// Signs that bind what stands on either side of them into one formula.
bool is_operator(QChar c)
{
    static const QString signs = QStringLiteral("=≠<>≤≥≈⇒⇔+−-±∓·×/→∈");
    return signs.contains(c);
}

bool is_relation(QChar c)
{
    static const QString signs = QStringLiteral("=≈⇒");
    return signs.contains(c);
}

// How a piece begins or ends as the line breaker sees it: a text by its character, anything else
// as a letter would.
QChar first_of(const MathPiece& piece)
{
    const QString text = QString::fromStdString(piece.text).trimmed();
    return piece.kind == MathPiece::Kind::text && !text.isEmpty() ? text.front() : QChar(u'x');
}

QChar last_of(const MathPiece& piece)
{
    const QString text = QString::fromStdString(piece.text).trimmed();
    return piece.kind == MathPiece::Kind::text && !text.isEmpty() ? text.back() : QChar(u'x');
}

// Builds the units of a line from its pieces and the places where text is cut.
class UnitBuilder {
public:
    explicit UnitBuilder(const TypeFace& face_) : face(face_), space_width(face_.width(QStringLiteral(" "))) { }

    void add(const Box& box) { current.add(box); }
    void mark_division() { current.mark_division(); }
    void add_text(const QString& text, const QColor& colour = Qt::black)
    {
        if (!text.isEmpty())
            current.add_text(face, text, colour);
    }
    // Ends the current unit; the next begins after `spaces` spaces, and the line may end there.
    void cut(int spaces, bool may_break, bool last_resort = false)
    {
        if (!current.empty() || !units.empty()) {
            units.push_back({current.set(), pending_space, pending_break, pending_last_resort,
                             current.divisible() ? current.parts() : std::vector<Box>{}});
            current = MathRow();
        }
        pending_space = spaces * space_width;
        pending_break = may_break;
        pending_last_resort = last_resort;
    }
    std::vector<Unit> done()
    {
        cut(0, false);
        // The first unit has nothing before it.
        if (!units.empty() && units.front().box.empty())
            units.erase(units.begin());
        return std::move(units);
    }

private:
    const TypeFace& face; // of upright text
    const double space_width;
    MathRow current;
    double pending_space = 0;
    bool pending_break = false;
    bool pending_last_resort = false;
    std::vector<Unit> units;
};

} // namespace

std::vector<Unit> word_units(const Formula& words, const SheetFonts& fonts, const TypeFace* face)
{
    UnitBuilder units(face ? *face : fonts.text);
    int depth = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const MathPiece& piece = words[i];
        if (piece.kind != MathPiece::Kind::text) {
            units.add(piece_box(piece, fonts));
            continue;
        }
        const QString text = QString::fromStdString(piece.text);
        QString run;
        QChar before = i > 0 ? last_of(words[i - 1]) : QChar(u' ');
        for (qsizetype pos = 0; pos < text.size(); ++pos) {
            const QChar c = text[pos];
            if (c != u' ') {
                if (c == u'(')
                    ++depth;
                else if (c == u')' && depth > 0)
                    --depth;
                run += c;
                before = c;
                continue;
            }
            qsizetype end = pos;
            while (end < text.size() && text[end] == u' ')
                ++end;
            const QChar after =
                end < text.size() ? text[end] : (i + 1 < words.size() ? first_of(words[i + 1]) : QChar(u' '));
            // Within parentheses only between two words: "(la retta verticale …)", never "F(-1 ; 2.25)".
            const bool between_words = depth == 0 || (before.isLetter() && after.isLetter());
            const bool may_break = between_words && !is_operator(before) && !is_operator(after) &&
                                   !QStringLiteral(").,;:!?").contains(after);
            if (may_break) {
                units.add_text(run);
                units.cut(static_cast<int>(end - pos), true);
                run.clear();
            } else {
                run += text.mid(pos, end - pos);
            }
            pos = end - 1;
        }
        units.add_text(run);
    }
    return units.done();
}

std::vector<Unit> derivation_units(const std::vector<const Formula*>& parts, const std::vector<QColor>& colours,
                                   const SheetFonts& fonts)
{
    UnitBuilder units(fonts.text);
    int depth = 0;
    bool first_part = true;
    QChar last = u' '; // the latest character set that is not a space
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Formula& part = *parts[p];
        if (part.empty())
            continue;
        // Parts follow one another after a space.
        QString run = first_part ? QString() : QStringLiteral(" ");
        first_part = false;
        // What follows "⇒" is one equation, whose own "=" holds it together.
        bool implied = false;
        const auto flush = [&] {
            units.add_text(run, colours[p]);
            run.clear();
        };
        for (const MathPiece& piece : part) {
            if (piece.kind != MathPiece::Kind::text) {
                flush();
                Box box = piece_box(piece, fonts);
                box.colour(colours[p]);
                units.add(box);
                last = u'x';
                continue;
            }
            const QString text = QString::fromStdString(piece.text);
            for (qsizetype pos = 0; pos < text.size(); ++pos) {
                const QChar c = text[pos];
                if (c == u'(')
                    ++depth;
                else if (c == u')' && depth > 0)
                    --depth;
                const bool relation = depth == 0 && is_relation(c);
                const bool breaks = relation && (c == u'⇒' || !implied);
                const bool binary =
                    depth == 0 && run.endsWith(u' ') && (c == u'+' || c == u'−') && !is_operator(last) && last != u'(';
                // A point no line holds whole goes on after its ";": "F(-4938271.605 ;".
                if (depth == 1 && c == u';') {
                    run += c;
                    last = c;
                    flush();
                    units.mark_division();
                    continue;
                }
                if (c == u'⇒')
                    implied = true;
                if (relation || binary) {
                    // The spaces before the sign are the room between two units.
                    int spaces = 0;
                    while (run.endsWith(u' ')) {
                        run.chop(1);
                        ++spaces;
                    }
                    flush();
                    units.cut(spaces, true, !breaks);
                }
                run += c;
                if (c != u' ')
                    last = c;
            }
        }
        flush();
    }
    return units.done();
}

namespace {

bool ordinary_break(const Unit& unit)
{
    return unit.may_break && !unit.last_resort;
}

// The width from unit `i` to the next ordinary break: what must fit on a line for the line not to
// end before `i`.
double stretch_width(const std::vector<Unit>& units, std::size_t i)
{
    double width = units[i].space + units[i].box.width;
    for (std::size_t j = i + 1; j < units.size() && !ordinary_break(units[j]); ++j)
        width += units[j].space + units[j].box.width;
    return width;
}

// The units with each one too wide for any line replaced by its parts, the parts after the first
// as last resorts.
std::vector<Unit> divided(const std::vector<Unit>& units, double room)
{
    std::vector<Unit> all;
    for (const Unit& unit : units) {
        if (unit.parts.empty() || unit.box.width <= room) {
            all.push_back(unit);
            continue;
        }
        for (std::size_t i = 0; i < unit.parts.size(); ++i)
            all.push_back(i == 0 ? Unit{unit.parts[i], unit.space, unit.may_break, unit.last_resort, {}}
                                 : Unit{unit.parts[i], 0, true, true, {}});
    }
    return all;
}

} // namespace

// Each line as full as it can be, with whole stretches between ordinary breaks; a stretch too wide for
// any line is set unit by unit, ending lines at its last resorts.
std::vector<Box> break_lines(const std::vector<Unit>& given, double width, double indent)
{
    const std::vector<Unit> units = divided(given, width - indent);
    std::vector<Box> lines;
    Box line;
    bool too_wide = false; // the stretch being set
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& unit = units[i];
        double needed = unit.space + unit.box.width;
        if (i == 0 || ordinary_break(unit)) {
            const double stretch = stretch_width(units, i);
            too_wide = stretch - unit.space > width - indent + 1e-6;
            if (!too_wide)
                needed = stretch;
        }
        const bool may_end = ordinary_break(unit) || (unit.may_break && too_wide);
        if (!line.empty() && may_end && line.width + needed > width + 1e-6) {
            lines.push_back(std::move(line));
            line = Box();
            line.width = indent;
            line.append(unit.box);
            continue;
        }
        line.append(unit.box, line.empty() ? 0 : unit.space);
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace orvik
