#pragma once

namespace orvik {

// Makes "Courier", "Arial" and the generic sans-serif face resolve to the fonts Orvik is laid out with,
// through a fontconfig file of its own beside the program (share/orvik/fonts.conf of its prefix), which
// includes the system's configuration after its own rules. To be called before the toolkit starts;
// programs started from this one inherit it. Without the file, the system's choice stands.
void pin_fonts();

} // namespace orvik
