#pragma once
#include <QString>

namespace orvik {

// Rich text for a text with $...$ math segments. Inside a segment letters are italic, "^" raises and
// "_" lowers the next character or a {group}, and spaces are dropped as in TeX; outside, the text is
// escaped and keeps every space. A '\n' starts a new line; an unpaired "$" is shown as it is.
QString math_rich_text(const QString& text);

} // namespace orvik
