#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/coefficient_set.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "analysis/parabola_problems.h"
#include "sound/stereo_sound.h"
#include "figure/figure_event.h"
#include "plot/figure_output.h"
#include "plot/window_notice.h"
#include "plot/showing.h"
#include "plot/sound_player.h"
#include "plot/view_chooser.h"

class QLabel;

namespace orvik {

class Area;
class Curve;
class Figure;
class FigureReading;
class NotablePoints;
class ProblemDrawing;
class HoverCursor;
class KeyPoint;
class RadioGroup;
class Slider;
class Text;
struct GroupRow;
struct SliderRow;

// The families of curves the panel's radio groups colour, each in a colour of its own.
enum class CurveFamily { none, parabola, to1, to2, tp1, tp2 };

// One plot window: the figure of one parabola with its tangent lines, the control panel and the
// handlers that react to it. It is a child of its window, `root`, and goes when the window is
// closed; deleting `root` is the one way to free it. Plot windows share nothing but the image folder
// and the console.
class PlotWindow : public QObject {
public:
    // Opens a new plot window for the values; nullptr (and no window) when the analysis refuses them.
    static PlotWindow* open(const CoefficientSet& values, Showing showing = Showing::on_screen);
    // The same for the parabola a problem found, whose givens the window draws and whose worked
    // solution begins with the problem; `others` holds Xo1 … Yp2 as they were given.
    static PlotWindow* open(const ProblemSolution& found, const CoefficientSet& others = {},
                            Showing showing = Showing::on_screen);

    QWidget* window() const { return root; }
    // An unshown window laid out at `size`, its controls fitted, as on the screen at that size, but
    // neither mapped nor painted: a file's figure is drawn once, when it is written.
    void lay_out_unshown(const QSize& size);
    Figure* figure() const { return fig; }
    // What the window was opened from, for the outputs that explain or reproduce its figure.
    const ParabolaAnalysis& parabola() const { return analysis; }
    const FormulaTexts& formula_texts() const { return texts; }
    const std::string& derivative_text() const { return derivative; }
    // The problem the parabola was found by, if any.
    const std::optional<ProblemSolution>& problem() const { return found_by; }

    // A view chosen ahead (the command line), set through the window's own controls as clicks would.
    void choose_view(const ViewChoice& choice) { view_chooser->choose(choice); }

    // The notable points, as "p" shows and hides them; off when the window opens.
    void show_notable_points(bool on);
    bool notable_points_shown() const;
    const NotablePoints& notable_points() const { return *notable; }

    // The audio trace of the figure: the parabola heard across the view the sliders set, as "h" plays it.
    StereoSound sound() const;

private:
    friend struct PlotWindowProbe;   // read-only view for tests

    PlotWindow(const ParabolaAnalysis& analysis, const FormulaTexts& texts, const std::string& derivative,
               std::optional<ProblemSolution> found_by, Showing showing);
    static PlotWindow* open_for(const CoefficientSet& values, std::optional<ProblemSolution> found_by,
                                Showing showing);
    ~PlotWindow() override;

    // opening
    void build_window();
    void show_on_screen();
    void draw_initial_curves();
    void draw_arrowheads(const QString& colour);
    void build_panel(Showing showing);
    // The panel's controls, one row each; see plot/panel_rows.h.
    static const std::vector<SliderRow>& slider_rows();
    static const std::vector<GroupRow>& group_rows();
    void build_sliders();
    void build_radio_groups();
    void build_texts_over_window(QList<QLabel*>& texts);
    void build_help_lines(QList<QLabel*>& lines);
    void build_panel_access();
    QString equation_reading() const;
    void connect_handlers();

    // handlers, in the order they are connected
    void der_on(const FigureEvent& event);
    void on_press(const FigureEvent& event);
    void saveimg(const FigureEvent& event);
    void onkey(const FigureEvent& event);
    void remove_k(const FigureEvent& event);
    void remove_key(const FigureEvent& event);
    void on_move(const FigureEvent& event);
    void hear(const FigureEvent& event);
    void points_key(const FigureEvent& event);
    void point_note(const FigureEvent& event);
    void tell_keys(const FigureEvent& event);
    void tell_key_point(bool arrived);
    void tell_cursor(const FigureEvent& event, const HoverCursor& cursor);
    void update(double value);
    void colorfunc2(const QString& label);
    // The radio groups' handlers of the curve families, each recolouring its own.
    void colorfunc(const QString& colour);
    void color_t1(const QString& colour);
    void color_t2(const QString& colour);
    void color_tp1(const QString& colour);
    void color_tp2(const QString& colour);
    void recolour(CurveFamily family, const QString& colour);

