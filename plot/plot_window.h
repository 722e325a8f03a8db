#pragma once
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/coefficient_set.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "plot/area.h"
#include "plot/figure.h"

class QLabel;
class QWidget;

namespace orvik {

class Slider;
class RadioGroup;

// One plot window: the figure of one parabola with its tangent lines, the control panel and the
// handlers that react to it. It lives until its window is closed; closing deletes the window and
// this object with it. Plot windows share nothing but the image folder and the console.
class PlotWindow {
public:
    // Opens a new plot window for the values; nullptr (and no window) when the analysis refuses them.
    static PlotWindow* open(const CoefficientSet& values);
    static int live_count();   // plot windows currently open

    PlotWindow(const PlotWindow&) = delete;
    PlotWindow& operator=(const PlotWindow&) = delete;

    QWidget* window() const { return root; }

private:
    friend struct PlotWindowProbe;   // read-only view for tests

    PlotWindow(const ParabolaAnalysis& analysis, const FormulaTexts& texts, const std::string& derivative);
    ~PlotWindow();

    // opening
    void build_window();
    void draw_initial_curves();
    void draw_arrowheads(const QString& colour);
    void build_panel();
    void build_sliders();
    void build_slider_captions();
    void build_radio_groups();
    void build_help_lines();
    void connect_handlers();

    // handlers, in the order they are connected
    void der_on(const FigureEvent& event);
    void on_press(const FigureEvent& event);
    void saveimg(const FigureEvent& event);
    void onkey(const FigureEvent& event);
    void remove_k(const FigureEvent& event);
    void remove_key(const FigureEvent& event);
    void on_move(const FigureEvent& event);
    void update(double value);
    void colorfunc2(const QString& label);
    void colorfunc(const QString& colour);
    void color_t1(const QString& colour);
    void color_t2(const QString& colour);
    void color_tp1(const QString& colour);
    void color_tp2(const QString& colour);

    // drawing helpers
    using LineFunction = double (ParabolaAnalysis::*)(double) const;
    std::vector<double> line_values(const std::vector<double>& xs, LineFunction line) const;
    void draw_line(const std::vector<double>& xs, LineFunction line, const QString& colour);
    void draw_tangents(const std::vector<double>& xs);
    void draw_white_then(std::initializer_list<LineFunction> lines, const QString& colour);

    // Widths in points: the parabola and the derivative take the figure's usual width, tangents 1.
    static constexpr double curve_width = 1.5;
    static constexpr double tangent_width = 1;

    QWidget* root = nullptr;
    Figure* fig = nullptr;
    Area* ax = nullptr;

    ParabolaAnalysis analysis;
    FormulaTexts texts;
    std::string derivative;

    QString col = "blue", col_t1 = "green", col_t2 = "red", col_p = "#f0f", col_p2 = "#0af";
    double xl = -4, xr = 6;
    int tr = 0, trtr = 0;
    Text* txt = nullptr;
    Curve* derder = nullptr;
    std::vector<double> x, y2, y9;

    Slider* x_slider = nullptr;
    Slider* y_slider = nullptr;
    Slider* xce_slider = nullptr;
    Slider* yce_slider = nullptr;
    RadioGroup* radio_button = nullptr;
    RadioGroup* bg_button = nullptr;
    RadioGroup* t1_button = nullptr;
    RadioGroup* t2_button = nullptr;
    RadioGroup* tp1_button = nullptr;
    RadioGroup* tp2_button = nullptr;
};

} // namespace orvik
