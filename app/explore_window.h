#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

#include "analysis/coefficient_set.h"
#include "figure/figure_event.h"
#include "plot/window_notice.h"
#include "plot/sound_player.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvik {

class Area;
class ControlRing;
class Curve;
class Figure;
class FigureReading;
class PlotWindow;
class Slider;
class Text;

// The window "Orvik - esplora": the parabola of three sliders a, b and c, redrawn at every move with
// its vertex, focus, axis and directrix and the title's first line, exact for the decimals the
// sliders show. "t" traces the vertex while a or b moves, "g" leaves a faint copy of the parabola,
// "c" clears both; Space sweeps the slider the keyboard is on to and fro; "h" plays the parabola's
// sound; "OK" opens an ordinary plot window for the values. Like every window it is a child of its
// `root` and goes when that window is closed.
class ExploreWindow : public QObject {
public:
    // Shows a new explore window started from the values' a, b and c, each brought into the sliders'
    // range.
    static ExploreWindow* open(const CoefficientSet& start);

    static constexpr double lowest = -10, highest = 10; // every slider's range
    static constexpr double sweep_ms = 4000;            // Space: one way across the range

    QWidget* window() const { return root; }
    Figure* figure() const { return fig; }
    Area* plot_area() const { return ax; }
    Slider* slider(char coefficient) const; // 'a', 'b' or 'c'
    QLineEdit* field(char coefficient) const;
    QPushButton* ok_button() const { return ok; }
    FigureReading* figure_reading() const { return reading; }
    // The values the sliders show, with their decimal texts.
    CoefficientSet values() const;
    QString title() const;

    // What the main area draws besides the parabola, for whoever reads the figure back.
    Curve* parabola() const { return parabola_curve; } // nullptr while a is 0
    const std::vector<Curve*>& ghosts() const { return ghost_curves; }
    bool tracing() const { return trace_on; }
    // The vertices the trace went through, each run of moves of a or b apart.
    const std::vector<std::vector<QPointF>>& trace() const { return trace_runs; }
    std::vector<Text*> labels() const { return marks; }

    // "OK": a plot window for the current values; while a is 0 none, and a notice over the window says why.
    PlotWindow* open_plot();
    // Space: the slider moved to and fro, or stopped.
    void toggle_animation();
    bool animating() const { return animated != nullptr; }
    Slider* animated_slider() const { return animated; }
    // One step of the sweep, `elapsed_ms` after the last.
    void advance_animation(double elapsed_ms);

    // The figure's images of a sweep of one slider from `from` to `to` in `frames` even steps (at
    // least 2), the others as they are; the slider is left at `to`.
    std::vector<QImage> sweep_images(char coefficient, double from, double to, int frames);

protected:
    // Cleans a field on every key release, as the entry window's are.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ExploreWindow(const CoefficientSet& start);
    ~ExploreWindow() override;

    // building (explore_window.cpp)
    void build_window();
    void build_area();
    void build_sliders(const CoefficientSet& start);
    void build_fields();
    void build_reading();
    void connect_handlers();

    // the picture (explore_drawing.cpp)
    void moved(char coefficient);
    void draw();
    void clear_drawing();
    void draw_parabola(const CoefficientSet& values);
    void draw_marks(const CoefficientSet& values);
    void extend_trace(char coefficient, const CoefficientSet& values);
    void draw_trace();
    void leave_ghost();
    void clear_traces();

    // keys and fields (explore_keys.cpp)
    void on_key(const FigureEvent& event);
    void field_typed(char coefficient);
    void show_in_field(char coefficient);
    void hear();
    void tick();
    Slider* keyboard_slider() const;

    QWidget* root;
    WindowNotice save_notice;
    SoundPlayer sound_player{save_notice};
    Figure* fig = nullptr;
    Area* ax = nullptr;
    std::array<Slider*, 3> sliders{};
    std::array<QLineEdit*, 3> fields{};
    QPushButton* ok = nullptr;
    QLabel* help = nullptr;
    FigureReading* reading = nullptr;
    ControlRing* ring = nullptr;

    // Drawn anew at every move: the parabola, its axis and directrix, the vertex and focus marks, the
    // labels. Ghosts and the trace stay until "c".
    Curve* parabola_curve = nullptr;
    std::vector<Curve*> drawn;
    std::vector<Text*> marks;
    std::vector<Curve*> ghost_curves;
    bool trace_on = false;
    std::vector<std::vector<QPointF>> trace_runs;
    std::vector<Curve*> trace_curves;

    // Space: the slider in motion, which way it goes, and the clock of the last step.
    Slider* animated = nullptr;
    double direction = 1;
    QTimer animation_timer;
    QElapsedTimer animation_clock;
};

// The explore window opens from every plot window's F3; called once as the program starts.
void answer_explore_requests();

} // namespace orvik
