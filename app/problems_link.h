#pragma once

class QPushButton;
class QWidget;

namespace orvik {

// The line "Altri problemi (F2)" at the foot of the entry window, a button styled as a link, and the
// key F2 of that window: both open the window "Orvik - problemi", or bring the one open to the front. The line stands outside the grid,
// so the rows above it stay where they are.
QPushButton* add_problems_link(QWidget* window);

} // namespace orvik
