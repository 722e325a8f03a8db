// The control panel for the keyboard and for screen readers: the way Tab goes through the controls,
// the steps of the keys, and what the figure's reading names.
#include "figure/area.h"
#include "figure/control_ring.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "figure/key_point.h"
#include "figure/math_text.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "plot/panel_rows.h"
#include "plot/plot_window.h"
#include "plot/problem_drawing.h"
#include "plot/title_speech.h"
#include "plot/window_keys.h"

namespace orvik {

// The equation as the title's first line begins, "y = x² − 2x − 3".
QString PlotWindow::equation_reading() const
{
    return math_reading(QString::fromStdString("$y=$" + texts.a2 + texts.b2 + texts.c2));
}

void PlotWindow::build_panel_access()
{
    // Said in Italian, with what each does; the panel shows its own English captions.
    reading = new FigureReading(fig);
    // A parabola found by a problem is read with what the problem gave.
    reading->describe("Grafico della parabola " + equation_reading(),
                      problem_drawing ? problem_drawing->reading() + " " + window_keys_hint : window_keys_hint);
    reading->set_title(ax, title_speech);
    // The panel's reading order is the one Tab follows too.
    for (const SliderRow* row : reading_order(slider_rows())) {
        (this->*row->control)->set_steps(row->step, row->page);
        reading->add(this->*row->control, row->spoken);
    }
    for (const GroupRow* row : reading_order(group_rows()))
        reading->add(this->*row->control, row->spoken, row->spoken_options);
    // Last, the plot itself: the arrows move a point over it, for the pointer's commands.
    key_point = new KeyPoint(fig, ax);
    std::vector<KeyControl*> order = reading->controls();
    order.push_back(key_point);
    new ControlRing(fig, order);
    QObject::connect(key_point, &KeyPoint::moved, this, [this] { tell_key_point(false); });
    QObject::connect(fig, &Figure::focus_ring_moved, this, [this] {
        if (fig->focus_control() == key_point)
            tell_key_point(true);
    });
    notice.announce_with(reading);
    // The window is found by its equation among several plot windows.
    root->setAccessibleName(root->windowTitle() + ", " + spoken("parabola " + equation_reading()));
}

} // namespace orvik
