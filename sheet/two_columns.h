#pragma once
#include <QRectF>

class QPainter;
class QTextDocument;

namespace orvik {

// Draws a rich-text document in two columns side by side within `area` (painter units), the second
// column going on where the first ends: never within a row of a table, and never between a table and
// the paragraph just before it, so a worked line and a step's heading with its first line each stay
// in one column. The document is set smaller, in small steps, until it fits both columns, so it
// always stays within the area. The document must already be laid out for the painter's device (its
// layout's paint device).
void draw_in_two_columns(QPainter& painter, QTextDocument& document, const QRectF& area, double gap);

} // namespace orvik
