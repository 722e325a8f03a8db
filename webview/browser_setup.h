#pragma once

namespace orvik {

// Environment settings the browser engine reads at start-up; call before QApplication exists.
void prepare_browser_engine();

} // namespace orvik
