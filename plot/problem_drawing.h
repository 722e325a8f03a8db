#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "analysis/parabola_problems.h"

namespace orvik {

class Area;
class LineDrawing;
class Text;

// A small ring around the point, some pixels across at any view, in the colour of what a problem
// gives unless another is named.
void draw_ring(Area* area, double x, double y, const QString& colour = "#b35900", double width_pt = 2);

// The names of the points a problem is given, in the order of its fields: "A", "B", "C"; "V", "P" …
std::vector<const char*> given_point_names(ProblemKind kind);

// What a problem was given, drawn on the plot window of the parabola it found: its points as small
// rings, its directrix and axis as dashed lines, each labelled (A, B, C, V, P, F, "direttrice",
// "asse"). One colour, thinner dashes than the derivative's, unlike every tangent.
class ProblemDrawing {
public:
    static constexpr const char* colour = "#b35900";
    static constexpr double width_pt = 1.25;

    // Adds the labels to the area; the curves come with each draw.
    ProblemDrawing(Area* area, const ProblemGivens& givens);
    ~ProblemDrawing();

    // The rings and lines for the area's current view, its labels moved along; after the area's
    // curves were removed for a new view.
    void draw();
    // The labels shown again after the keys that hide the markers of the area.
    void show_labels();

    const std::vector<Text*>& labels() const { return texts; }
    // What is drawn, for a screen reader: "Given: A(0 ; 1), B(3 ; 2), C(-3 ; 6), drawn as rings."
    const QString& reading() const { return said; }

private:
    struct Point {
        double x, y;
        Text* label;
    };
    struct Line {
        bool vertical; // the axis x = at; else the directrix y = at
        double at;
        Text* label;
    };

    Area* area;
    std::vector<Point> points;
    std::vector<Line> lines;
    std::vector<Text*> texts;
    QString said;
    std::unique_ptr<LineDrawing> line; // a line studied against a given parabola
};

} // namespace orvik
