#pragma once

namespace orvik {

// Closes every window still open and deletes what it owns, so the program ends cleanly
// after its event loop has stopped.
void close_all_windows();

} // namespace orvik
