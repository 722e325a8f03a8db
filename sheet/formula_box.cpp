#include "sheet/formula_box.h"
#include "sheet/table_box.h"

#include <QPainterPath>
#include <algorithm>

#include "sheet/math_row.h"
#include "sheet/sheet_fonts.h"

namespace orvik {

namespace {

// Shares of the body size, as in a textbook's inline mathematics.
constexpr double raise_share = 0.42;  // of an exponent's baseline above the base's
constexpr double lower_share = 0.18;  // of a subscript's baseline below the base's
constexpr double fraction_gap = 0.12; // between the rule and the numerator or denominator
constexpr double fraction_side = 0.1; // of space beside a fraction, and of its rule past its parts
constexpr double root_sign_width = 0.55;
constexpr double root_gap = 0.12; // between the radicand and its bar
constexpr double brace_width = 0.45;
constexpr double row_gap = 0.3; // between the rows of a system

const TypeFace& upright_face(const SheetFonts& fonts, bool script)
{
    return script ? fonts.script : fonts.text;
}

const TypeFace& italic_face(const SheetFonts& fonts, bool script)
{
    return script ? fonts.script_italic : fonts.italic;
}

// An exponent's or a subscript's text: letters in italics, digits and signs upright.
Box script_text(const QString& text, const SheetFonts& fonts)
{
    Box box;
    QString run;
    bool letters = false;
    const auto flush = [&] {
        if (!run.isEmpty())
            box.append(text_box(letters ? fonts.script_italic : fonts.script, run));
        run.clear();
    };
    for (const QChar c : text) {
        const bool letter = c.isLetter() && c.unicode() < 0x370; // Latin letters; Greek stays upright
        if (letter != letters && !run.isEmpty())
            flush();
        letters = letter;
        run += c;
    }
    flush();
    return box;
}

Box shifted(const Box& inner, double by)
{
    Box box;
    box.place(inner, QPointF(0, by));
    box.width = inner.width;
    return box;
}

Box fraction_box(const MathPiece& fraction, const SheetFonts& fonts, bool script)
{
    const double size = upright_face(fonts, script).points();
    const Box over = formula_box(fraction.over, fonts, script);
    const Box under = formula_box(fraction.under, fonts, script);
    const double side = fraction_side * size, gap = fraction_gap * size;
    const double inner = std::max(over.width, under.width) + 2 * side;
    const double rule_y = -fonts.axis * size / fonts.text.points();
    Box box;
    box.width = inner + 2 * side;
    box.place(over, QPointF(side + (inner - over.width) / 2, rule_y - fonts.rule / 2 - gap - over.descent));
    box.place(under, QPointF(side + (inner - under.width) / 2, rule_y + fonts.rule / 2 + gap + under.ascent));
    QPainterPath rule(QPointF(side, rule_y));
    rule.lineTo(side + inner, rule_y);
    box.items.push_back(stroke(rule, fonts.rule));
    return box;
}

// √ as a pen draws it: a short rising tick, down to the radicand's foot, up to the bar, and the bar
// over the whole radicand.
Box root_box(const MathPiece& root, const SheetFonts& fonts, bool script)
{
    const double size = upright_face(fonts, script).points();
    const Box radicand = formula_box(root.over, fonts, script);
    const double sign = root_sign_width * size, gap = root_gap * size;
    const double top = -(std::max(radicand.ascent, 0.7 * size) + gap);
    const double foot = std::max(radicand.descent, 0.05 * size);
    QPainterPath path(QPointF(0, -0.3 * size));
    path.lineTo(0.12 * sign, -0.38 * size);
    path.lineTo(0.45 * sign, foot);
    path.lineTo(0.95 * sign, top);
    path.lineTo(sign + radicand.width + 0.08 * size, top);
    Box box;
    box.items.push_back(stroke(path, fonts.rule));
    box.place(radicand, QPointF(sign, 0));
    box.width = sign + radicand.width + 0.12 * size;
    box.ascent = std::max(box.ascent, -top + fonts.rule);
    box.descent = std::max(box.descent, foot + fonts.rule);
    return box;
}

// A curly brace from `top` to `bottom` at the box's left, its point towards the left at the middle.
QPainterPath brace_path(double width, double top, double bottom)
{
    const double middle = (top + bottom) / 2, x = width * 0.55, tip = width * 0.1;
    QPainterPath path(QPointF(width, top));
    path.cubicTo(QPointF(x, top), QPointF(x, top), QPointF(x, top + (middle - top) * 0.3));
    path.lineTo(x, middle - (middle - top) * 0.25);
    path.cubicTo(QPointF(x, middle), QPointF(x, middle), QPointF(tip, middle));
    path.cubicTo(QPointF(x, middle), QPointF(x, middle), QPointF(x, middle + (bottom - middle) * 0.25));
    path.lineTo(x, bottom - (bottom - middle) * 0.3);
    path.cubicTo(QPointF(x, bottom), QPointF(x, bottom), QPointF(width, bottom));
    return path;
}

// The rows one under another, left-aligned, centred as a whole on the height of the minus sign.
Box system_box(const MathPiece& system, const SheetFonts& fonts, bool script)
{
    const double size = upright_face(fonts, script).points();
    std::vector<Box> rows;
    for (const Formula& row : system.rows)
        rows.push_back(formula_box(row, fonts, script));
    Box stack;
    double baseline = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            baseline += rows[i - 1].descent + row_gap * size + rows[i].ascent;
        stack.place(rows[i], QPointF(0, baseline));
        stack.width = std::max(stack.width, rows[i].width);
    }
    const double brace = brace_width * size;
    // The stack's middle goes to the axis.
    const double shift = -fonts.axis * size / fonts.text.points() - (stack.descent - stack.ascent) / 2;
    Box box;
    box.place(stack, QPointF(brace + 0.1 * size, shift));
    box.width = brace + 0.1 * size + stack.width;
    const double top = shift - stack.ascent, bottom = shift + stack.descent;
    box.items.push_back(stroke(brace_path(brace, top, bottom), fonts.rule * 1.2));
    box.ascent = std::max(box.ascent, -top);
    box.descent = std::max(box.descent, bottom);
    return box;
}

} // namespace

Box piece_box(const MathPiece& piece, const SheetFonts& fonts, bool script)
{
    const QString text = QString::fromStdString(piece.text);
    const double size = upright_face(fonts, script).points();
    switch (piece.kind) {
        case MathPiece::Kind::text: return text_box(upright_face(fonts, script), text);
        case MathPiece::Kind::variable: return text_box(italic_face(fonts, script), text);
        case MathPiece::Kind::power: return shifted(script_text(text, fonts), -raise_share * size);
        case MathPiece::Kind::subscript: return shifted(script_text(text, fonts), lower_share * size);
        case MathPiece::Kind::fraction: return fraction_box(piece, fonts, script);
        case MathPiece::Kind::root: return root_box(piece, fonts, script);
        case MathPiece::Kind::system: return system_box(piece, fonts, script);
        case MathPiece::Kind::table: return table_box(piece, fonts, script);
    }
    return {};
}

Box formula_box(const Formula& formula, const SheetFonts& fonts, bool script)
{
    MathRow row;
    for (const MathPiece& piece : formula) {
        if (piece.kind == MathPiece::Kind::text)
            row.add_text(upright_face(fonts, script), QString::fromStdString(piece.text));
        else
            row.add(piece_box(piece, fonts, script));
    }
    return row.set();
}

} // namespace orvik
