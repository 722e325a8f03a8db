#pragma once

namespace orvik {

// Lets assistive technology read the program's plain widgets as what they are: every one-line field
// (QLineEdit, in Orvik's windows and dialogs alike) through an interface of Orvik's own, which answers
// a screen reader's question for the word, sentence or line at any offset (the toolkit's own loops for
// ever on some of them: the word at the end of the text), and every top-level plain QWidget as a
// window (frame), where the toolkit would say "filler". Installing it again changes nothing.
void install_widget_accessibility();

} // namespace orvik
