/*
 * Builds the explore window and wires its controls, while drawing, key handling and animation
 * steps go on in the class's other methods. The constructor runs the build steps in a fixed order,
 * since each uses what earlier ones left: the figure, then the area and sliders on it, then the
 * fields below, then the spoken description over the sliders. Afterwards a slider's change, a
 * finished field, a key or a timer tick enters through one handler each. The sliders hold the
 * current coefficients, and values() reads them for a plot window.
 */
#include "app/explore_window.h"

#include "analysis/explore_texts.h"
#include "app/field_text.h"
#include "app/float_entry.h"
#include "app/grid_cells.h"
#include "desktop/application_icon.h"
#include "desktop/screen_fit.h"
#include "figure/area.h"
#include "figure/control_ring.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "desktop/label_placer.h"
#include "figure/slider.h"
#include "plot/explore_request.h"
#include "plot/plot_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace orvik {

namespace {

// Index 0, 1 and 2 mean a, b and c in these three arrays and in the members sliders and fields;
// index_of must keep the same order.
constexpr char names[] = {'a', 'b', 'c'};
const char* const slider_colours[] = {"#a00", "#00a", "#070"};
const char* const field_descriptions[] = {"coefficiente di x\u00b2", "coefficiente di x", "termine noto"};

int index_of(char coefficient)
{
    // Any character other than 'a' or 'b' gives 2, so a wrong name silently means c.
    return coefficient == 'a' ? 0 : coefficient == 'b' ? 1 : 2;
}

// A start beyond the range begins at its end; one that is not a number at the middle.
double in_range(double value)
{
    // Tested before the clamp, which would hand NaN back unchanged because its comparisons are all
    // false. An infinity needs no such case: it clamps to 10 or -10.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, ExploreWindow::lowest, ExploreWindow::highest);
}

// Used twice, as the line under the fields and at the end of the figure's spoken description, so
// an edit here changes both.
const char* const keys_help = "[t] traccia del vertice   [g] copia della parabola   [c] cancella   "
                              "[Spazio] anima   [h] suono   [Tab] cursore   [Ctrl+Tab] campi";

} // namespace

// The caller gets a pointer it must not delete: it stays valid until the window is closed.
ExploreWindow* ExploreWindow::open(const CoefficientSet& start)
{
    auto* window = new ExploreWindow(start);
    window->root->show();
    window->root->activateWindow();
    // Keys go to the figure from the start, not to the first coefficient field.
    window->fig->setFocus();
    return window;
}

ExploreWindow::ExploreWindow(const CoefficientSet& start) : root(new QWidget), save_notice(root)
{
    build_window();
    build_area();
    build_sliders(start);
    build_fields();
    build_reading();
    // Connected once the sliders hold their starting values, so building them calls no handler;
    // the first picture and field texts therefore come from the explicit calls below.
    connect_handlers();
    draw();
    for (char name : names)
        show_in_field(name);
}

ExploreWindow::~ExploreWindow() = default;

void ExploreWindow::build_window()
{
    // As a child of root this object is deleted with it, and WA_DeleteOnClose deletes root when
    // the window closes.
    setParent(root);
    root->setAttribute(Qt::WA_DeleteOnClose);
    root->setWindowTitle("Orvik - esplora");
    root->setWindowIcon(application_icon());
    open_inside_screen(root, QRect(300, 30, 700, 760), Shrink::keep_proportions);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 6);
    fig = new Figure(root);
    // The stretch of 1 gives the figure the spare height; the rows added later have none.
    column->addWidget(fig, 1);
}

void ExploreWindow::build_area()
{
    // The area begins at 0.3 of the figure's height, clear of the top slider, which ends at 0.17 +
    // 0.035 = 0.205.
    ax = fig->add_area(Rect{0.1, 0.3, 0.85, 0.6});
    ax->set_unit_ticks();
    ax->set_view(lowest, highest, lowest, highest);
    ax->set_grid_dotted();
    ax->set_axis_lines_at_zero();
}

