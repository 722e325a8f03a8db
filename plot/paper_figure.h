#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "analysis/parabola_analysis.h"
#include "analysis/parabola_problems.h"

namespace orvik {

class Figure;
class PlotWindow;

// A point the figure on paper marks and names: "V", "F", "P1", "T1", "A" …
struct NamedPoint {
    QString name;
    double x, y;
};

// The points of the exercise: the points a problem that found the parabola was given, under their
// own names, then the vertex and the focus, the given points P1 and P2, the points of tangency of
// every tangent drawn, the roots (A, B) and the y-intercept (C). Points at one place share a mark:
// "V, T4"; a name stands once at a place.
std::vector<NamedPoint> exercise_points(const ParabolaAnalysis& p, const ProblemGivens* givens = nullptr);

// What the figure on paper shows: the view holding every point (and the directrix) with a margin
// of an eighth of its size on each side, and on each axis a grid step of 1, 2 or 5 times a power of
// ten that divides the view's side along it into 3 to 8 steps.
struct PaperView {
    double xl, xr, yb, yt;
    double x_step, y_step;
};
PaperView paper_view(const ParabolaAnalysis& p, const ProblemGivens* givens = nullptr);

// The grid step for a side of `span`.
double readable_step(double span);

// The figure of the exercise made for paper, as the solution page shows it: its plotting area alone,
// in the paper view, the parabola and each tangent in black in a line style of its own and named,
// the axis of symmetry ("asse") and the directrix ("d") in grey, the exercise's points marked and
// named. No title: the sheet below states every result. The figure is never shown on a screen.
std::unique_ptr<Figure> paper_figure(const ParabolaAnalysis& p, const ProblemGivens* givens = nullptr);

} // namespace orvik
