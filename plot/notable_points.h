#pragma once
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/parabola_analysis.h"
#include "analysis/surd.h"

namespace orvik {

class Area;
class Curve;
class Text;

// The points a teacher points at, drawn on the plot window while shown: the vertex V, the focus F,
// the axis and the directrix as lines, the roots A and B, the y-intercept C and the points where
// each tangent of the window touches the parabola, each marked and labelled with its name.
class NotablePoints {
public:
    static constexpr const char* colour = "#7b1fa2";

    NotablePoints(Area* area, const ParabolaAnalysis& analysis);

    bool shown() const { return on; }
    // Labels and curves added for the view, or taken away.
    void show();
    void hide();
    // The curves again for the area's current view, after the area's curves were removed.
    void draw();
    // The labels shown again after the keys that hide the markers of the area.
    void show_labels();

    // "V(1; -4)": the point's name and its exact coordinates, for the one within `reach` pixels of
    // the pixel; nothing when none is.
    std::optional<QString> text_near(QPointF pixel, double reach) const;
    // Every point and line, exact, one after the other: what a screen reader says when they show.
    QString reading() const;

    struct Point {
        QString name;
        Surd x, y;
    };
    struct Line {
        QString name; // "asse", "direttrice"
        bool vertical;
        Surd at;
    };
    const std::vector<Point>& points() const { return point_list; }
    const std::vector<Line>& lines() const { return line_list; }
    const std::vector<Text*>& labels() const { return texts; }

private:
    Area* area;
    std::vector<Point> point_list;
    std::vector<Line> line_list;
    bool no_roots = false;
    bool on = false;
    std::vector<Text*> texts;   // the points' labels, then the lines', while shown
    std::vector<Curve*> curves; // drawn for the current view, while shown
};

// A value exactly, as the worked solution writes it on one line: "1", "-3.75", "1 + √2".
QString exact_text(const Surd& value);

} // namespace orvik