void ExploreWindow::build_sliders(const CoefficientSet& start)
{
    const double starts[] = {in_range(start.a), in_range(start.b), in_range(start.c)};
    for (int i = 0; i < 3; ++i) {
        // Each slider sits 0.055 below the last: bottoms at 0.17, 0.115 and 0.06.
        const Rect place{0.15, 0.17 - 0.055 * i, 0.65, 0.035};
        sliders[i] = new Slider(fig, place, Qt::Horizontal, lowest, highest, starts[i], slider_colours[i]);
        // The spoken description in build_reading names these steps as 0,1 and 0,5, so they change
        // together.
        sliders[i]->set_steps(0.1, 0.5);
        auto* caption = new QLabel(QString(names[i]) + " =", fig);
        colour_label(caption, slider_colours[i], "white", 11);
        // Slider places count up from the bottom and label places down from the top, hence the 1
        // minus. For a, the slider's middle is 0.17 + 0.0175 = 0.1875, so the caption goes at
        // 0.8125.
        place_label(caption, fig, 0.1, 1 - (place.bottom + place.height / 2));
        caption->show();
    }
}

void ExploreWindow::build_fields()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    for (int i = 0; i < 3; ++i) {
        auto* field = new QLineEdit(root);
        field->setAccessibleName(QString("coefficiente ") + names[i]);
        field->setAccessibleDescription(field_descriptions[i]);
        field->setFont(arial(12));
        field->setFixedWidth(90);
        draw_clear_border(field);
        field->installEventFilter(this);
        QLabel* caption = make_label(root, QString(names[i]) + ":", arial(12), slider_colours[i]);
        caption->setBuddy(field);
        row->addWidget(caption);
        row->addWidget(field);
        row->addSpacing(12);
        fields[i] = field;
    }
    row->addStretch();
    ok = new QPushButton("OK", root);
    ok->setFont(courier_bold(16));
    ok->setAutoDefault(false);
    ok->setAccessibleDescription("apre il grafico della parabola con questi coefficienti");
    row->addWidget(ok);
    // The cast is unchecked and relies on build_window having given root a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(root->layout());
    column->addLayout(row);
    help = make_label(root, keys_help, arial(9), "#006");
    // On two lines in a narrow window rather than widening it.
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignHCenter);
    column->addWidget(help);
}

void ExploreWindow::build_reading()
{
    reading = new FigureReading(fig);
    reading->describe(
        "Esplora la parabola",
        "Tre cursori per i coefficienti a, b e c; Tab passa da un cursore all'altro, le frecce lo "
        "muovono di 0,1, Pagina su e Pagina gi\u00f9 di 0,5; Ctrl+Tab porta ai campi dei valori e a OK. " +
            QString(keys_help));
    for (int i = 0; i < 3; ++i) {
        reading->add(sliders[i], QString("coefficiente ") + names[i]);
        // The value goes through slider_text first, so the voice reads its decimal text and not
        // the raw double.
        sliders[i]->set_spoken_value([](double v) { return QString::fromStdString(spoken_decimal(slider_text(v))); });
    }
    // Made after the loop, because it takes the controls that the loop added to the reading.
    ring = new ControlRing(fig, reading->controls());
    save_notice.announce_with(reading);
}

// The fields are read on Return and when the focus leaves them; they are cleaned on every key release
// as the entry window's are.
void ExploreWindow::connect_handlers()
{
    for (int i = 0; i < 3; ++i) {
        // A copy for the lambdas to capture by value, as they run long after the loop has ended.
        const char name = names[i];
        QObject::connect(sliders[i], &Slider::changed, this, [this, name] { moved(name); });
        QObject::connect(fields[i], &QLineEdit::editingFinished, this, [this, name] { field_typed(name); });
    }
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { on_key(e); });
    QObject::connect(ok, &QPushButton::clicked, this, [this] { open_plot(); });
    QObject::connect(&animation_timer, &QTimer::timeout, this, [this] { tick(); });
}

Slider* ExploreWindow::slider(char coefficient) const
{
    return sliders[index_of(coefficient)];
}

QLineEdit* ExploreWindow::field(char coefficient) const
{
    return fields[index_of(coefficient)];
}

CoefficientSet ExploreWindow::values() const
{
    return explored_values(sliders[0]->value(), sliders[1]->value(), sliders[2]->value());
}

QString ExploreWindow::title() const
{
    return ax->title();
}

PlotWindow* ExploreWindow::open_plot()
{
    PlotWindow* plot = PlotWindow::open(values());
    if (!plot)
        save_notice.say("a = 0: non \u00e8 una parabola");
    return plot;
}

void answer_explore_requests()
{
    answer_explore_requests_with([](const CoefficientSet& values) { ExploreWindow::open(values); });
}

} // namespace orvik
