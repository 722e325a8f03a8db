#pragma once
// The plot window's control panel as one table: a row for each slider and each radio group. The
// window builds the panel from it, places the captions, keeps the texts fitted, connects the
// controls and reads them out in the order they stand on the screen.
#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

#include "figure/figure.h"
#include "plot/plot_window.h"

namespace orvik {

struct SliderRow {
    QString caption; // laid over the window beside the slider, in the bar's colour
    Rect rect;       // the slider's area in the figure
    Qt::Orientation orientation;
    double minimum, maximum, start;
    QString colour;    // of the bar
    double step, page; // what an arrow key and Page Up or Down move it by
    QString spoken;    // its name for a screen reader
    Slider* PlotWindow::*control;
};

struct GroupRow {
    QString caption; // laid over the window on the group's top edge
    Rect rect;       // the group's area in the figure
    QStringList options;
    QStringList spoken_options; // the options as a screen reader says them
    QString spoken;             // the group's name for a screen reader
    CurveFamily family;         // the curves it colours; none for the ambient look
    void (PlotWindow::*handler)(const QString& option);
    RadioGroup* PlotWindow::*control;
    double caption_lift = 0; // how far above the top edge the caption is centred, in figure heights
};

// Where a caption is centred, in fractions of the window's width and height from its top-left corner.
struct CaptionPlace {
    double relx, rely;
};
CaptionPlace caption_place(const SliderRow& row);
CaptionPlace caption_place(const GroupRow& row);

// The rows as a reader meets their controls, and Tab too: the sliders left of the plot from the
// left, those below it from the top, then the groups on the right from the top.
std::vector<const SliderRow*> reading_order(const std::vector<SliderRow>& rows);
std::vector<const GroupRow*> reading_order(const std::vector<GroupRow>& rows);

} // namespace orvik
