#include "plot/panel_rows.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvik {

namespace {

const QStringList colours = {"blue", "red", "yellow", "green"};
const QStringList colours_said = {"blu", "rosso", "giallo", "verde"};

// The panel is laid out in thousandths of the figure. A sum of such fractions lands a hair either
// side of the thousandth it means, and a caption centred there could round to the next pixel.
double thousandths(double fraction)
{
    return std::round(fraction * 1000) / 1000;
}

double top(const Rect& r)
{
    return r.bottom + r.height;
}

// A caption's place measured from the window's top, as the labels over it are placed.
double from_top(double height)
{
    return thousandths(1 - height);
}

// Where each control stands on the screen, in reading order: the left column, the bottom rows, the
// right column; within each from the left, or from the top.
std::pair<int, double> reading_key(const SliderRow& row)
{
    if (row.orientation == Qt::Vertical)
        return {0, row.rect.left};
    return {1, -top(row.rect)};
}

template <typename Row, typename Key> std::vector<const Row*> sorted(const std::vector<Row>& rows, Key key)
{
    std::vector<const Row*> out;
    for (const Row& row : rows)
        out.push_back(&row);
    std::stable_sort(out.begin(), out.end(), [&](const Row* a, const Row* b) { return key(*a) < key(*b); });
    return out;
}

} // namespace

const std::vector<SliderRow>& PlotWindow::slider_rows()
{
    static const std::vector<SliderRow> rows = {
        {.caption = "X Range",
         .rect = {0.12, 0.14, 0.6, 0.03},
         .orientation = Qt::Horizontal,
         .minimum = -30,
         .maximum = 30,
         .start = -4,
         .colour = "#a00",
         .step = 0.5,
         .page = 5,
         .spoken = "inizio dell'intervallo x",
         .control = &PlotWindow::x_slider},
        {.caption = "Y\n Range",
         .rect = {0.08, 0.3, 0.0225, 0.5},
         .orientation = Qt::Vertical,
         .minimum = -30,
         .maximum = 30,
         .start = -4,
         .colour = "#a00",
         .step = 0.5,
         .page = 5,
         .spoken = "inizio dell'intervallo y",
         .control = &PlotWindow::y_slider},
        {.caption = "X Exp/Comp",
         .rect = {0.12, 0.09, 0.6, 0.03},
         .orientation = Qt::Horizontal,
         .minimum = 0,
         .maximum = 5,
         .start = 1,
         .colour = "#00a",
         .step = 0.1,
         .page = 1,
         .spoken = "dilatazione dell'asse x",
         .control = &PlotWindow::xce_slider},
        {.caption = "Y\n Exp\n Comp",
         .rect = {0.025, 0.3, 0.0225, 0.5},
         .orientation = Qt::Vertical,
         .minimum = 0,
         .maximum = 5,
         .start = 1,
         .colour = "#00a",
         .step = 0.1,
         .page = 1,
         .spoken = "dilatazione dell'asse y",
         .control = &PlotWindow::yce_slider},
    };
    return rows;
}

// In the order they are built: Graph, Ambient above it, then the tangents' groups down the column.
const std::vector<GroupRow>& PlotWindow::group_rows()
{
    static const std::vector<GroupRow> rows = {
        {.caption = " Graph ",
         .rect = {0.88, 0.71, 0.1, 0.15},
         .options = colours,
         .spoken_options = colours_said,
         .spoken = "colore della parabola",
         .family = CurveFamily::parabola,
         .handler = &PlotWindow::colorfunc,
         .control = &PlotWindow::radio_button},
        {.caption = " Ambient ",
         .rect = {0.88, 0.88, 0.1, 0.1},
         .options = {"White", "Dark"},
         .spoken_options = {"bianco", "scuro"},
         .spoken = "sfondo",
         .family = CurveFamily::none,
         .handler = &PlotWindow::colorfunc2,
         .control = &PlotWindow::bg_button},
        // A thousandth above its edge, where it has always stood.
        {.caption = " To1 ",
         .rect = {0.88, 0.54, 0.1, 0.15},
         .options = colours,
         .spoken_options = colours_said,
         .spoken = "colore della tangente in Xo1",
         .family = CurveFamily::to1,
         .handler = &PlotWindow::color_t1,
         .control = &PlotWindow::t1_button,
         .caption_lift = 0.001},
        {.caption = " To2 ",
         .rect = {0.88, 0.37, 0.1, 0.15},
         .options = colours,
         .spoken_options = colours_said,
         .spoken = "colore della tangente in Xo2",
         .family = CurveFamily::to2,
         .handler = &PlotWindow::color_t2,
         .control = &PlotWindow::t2_button},
        {.caption = " Tp1 ",
         .rect = {0.88, 0.2, 0.1, 0.15},
         .options = colours,
         .spoken_options = colours_said,
         .spoken = "colore delle tangenti da P1",
         .family = CurveFamily::tp1,
         .handler = &PlotWindow::color_tp1,
         .control = &PlotWindow::tp1_button},
        {.caption = " Tp2 ",
         .rect = {0.88, 0.03, 0.1, 0.15},
         .options = colours,
         .spoken_options = colours_said,
         .spoken = "colore delle tangenti da P2",
         .family = CurveFamily::tp2,
         .handler = &PlotWindow::color_tp2,
         .control = &PlotWindow::tp2_button},
    };
    return rows;
}

// A horizontal slider's caption is centred in the room left of it, two thirds of the way up its
// band; a vertical one's just above its top, a hundredth in from its left edge.
CaptionPlace caption_place(const SliderRow& row)
{
    const Rect& r = row.rect;
    if (row.orientation == Qt::Horizontal)
        return {thousandths(r.left / 2), from_top(r.bottom + r.height * 2 / 3)};
    return {thousandths(r.left + 0.01), from_top(top(r) + 0.03)};
}

// A group's caption is centred on the group's top edge.
CaptionPlace caption_place(const GroupRow& row)
{
    const Rect& r = row.rect;
    return {thousandths(r.left + r.width / 2), from_top(top(r) + row.caption_lift)};
}

std::vector<const SliderRow*> reading_order(const std::vector<SliderRow>& rows)
{
    return sorted(rows, reading_key);
}

std::vector<const GroupRow*> reading_order(const std::vector<GroupRow>& rows)
{
    return sorted(rows, [](const GroupRow& row) { return -top(row.rect); });
}

} // namespace orvik