    // drawing helpers
    using LineFunction = double (ParabolaAnalysis::*)(double) const;
    std::vector<double> line_values(const std::vector<double>& xs, LineFunction line) const;
    // The line as a function of x alone, for a curve to be read between its samples.
    std::function<double(double)> line_function(LineFunction line) const;
    void draw_line(const std::vector<double>& xs, LineFunction line, const QString& colour);
    void draw_tangents(const std::vector<double>& xs);
    void draw_white_then(const std::vector<LineFunction>& lines, const QString& colour);
    void draw_parabola_white_then();
    using ColourField = QString PlotWindow::*;
    // Where the family's colour is kept.
    static ColourField colour_field(CurveFamily family);
    // A family of tangent lines: the field of its colour, whether these values have it, its lines.
    struct TangentFamily {
        CurveFamily family;
        ColourField colour;
        bool (*present)(const ParabolaAnalysis& analysis);
        std::vector<LineFunction> lines;   // in their drawing order
    };
    static const std::vector<TangentFamily>& tangent_families();   // in their drawing order
    static const TangentFamily& tangent_family(CurveFamily family);

    // Widths in points: the parabola and the derivative take the figure's usual width, tangents 1.
    static constexpr double curve_width = 1.5;
    static constexpr double tangent_width = 1;

    QWidget* root = new QWidget;   // the top-level window, and this object's parent: closing it deletes both
    // What the window does beyond its figure: the notice of what failed, Ctrl+S, Ctrl+P and F1, the sound.
    WindowNotice notice{root};
    FigureOutput figure_output{*this, notice};
    SoundPlayer sound_player{notice};   // the figure's sound, while "h" has it play
    Figure* fig = nullptr;     // fills root; every area, curve and text of the window is drawn on it
    Area* ax = nullptr;        // the main plotting area: parabola, tangents, derivative, markers

    // What the window was opened from; never changes.
    ParabolaAnalysis analysis;
    FormulaTexts texts;
    std::string derivative;    // the derivative's text, as the title shows it after "Dy="
    std::optional<ProblemSolution> found_by;
    std::unique_ptr<ProblemDrawing> problem_drawing;   // for a parabola found by a problem: what it was given
    std::unique_ptr<NotablePoints> notable;             // "p": V, F, axis, directrix, roots, C, tangency points

    // Colours of the curve families: the parabola and the derivative (col), the tangents at Xo1 and
    // Xo2 (col_t1, col_t2), the two tangents through P1 and through P2 (col_p, col_p2). Set by the
    // radio groups' handlers; every later drawing of the family uses them.
    QString col = "blue", col_t1 = "green", col_t2 = "red", col_p = "#f0f", col_p2 = "#0af";
    // The x range of the view: -4 to 6 at opening, then what the sliders say since the last update.
    // The colour handlers draw over it.
    double xl = -4, xr = 6;
    // tr: 1 while "q" has the dashed derivative switched on, 0 otherwise; toggled by der_on and read by
    // update, which draws the derivative again over the new view while it is 1.
    // trtr: 0 until the first slider change, 1 from then on; set by update. "q", "v" and "e" act only
    // once it is 1.
    int tr = 0, trtr = 0;
    Text* txt = nullptr;       // the marker placed last by "a", the only one "d" may delete; cleared by "d"
    Curve* derder = nullptr;   // the dashed derivative curve of "q" while shown; cleared by update and "q"
    // The samples of the opening view (x from -4 to 6): abscissas, parabola and its numerical derivative.
    std::vector<double> x, y2, y9;

    // The control panel, drawn in areas of the figure; update reads the four sliders' values.
    Slider* x_slider = nullptr;      // "X Range": left end of the x range
    Slider* y_slider = nullptr;      // "Y Range": bottom of the y range
    Slider* xce_slider = nullptr;    // "X Exp/Comp": width of the x range in tens of units
    Slider* yce_slider = nullptr;    // "Y Exp Comp": height of the y range in tens of units
    RadioGroup* radio_button = nullptr;   // "Graph": colorfunc
    RadioGroup* bg_button = nullptr;      // "Ambient": colorfunc2
    RadioGroup* t1_button = nullptr;      // "To1": color_t1
    RadioGroup* t2_button = nullptr;      // "To2": color_t2
    RadioGroup* tp1_button = nullptr;     // "Tp1": color_tp1
    RadioGroup* tp2_button = nullptr;     // "Tp2": color_tp2
    std::optional<ViewChooser> view_chooser;   // made with the panel whose controls it moves
    // What a screen reader is told of the figure; markers, clicked coordinates and saves are announced,
    // the coordinates under a moving pointer are not. Only a window on the screen has them.
    FigureReading* reading = nullptr;
    KeyPoint* key_point = nullptr;   // the last stop of Tab: the point the arrows move over ax, where "a" puts a marker
};

} // namespace orvik
