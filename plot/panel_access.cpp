// The control panel for the keyboard and for screen readers: the way Tab goes through the controls,
// the steps of the keys, and what the figure's reading names.
#include "figure/area.h"
#include "figure/control_ring.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "plot/plot_window.h"
#include "plot/window_keys.h"

namespace orvik {

void PlotWindow::build_panel_access()
{
    // Half units and whole tens for the ranges' ends, tenths and units for the widths.
    x_slider->set_steps(0.5, 5);
    y_slider->set_steps(0.5, 5);
    xce_slider->set_steps(0.1, 1);
    yce_slider->set_steps(0.1, 1);
    // The panel's reading order, which Tab follows too: the sliders left of the plot, those below it,
    // the groups on the right from the top.
    reading = new FigureReading(fig);
    reading->describe("Figure of the parabola", window_keys_description());
    reading->set_title(ax->title());
    reading->add(yce_slider, "Y Exp Comp");
    reading->add(y_slider, "Y Range");
    reading->add(x_slider, "X Range");
    reading->add(xce_slider, "X Exp/Comp");
    reading->add(bg_button, "Ambient");
    reading->add(radio_button, "Graph");
    reading->add(t1_button, "To1");
    reading->add(t2_button, "To2");
    reading->add(tp1_button, "Tp1");
    reading->add(tp2_button, "Tp2");
    new ControlRing(fig, reading->controls());
    notice.announce_with(reading);
}

} // namespace orvik
