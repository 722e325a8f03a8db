#pragma once
#include <QString>

namespace orvik {

// Rich text for a text with $...$ math segments. Inside a segment letters are italic, "^" raises and
// "_" lowers the next character or a {group}, and spaces are dropped as in TeX; outside, the text is
// escaped and keeps every space. A '\n' starts a new line; an unpaired "$" is shown as it is.
QString math_rich_text(const QString& text);

// One line of such a text as a screen reader should say it: "$y=$$x^2$-2$x$-3" is "y = x² − 2x − 3".
// Scripts of digits and signs are written in raised or lowered characters, others after "^" or "_";
// signs between terms and "=" are set apart by spaces, every minus is a minus sign; columns of the
// line, three or more spaces apart, are read as a list, "a, b".
QString math_reading(const QString& line);

} // namespace orvik
