#pragma once
#include <QFont>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace orvik {

// Where a control stands in its cell: against one side, or centred across its columns.
enum class Side { centre, left, right };

// The one grid of the entry window, made on first use. Empty rows and columns take no space,
// and the grid keeps its natural size at the top of the window.
QGridLayout* grid_of(QWidget* root);

// Puts a control into the grid over the columns first to last of one row.
void place(QWidget* root, QWidget* control, int row, int first, int last, Side side = Side::centre);

// A family at a size in points; the style hint keeps the look where the family is missing.
QFont arial(int points);
QFont courier_bold(int points);

// A label on root; an empty colour text keeps the toolkit's colour.
QLabel* make_label(QWidget* root, const QString& text, const QFont& font,
                   const QString& text_colour = {}, const QString& background = {});

// The one-space label that makes a gap of one line in the grid.
void place_spacer(QWidget* root, int row);

} // namespace orvik
