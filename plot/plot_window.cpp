// Placeholder until the figure layer lands: a bare window with the right title.
#include "plot/plot_window.h"

#include <QWidget>

namespace orvik {

PlotWindow* PlotWindow::open(const CoefficientSet& values)
{
    if (values.a == 0)
        return nullptr;
    auto* self = new PlotWindow;
    auto* root = new QWidget;
    root->setAttribute(Qt::WA_DeleteOnClose);
    root->setWindowTitle("Orvik V 1.8 - win B");
    root->setGeometry(280, 30, 700, 700);
    QObject::connect(root, &QObject::destroyed, [self] { delete self; });
    root->show();
    return self;
}

} // namespace orvik
