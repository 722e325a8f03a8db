#pragma once
#include <QString>

namespace orvik {

// Call just before the QApplication is made. A toolkit that finds no display it can use prints its
// complaints and advice to reinstall, and aborts; instead the program ends with status 1 and one line
// on the error output: "orvik: ", the toolkit's first complaint ("could not connect to display :97"),
// "; " and `advice`.
void watch_display_start(const QString& advice);

// Call once the QApplication stands: what the toolkit said while it started goes out as it would have.
void display_started();

} // namespace orvik
