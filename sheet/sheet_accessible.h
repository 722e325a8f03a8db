#pragma once

namespace orvik {

// Lets assistive technology read every SheetBrowser through an interface of ours: a read-only,
// multi-line text whose characters are the browser's `reading()`. Each browser calls it before it
// can be asked for.
void install_sheet_accessibility();

} // namespace orvik
