#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvik {

// Where the web-view helper may stand, in the order it is looked for: installed, in the libexec
// folder of the program's own prefix; in a build tree, beside the program.
QStringList web_helper_places();

// The first place holding a helper that can run; failing that, the first place holding anything
// (so the reason it cannot start is told); empty when every place is empty.
QString web_helper_path();

// The helper's environment: of `given`, only what its window needs on the user's display, in the
// user's language and for assistive technology; no setting of the browser engine, of Qt's plugins
// or of the loader.
QProcessEnvironment web_helper_environment(const QProcessEnvironment& given);

// Starts the helper and waits for it to end while every window of this program stays on
// screen but takes no input. A helper that is missing, cannot start or ends with an error is
// told in one line on the error output, and the returned text says it in short for the window's
// notice (empty: no failure); the windows then take input again as after any other end.
QString run_web_helper(const QString& program);

} // namespace orvik
