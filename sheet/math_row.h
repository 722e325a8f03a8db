#pragma once
#include <QColor>
#include <QString>
#include <vector>

#include "sheet/math_box.h"

namespace orvik {

class TypeFace;

// Boxes side by side on one baseline, as a formula's pieces follow one another, with its
// parentheses kept apart: a pair of parentheses around something taller than a line of text (a
// fraction, a root, a system) is drawn as tall as what it holds, as a mathematics book draws it.
class MathRow {
public:
    void add(const Box& box);
    // Upright text; each "(" and ")" in it becomes a parenthesis of the row.
    void add_text(const TypeFace& face, const QString& text, const QColor& colour = Qt::black);
    bool empty() const { return atoms.empty(); }
    // Where the row may be divided should it be too wide for any line, as a point of fractions
    // after its ";": each part is then set on its own, its parentheses at the height of text.
    void mark_division() { divisions.push_back(atoms.size()); }
    bool divisible() const { return !divisions.empty(); }

    // The row set as one box, and as the boxes of its parts.
    Box set() const;
    std::vector<Box> parts() const;

private:
    struct Atom {
        Box box;
        QChar parenthesis; // '(' or ')', else none
        const TypeFace* face = nullptr;
        QColor colour;
    };
    std::vector<Atom> atoms;
    std::vector<std::size_t> divisions; // atom indices

    static Box set(const std::vector<Atom>& atoms);
};

} // namespace orvik
