#pragma once
// The plot windows on screen, found as a user finds them: by their title.
#include <QApplication>
#include <QWidget>
#include <vector>

namespace orvik::testing {

inline std::vector<QWidget*> plot_windows()
{
    std::vector<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "Orvik V 1.8 - win B")
            found.push_back(window);
    }
    return found;
}

} // namespace orvik::testing
