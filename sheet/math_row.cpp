#include "sheet/math_row.h"

#include <QPainterPath>
#include <algorithm>

#include "sheet/sheet_fonts.h"

namespace orvik {

namespace {

// Higher than a line of text by more than a quarter, or deeper by more than its depth, and
// parentheses grow: around a fraction, not around an exponent or a subscript.
constexpr double higher_share = 1.25;
constexpr double deeper_share = 2;
constexpr double stroke_share = 0.05; // of the face's size: a tall parenthesis's pen
constexpr double width_share = 0.33;  // of the face's size: its box's width

// A parenthesis from `top` to `bottom` (negative upwards), bowed away from what it holds.
Box tall_parenthesis(QChar which, const TypeFace& face, double top, double bottom, const QColor& colour)
{
    const double size = face.points(), width = width_share * size;
    const bool opening = which == u'(';
    const double outer = opening ? 0.2 * width : 0.8 * width, inner = opening ? 0.8 * width : 0.2 * width;
    const double height = bottom - top;
    QPainterPath path(QPointF(inner, top));
    path.cubicTo(QPointF(outer, top + 0.22 * height), QPointF(outer, bottom - 0.22 * height), QPointF(inner, bottom));
    Box box;
    box.width = width;
    box.ascent = -top;
    box.descent = bottom;
    box.items.push_back(stroke(path, stroke_share * size));
    box.colour(colour);
    return box;
}

} // namespace

void MathRow::add(const Box& box)
{
    atoms.push_back({box, QChar(), nullptr, {}});
}

void MathRow::add_text(const TypeFace& face, const QString& text, const QColor& colour)
{
    QString run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        Box box = text_box(face, run);
        box.colour(colour);
        atoms.push_back({box, QChar(), nullptr, {}});
        run.clear();
    };
    for (const QChar c : text) {
        if (c != u'(' && c != u')') {
            run += c;
            continue;
        }
        flush();
        Box box = text_box(face, QString(c));
        box.colour(colour);
        atoms.push_back({box, c, &face, colour});
    }
    flush();
}

Box MathRow::set() const
{
    return set(atoms);
}

std::vector<Box> MathRow::parts() const
{
    std::vector<Box> boxes;
    std::size_t first = 0;
    for (const std::size_t end : divisions) {
        boxes.push_back(set(std::vector<Atom>(atoms.begin() + static_cast<std::ptrdiff_t>(first),
                                              atoms.begin() + static_cast<std::ptrdiff_t>(end))));
        first = end;
    }
    boxes.push_back(set(std::vector<Atom>(atoms.begin() + static_cast<std::ptrdiff_t>(first), atoms.end())));
    return boxes;
}

Box MathRow::set(const std::vector<Atom>& atoms)
{
    std::vector<Box> boxes;
    for (const Atom& atom : atoms)
        boxes.push_back(atom.box);
    // Each pair, inner ones first, grows to what lies between it once that is taller than text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (atoms[i].parenthesis == u'(') {
            open.push_back(i);
        } else if (atoms[i].parenthesis == u')' && !open.empty()) {
            const std::size_t first = open.back();
            open.pop_back();
            double ascent = 0, descent = 0;
            for (std::size_t k = first + 1; k < i; ++k) {
                ascent = std::max(ascent, boxes[k].ascent);
                descent = std::max(descent, boxes[k].descent);
            }
            const TypeFace& face = *atoms[i].face;
            if (ascent <= face.ascent() * higher_share && descent <= face.descent() * deeper_share)
                continue;
            boxes[first] = tall_parenthesis(u'(', face, -ascent, descent, atoms[first].colour);
            boxes[i] = tall_parenthesis(u')', face, -ascent, descent, atoms[i].colour);
        }
    }
    Box row;
    for (const Box& box : boxes)
        row.append(box);
    return row;
}

} // namespace orvik
