#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "analysis/parabola_analysis.h"

namespace orvik {

class Figure;
class PlotWindow;

// A point the figure on paper marks and names: "V", "F", "P1", "T1", "A" …
struct NamedPoint {
    QString name;
    double x, y;
};

// The points of the exercise: the vertex and the focus, the given points P1 and P2, the points of
// tangency of every tangent drawn, the roots (A, B) and the y-intercept (C).
std::vector<NamedPoint> exercise_points(const ParabolaAnalysis& p);

// What the figure on paper shows: the view holding every point (and the directrix) with a margin
// of an eighth of its size on each side, and a grid step of 1, 2 or 5 times a power of ten that
// divides its wider side into 4 to 10 steps.
struct PaperView {
    double xl, xr, yb, yt;
    double step;
};
PaperView paper_view(const ParabolaAnalysis& p);

// The grid step for a side of `span`.
double readable_step(double span);

// The figure of the exercise made for paper, as the solution page shows it: its plotting area alone,
// in the paper view, the parabola and each tangent in black in a line style of its own and named,
// the axis of symmetry ("asse") and the directrix ("d") in grey, the exercise's points marked and
// named. No title: the sheet below states every result. The figure is never shown on a screen.
std::unique_ptr<Figure> paper_figure(const ParabolaAnalysis& p);

} // namespace orvik
