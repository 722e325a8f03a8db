#pragma once
#include <QAccessible>
#include <QString>

#include "access/text_boundaries.h"

namespace orvik {

// The piece of a one-line text a screen reader asks for through the toolkit's text interface, with
// its range; text_piece cuts it.
QString text_piece_of(const QString& text, QAccessible::TextBoundaryType boundary, TextSide side, int offset,
                      int* start, int* end);

// The reading part of the toolkit's text interface for a one-line text, answered from the whole text:
// a range of it, its length, and the pieces by boundary at every offset. What holds the text says
// what it is, and answers the rest of the interface (selection, cursor, places) itself.
class OneLineTextAccess : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;

protected:
    virtual QString whole_text() const = 0;
};

} // namespace orvik
