#pragma once
#include <QString>

namespace orvik {

// The web-view helper program, installed beside this one.
QString web_helper_path();

// Starts the helper and waits for it to end while every window of this program stays on
// screen but takes no input. A helper that cannot start changes nothing.
void run_web_helper(const QString& program);

} // namespace orvik
