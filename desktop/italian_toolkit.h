#pragma once

namespace orvik {

// Qt's own texts (the buttons and labels of its file and print dialogs, an entry's context menu) in
// Italian, as Orvik's are, whatever language the system speaks. To be called once the application
// exists; without Qt's Italian translations installed (qt6-translations-l10n), they stay English.
void speak_italian();

} // namespace orvik
