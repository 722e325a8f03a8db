#pragma once

namespace orvik {

// Lets assistive technology read every SheetView through interfaces of ours: a read-only document
// whose text is the sheet's rows in speech form, one line a row, with a caret the keys move
// (sheet_caret.h), and whose children are the rows, the title and the steps' headings with the role
// of a heading. Each view calls it before it can be asked for.
void install_sheet_accessibility();

} // namespace orvik
