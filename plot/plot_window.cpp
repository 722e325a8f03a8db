#include "plot/plot_window.h"

#include <QVBoxLayout>
#include <QWidget>
#include <exception>

#include "analysis/coefficient_texts.h"
#include "analysis/title.h"
#include "desktop/application_icon.h"
#include "desktop/screen_fit.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "analysis/sampling.h"
#include "plot/notable_points.h"
#include "plot/problem_drawing.h"
#include "version/version.h"

namespace orvik {

PlotWindow* PlotWindow::open(const CoefficientSet& values, Showing showing)
{
    return open_for(values, std::nullopt, showing);
}

PlotWindow* PlotWindow::open(const ProblemSolution& found, const CoefficientSet& others, Showing showing)
{
    if (!found.found())
        return nullptr;
    return open_for(found_coefficients(found, others), found, showing);
}

PlotWindow* PlotWindow::open_for(const CoefficientSet& values, std::optional<ProblemSolution> found_by,
                                 Showing showing)
{
    const auto analysis = analyse(values);
    if (!analysis)
        return nullptr;
    const FormulaTexts texts = make_texts(analysis->coef, *analysis);
    std::string derivative;
    try {
        derivative = title_derivative(analysis->coef, texts);
    } catch (const std::exception&) {
        return nullptr;   // cannot happen for texts we wrote ourselves; never open half a window
    }
    auto* window = new PlotWindow(*analysis, texts, derivative, std::move(found_by), showing);
    if (showing == Showing::on_screen)
        window->show_on_screen();
    return window;
}

PlotWindow::PlotWindow(const ParabolaAnalysis& analysis_, const FormulaTexts& texts_, const std::string& derivative_,
                       std::optional<ProblemSolution> found_by_, Showing showing)
    : analysis(analysis_), texts(texts_), derivative(derivative_), found_by(std::move(found_by_))
{
    build_window();

    ax = fig->add_area(Rect{0.125, 0.2, 0.725, 0.68});
    ax->set_unit_ticks();
    ax->set_view(xl, xr, -4, 6);

    x = even_sampling(xl, xr, 50);
    y2 = line_values(x, &ParabolaAnalysis::parabola_at);
    y9 = numerical_derivative(x, y2);

    ax->set_grid_dotted();
    draw_initial_curves();
    ax->set_title(QString::fromStdString(make_title(texts, derivative)));

    ax->set_axis_lines_at_zero();
    draw_arrowheads("black");
    build_panel(showing);
    connect_handlers();
}

// Only a window on the screen carries the icon: reading its renderings is a cost a figure written to
// a file would pay for nothing.
void PlotWindow::show_on_screen()
{
    root->setWindowIcon(application_icon());
    root->show();
    // The keys of the window work at once, also on a display without a window manager to hand the
    // focus to a new window; otherwise they would go to the entry window, where Space presses "OK".
    root->activateWindow();
    fig->setFocus();
}

// Shown with the toolkit's "not on the screen": the window gets its size and every control its
// resize, as a shown window does, but no native window, no backing store and no paint; the figure's
// first replot, which the library queues, never runs, since the file's picture is drawn on its own.
void PlotWindow::lay_out_unshown(const QSize& size)
{
    root->setAttribute(Qt::WA_DontShowOnScreen);
    root->resize(size);
    root->show();
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::build_window()
{
    root->setAttribute(Qt::WA_DeleteOnClose);
    root->setWindowTitle(QString("Orvik V %1 - win B").arg(program_version));
    // Where the screen is smaller, as a resize to fit would make it: the figure keeps its proportions.
    open_inside_screen(root, QRect(280, 30, 700, 700), Shrink::keep_proportions);
    // Root's first child, so it goes before the figure and the controls whose signals it answers.
    setParent(root);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    fig = new Figure(root);
    layout->addWidget(fig);
}

void PlotWindow::draw_initial_curves()
{
    if (found_by) {
        problem_drawing = std::make_unique<ProblemDrawing>(ax, found_by->givens);
        problem_drawing->draw();
    }
    draw_tangents(x);
    ax->plot(x, y2, CurveStyle{col, curve_width});
    notable = std::make_unique<NotablePoints>(ax, analysis);
}

// The tangent lines that exist for these values, in their drawing order.
void PlotWindow::draw_tangents(const std::vector<double>& xs)
{
    for (const TangentFamily& family : tangent_families()) {
        if (!family.present(analysis))
            continue;
        for (LineFunction line : family.lines)
            draw_line(xs, line, this->*family.colour);
    }
}

void PlotWindow::draw_arrowheads(const QString& colour)
{
    ax->arrowhead_right(colour);
    ax->arrowhead_up(colour);
}

std::vector<double> PlotWindow::line_values(const std::vector<double>& xs, LineFunction line) const
{
    return values_at(xs, [&](double v) { return (analysis.*line)(v); });
}

// A copy of the values: a curve may outlive the window's state while the window goes.
std::function<double(double)> PlotWindow::line_function(LineFunction line) const
{
    return [values = analysis, line](double x) { return (values.*line)(x); };
}

void PlotWindow::draw_line(const std::vector<double>& xs, LineFunction line, const QString& colour)
{
    ax->plot(xs, line_values(xs, line), CurveStyle{colour, tangent_width})->set_function(line_function(line));
}

} // namespace orvik
