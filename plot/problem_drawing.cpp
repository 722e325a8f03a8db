/*
 * Turns the givens of a problem into curves and labels on a plot area, with a sentence that reads
 * them out. The constructor makes the labels and the sentence once; draw then plots rings and
 * dashed lines sized from the area's current view, so it has to run again whenever that view
 * changes. For a problem whose parabola is itself given, a LineDrawing does the work and the point
 * and line lists stay empty. Either way the labels end up in one list, which show_labels goes
 * through.
 */
#include "plot/problem_drawing.h"

#include <QStringList>
#include <cmath>

#include "analysis/exact_number.h"
#include "figure/area.h"
#include "plot/line_drawing.h"

namespace orvik {

namespace {

// A ring's radius as a share of the view's width and height: round on a square view, some pixels
// across at any size.
constexpr double ring_share = 0.011;
// The first and last samples are the same point, so 25 samples make a closed ring of 24 sides.
constexpr int ring_samples = 25;
// A line's label stands this share of the view in from the view's edge.
constexpr double label_inset = 0.03;

// The alignment says which part of the text sits on the coordinates: left and bottom put it up and
// to the right of them, and the padding keeps it off the ring or line.
Text* label_at(Area* area, double x, double y, const char* text, Qt::Alignment alignment)
{
    Text* label = area->add_text(x, y, text, TextStyle{ProblemDrawing::colour, 10, false});
    label->setPositionAlignment(alignment);
    label->setPadding(QMargins(4, 0, 4, 2));
    return label;
}

// For placing curves and labels only; the texts are written from the exact value.
double nearest(const ProblemGivens& givens, const std::string& name)
{
    return nearest_double(givens[name]);
}

// A value as it was typed: a decimal, written out whole.
QString written(const ProblemGivens& givens, const std::string& name)
{
    // A value with no exact decimal text falls back to its rounded one.
    const mpq_class& value = givens[name];
    return QString::fromStdString(exact_decimal_text(value).value_or(rounded_text(value)));
}

// Coordinates are looked up by point name plus axis, so "A" reads the givens "Ax" and "Ay". A
// single point takes the singular ending.
QString reading_of(const ProblemGivens& givens, const std::vector<const char*>& names)
{
    QStringList points;
    for (const char* name : names) {
        const std::string n(name);
        points << QString(name) + "(" + written(givens, n + "x") + "; " + written(givens, n + "y") + ")";
    }
    QString text = "Dati del problema: " + points.join(", ") +
                   (points.size() == 1 ? ", segnato da un cerchietto" : ", segnati da cerchietti");
    if (givens.kind == ProblemKind::focus_directrix || givens.kind == ProblemKind::vertex_directrix)
        text += "; la direttrice y = " + written(givens, "k") + ", tratteggiata";
    if (givens.kind == ProblemKind::axis_two_points)
        text += "; l'asse x = " + written(givens, "h") + ", tratteggiato";
    return text + ".";
}

} // namespace

std::vector<const char*> given_point_names(ProblemKind kind)
{
    switch (kind) {
        case ProblemKind::three_points: return {"A", "B", "C"};
        case ProblemKind::vertex_point: return {"V", "P"};
        case ProblemKind::focus_directrix: return {"F"};
        case ProblemKind::vertex_focus: return {"V", "F"};
        case ProblemKind::vertex_directrix: return {"V"};
        case ProblemKind::axis_two_points: return {"A", "B"};
        case ProblemKind::line_parabola:
        case ProblemKind::slope_tangent: return {}; // the parabola is given; the line draws its own points
    }
    // A kind without a case above ends here, with no points to ring.
    return {};
}

// The radii are taken separately from the view's width and height: a view 10 wide and 20 high
// gives 0.11 and 0.22 in its units.
void draw_ring(Area* area, double x, double y, const QString& colour, double width_pt)
{
    const double rx = ring_share * (area->view_right() - area->view_left());
    const double ry = ring_share * (area->view_top() - area->view_bottom());
    std::vector<double> xs, ys;
    for (int i = 0; i < ring_samples; ++i) {
        const double angle = 2 * M_PI * i / (ring_samples - 1);
        xs.push_back(x + rx * std::cos(angle));
        ys.push_back(y + ry * std::sin(angle));
    }
    area->plot(xs, ys, CurveStyle{colour, width_pt});
}

// Defined here, where LineDrawing is a complete type, as its unique_ptr needs; the header only
// declares it.
ProblemDrawing::~ProblemDrawing() = default;

ProblemDrawing::ProblemDrawing(Area* area_, const ProblemGivens& givens) : area(area_)
{
    if (gives_the_parabola(givens.kind)) {
        line = std::make_unique<LineDrawing>(area, givens);
        texts = line->labels();
        said = line->reading();
        return;
    }
    said = reading_of(givens, given_point_names(givens.kind));
    for (const char* name : given_point_names(givens.kind)) {
        const std::string n(name);
        const double x = nearest(givens, n + "x"), y = nearest(givens, n + "y");
        points.push_back({x, y, label_at(area, x, y, name, Qt::AlignLeft | Qt::AlignBottom)});
    }
    // The line labels start at 0, 0 as a placeholder; draw moves them to their line.
    if (givens.kind == ProblemKind::focus_directrix || givens.kind == ProblemKind::vertex_directrix)
        lines.push_back(
            {false, nearest(givens, "k"), label_at(area, 0, 0, "direttrice", Qt::AlignLeft | Qt::AlignBottom)});
    if (givens.kind == ProblemKind::axis_two_points)
        lines.push_back({true, nearest(givens, "h"), label_at(area, 0, 0, "asse", Qt::AlignLeft | Qt::AlignTop)});
    for (const Point& p : points)
        texts.push_back(p.label);
    for (const Line& l : lines)
        texts.push_back(l.label);
}

void ProblemDrawing::draw()
{
    const double xl = area->view_left(), xr = area->view_right();
    const double yb = area->view_bottom(), yt = area->view_top();
    if (line)
        line->draw();
    for (const Point& p : points)
        draw_ring(area, p.x, p.y, colour, width_pt + 0.75);
    // Each label is set in from the edge: on a view from -4 to 6 both ways, the axis label stands
    // at y = 5.7 and the directrix label at x = -3.7.
    for (const Line& l : lines) {
        if (l.vertical) {
            area->plot({l.at, l.at}, {yb, yt}, CurveStyle{colour, width_pt, true});
            l.label->position->setCoords(l.at, yt - label_inset * (yt - yb));
        } else {
            area->plot({xl, xr}, {l.at, l.at}, CurveStyle{colour, width_pt, true});
            l.label->position->setCoords(xl + label_inset * (xr - xl), l.at);
        }
    }
}

void ProblemDrawing::show_labels()
{
    for (Text* label : texts)
        label->setVisible(true);
}

} // namespace orvik
