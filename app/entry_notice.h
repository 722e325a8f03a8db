#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace orvik {

// The notice that says why "OK" opened no plot window: white on red, hidden until there is something
// to tell. It is a label of the window outside its grid, so showing it moves no control.
QLabel* make_refusal_notice(QWidget* window);

// Shows `why` in the notice across the window's free room below `above`, and raises the alert that a
// screen reader announces, in speech form. The notice stays until it is hidden.
void tell_refusal(QLabel* notice, const QString& why, const QWidget* above);

// A line a screen reader says the moment it changes, and nobody sees: a label without text, outside the
// window's grid. What the cleaning of a field left in it is said there.
QLabel* make_announcer(QWidget* window);
void announce(QLabel* announcer, const QString& text);

} // namespace orvik
