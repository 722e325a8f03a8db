#pragma once
#include <QString>
#include <QStringList>

namespace orvik {

// Where the web-view helper may stand, in the order it is looked for: installed, in the libexec
// folder of the program's own prefix; in a build tree, beside the program.
QStringList web_helper_places();

// The first place holding a helper that can run; failing that, the first place holding anything
// (so the reason it cannot start is told); empty when every place is empty.
QString web_helper_path();

// Starts the helper and waits for it to end while every window of this program stays on
// screen but takes no input. A helper that is missing, cannot start or ends with an error is
// told in one line on the error output; the windows then take input again as after any other end.
void run_web_helper(const QString& program);

} // namespace orvik
