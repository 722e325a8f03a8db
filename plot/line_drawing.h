#pragma once
#include <QString>
#include <vector>

#include "analysis/line_problems.h"
#include "analysis/parabola_problems.h"

namespace orvik {

class Area;
class Text;

// A line studied against its parabola, drawn on the plot window: the line y = mx + q with the
// points where it meets the parabola as rings labelled P and Q, or T where it touches; for a
// secant the parabolic segment between P and Q shaded. For a slope, the tangent and its point T.
// In the colour of what a problem gives, solid, so it is told apart from the dashed given lines.
class LineDrawing {
public:
    static constexpr double fill_opacity = 0.25;

    // The givens hold a, b, c and either m and q or mt; adds the labels to the area.
    LineDrawing(Area* area, const ProblemGivens& givens);

    void draw();
    const std::vector<Text*>& labels() const { return texts; }
    // For a screen reader: the line, its position, its points and the segment's area.
    const QString& reading() const { return said; }

private:
    struct Point {
        double x, y;
    };

    Area* area;
    mpq_class a, b, c;
    double m = 0, q = 0;
    std::vector<Point> points;
    bool shaded = false; // a secant's segment, between the first and the last point
    Text* line_label = nullptr;
    std::vector<Text*> texts;
    QString said;
};

} // namespace orvik
