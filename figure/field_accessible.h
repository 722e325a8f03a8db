#pragma once

namespace orvik {

// Lets assistive technology read every one-line field of the program (QLineEdit, in Orvik's windows
// and dialogs alike) through an interface of Orvik's own, which answers a screen reader's question for
// the word, sentence or line at any offset; the toolkit's own loops for ever on some of them (the word
// at the end of the text). Installing it again changes nothing.
void install_field_accessibility();

} // namespace orvik
