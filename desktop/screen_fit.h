#pragma once
#include <QRect>

class QWidget;

namespace orvik {

// What gives way when a window's wanted size does not fit the screen.
enum class Shrink {
    none,             // a fixed size: the window is only moved
    keep_proportions, // smaller by one factor both ways, as for a figure
    each_side,        // each side as long as fits
};

// The geometry nearest `wanted` that lies inside `room`: the wanted size where it fits, else smaller as
// `shrink` says; moved in from the edges of `room` as far as needed, and no farther.
QRect fitted(QRect wanted, QRect room, Shrink shrink);

// Sets the geometry of a top-level window that is about to open: `wanted` (its inside, without the
// frame) where that lies inside the available area of the screen at `wanted`, else the nearest that
// does, frame included (as wide as the frames of the windows already shown).
void open_inside_screen(QWidget* window, QRect wanted, Shrink shrink);
// The same for a window that has a size but no place of its own: in the middle of the screen.
void open_inside_screen(QWidget* window, QSize wanted, Shrink shrink);
// For a window of fixed size: its frame's top-left corner to `wanted`, or as near as keeps it inside.
void move_inside_screen(QWidget* window, QPoint wanted);

} // namespace orvik
