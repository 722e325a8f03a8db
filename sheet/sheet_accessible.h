#pragma once

namespace orvik {

// Lets assistive technology read every SheetView through an interface of ours: a read-only,
// multi-line text whose characters are the view's `reading()`. Each view calls it before it
// can be asked for.
void install_sheet_accessibility();

} // namespace orvik
