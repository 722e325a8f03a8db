#pragma once
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace orvik {

class TypeFace;

// What a box draws, placed from the box's origin, the left end of its baseline (y grows downwards),
// in points.
struct BoxItem {
    enum class Kind {
        text,   // `text` in `font`, its baseline starting at `at`
        stroke, // `path` drawn with a pen `pen` points wide (a root's sign, a brace, a rule)
    };
    Kind kind = Kind::text;
    QPointF at;
    QString text;
    QFont font;
    QPainterPath path;
    double pen = 0;
    QColor colour = Qt::black;
};

// A unit of the typesetter, as in TeX: a width, a height above the baseline and a depth below it,
// and what it draws. Boxes are put side by side or one over another to make bigger ones.
struct Box {
    double width = 0, ascent = 0, descent = 0;
    std::vector<BoxItem> items;

    double height() const { return ascent + descent; }
    bool empty() const { return items.empty() && width == 0; }

    // `other` to the right of what is there, on the same baseline, after `gap` points of space.
    void append(const Box& other, double gap = 0);
    // `other` with its origin at `at`, without changing the width; the height and depth grow to hold it.
    void place(const Box& other, QPointF at);
    // Everything in the box drawn in `colour`.
    void colour(const QColor& colour);
};

// A run of text in one face.
Box text_box(const TypeFace& face, const QString& text);

// A pen's line along `path` (points, from the box's origin), to be placed in a box of the right size.
BoxItem stroke(const QPainterPath& path, double pen);

// Draws the box with its origin at `origin`; the painter's units are points.
void paint_box(QPainter& painter, const Box& box, QPointF origin);

} // namespace orvik
