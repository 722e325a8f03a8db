#pragma once

namespace orvik {

// SIGTERM and SIGINT close the program as its window's closing does, so the browser engine's own
// processes end with it and the status is 0: a logout or the program that started it may ask so.
// Call once the application object exists.
void quit_on_terminate();

} // namespace orvik
