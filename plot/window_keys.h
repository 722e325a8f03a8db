#pragma once
#include <QString>

namespace orvik {

// The keys of a plot window with what each does, as a screen reader reads them: one row a key.
struct WindowKey {
    const char* keys;
    const char* does;
};

inline constexpr WindowKey window_keys[] = {
    {"a", "adds a marker at the pointer"},
    {"d", "deletes the last marker"},
    {"r", "removes all markers"},
    {"q", "shows or hides the derivative, once a slider has moved"},
    {"v", "shows or hides the cursor on the parabola, once a slider has moved"},
    {"e", "lets the cursor follow the pointer or stop, once a slider has moved"},
    {"s", "saves the figure as a PNG image in Images, Orvik_graph"},
    {"h", "plays the curve as a sound: a tone sweeps from left to right, its pitch the height of the curve; h again stops it"},
    {"F1", "shows the worked solution"},
    {"F3", "opens the window Orvik - esplora, with a, b and c of this parabola on three sliders"},
    {"Ctrl+S", "saves the figure as PNG, SVG or PDF, or the PDF page with the solution"},
    {"Ctrl+P", "prints the figure"},
    {"Tab, Shift+Tab", "go through the four sliders and the six colour groups"},
    {"arrows, Page Up, Page Down, Home, End", "move the slider"},
    {"arrows, Space", "choose an option of the group"},
};

// Every row, "key: what it does", one after the other.
QString window_keys_description();

} // namespace orvik
