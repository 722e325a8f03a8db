#pragma once

namespace orvik {

// How a new window comes up: on the screen, or kept off it for a figure that is only written to a
// file.
enum class Showing { on_screen, unshown };

} // namespace orvik
