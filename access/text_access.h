#pragma once
#include <QAccessible>
#include <QString>

#include "access/text_boundaries.h"

namespace orvik {

// The piece of a one-line text a screen reader asks for through the toolkit's text interface, with
// its range; text_piece cuts it.
QString text_piece_of(const QString& text, QAccessible::TextBoundaryType boundary, TextSide side, int offset,
                      int* start, int* end);

} // namespace orvik
