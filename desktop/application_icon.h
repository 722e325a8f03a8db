#pragma once

#include <QIcon>

namespace orvik {

// The icon of every Orvik window: the program's parabola-and-tangent picture at each rendered size,
// so the window manager picks a sharp one for title bars, task bars and switchers alike.
QIcon application_icon();

} // namespace orvik
