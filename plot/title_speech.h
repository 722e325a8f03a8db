#pragma once
#include <QString>

namespace orvik {

// A line of the title, as math_reading gives it, with its labels in words for a voice: "V(" vertice,
// "F(" fuoco, "dir" direttrice, "Dy" derivata, "To1:" tangente in Xo1, "Tp1(2):" seconda tangente da
// P1. The title shows its short labels; a listener has no legend to look them up in.
QString title_speech(const QString& line);

} // namespace orvik
