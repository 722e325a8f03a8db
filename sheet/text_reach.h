#pragma once

class QTextDocument;

namespace orvik {

// How far right the text of a laid-out document reaches: its width, or further where a line runs
// past it. Qt measures a word that changes format midway ("4.00x-12.00", its x in italics) by its
// widest piece alone, so it may set a table's column narrower than such a word; the word then runs
// out of its cell, past the document's width, which the document's size does not show.
double text_reach(const QTextDocument& document);

} // namespace orvik
