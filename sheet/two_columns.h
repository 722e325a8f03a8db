#pragma once
#include <QRectF>

class QPainter;
class QTextDocument;

namespace orvik {

// Draws a rich-text document in two columns side by side within `area` (painter units), the second
// column going on where the first ends, never splitting a line. The document is set smaller, in
// small steps, until it fits both columns, so it always stays within the area. The document must
// already be laid out for the painter's device (its layout's paint device).
void draw_in_two_columns(QPainter& painter, QTextDocument& document, const QRectF& area, double gap);

} // namespace orvik
