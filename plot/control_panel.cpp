// The control panel around the main plotting area: sliders and radio groups drawn in the figure,
// caption labels and help lines laid over the window.
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QShortcut>

#include "figure/figure.h"
#include "figure/label_placer.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "plot/panel_fit.h"
#include "plot/plot_window.h"

namespace orvik {

namespace {

QLabel* window_label(QWidget* window, const QString& text, const QString& colour, const QString& background,
                     int size_pt, double relx, double rely)
{
    auto* label = new QLabel(text, window);
    colour_label(label, colour, background, size_pt);
    place_label(label, window, relx, rely);
    label->show();
    return label;
}

void group_caption(QWidget* window, const QString& text, double rely)
{
    QLabel* label = window_label(window, text, "#ff0", "#006", 10, 0.93, rely);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setLineWidth(1);
    label->adjustSize();   // the placer centres it again at its new size
}

const QStringList colours = {"blue", "red", "yellow", "green"};

} // namespace

void PlotWindow::build_panel()
{
    build_sliders();
    build_slider_captions();
    build_radio_groups();
    build_help_lines();
    // The labels so far are the panel's: the captions and the help lines.
    new PanelFit(root, root->findChildren<QLabel*>(Qt::FindDirectChildrenOnly),
                 {x_slider, y_slider, xce_slider, yce_slider},
                 {radio_button, bg_button, t1_button, t2_button, tp1_button, tp2_button});
    view_chooser.emplace(*x_slider, *xce_slider, *y_slider, *yce_slider, *bg_button);
    build_panel_access();
}

void PlotWindow::build_sliders()
{
    x_slider = new Slider(fig, Rect{0.12, 0.14, 0.6, 0.03}, Qt::Horizontal, -30, 30, -4, "#a00");
    y_slider = new Slider(fig, Rect{0.08, 0.3, 0.0225, 0.5}, Qt::Vertical, -30, 30, -4, "#a00");
    xce_slider = new Slider(fig, Rect{0.12, 0.09, 0.6, 0.03}, Qt::Horizontal, 0, 5, 1, "#00a");
    yce_slider = new Slider(fig, Rect{0.025, 0.3, 0.0225, 0.5}, Qt::Vertical, 0, 5, 1, "#00a");
}

void PlotWindow::build_slider_captions()
{
    window_label(root, "X Range", "#a00", "white", 10, 0.06, 0.84);
    window_label(root, "X Exp/Comp", "#00a", "white", 10, 0.06, 0.89);
    window_label(root, "Y\n Range", "#a00", "white", 8, 0.09, 0.17);
    window_label(root, "Y\n Exp\n Comp", "#00a", "white", 8, 0.035, 0.17);
}

void PlotWindow::build_radio_groups()
{
    group_caption(root, " Graph ", 0.14);
    radio_button = new RadioGroup(fig, Rect{0.88, 0.71, 0.1, 0.15}, colours, "#f4f4f4");
    group_caption(root, " Ambient ", 0.02);
    bg_button = new RadioGroup(fig, Rect{0.88, 0.88, 0.1, 0.1}, {"White", "Dark"}, "#f4f4f4");
    group_caption(root, " To1 ", 0.309);
    t1_button = new RadioGroup(fig, Rect{0.88, 0.54, 0.1, 0.15}, colours, "#f4f4f4");
    group_caption(root, " To2 ", 0.48);
    t2_button = new RadioGroup(fig, Rect{0.88, 0.37, 0.1, 0.15}, colours, "#f4f4f4");
    group_caption(root, " Tp1 ", 0.65);
    tp1_button = new RadioGroup(fig, Rect{0.88, 0.2, 0.1, 0.15}, colours, "#f4f4f4");
    group_caption(root, " Tp2 ", 0.82);
    tp2_button = new RadioGroup(fig, Rect{0.88, 0.03, 0.1, 0.15}, colours, "#f4f4f4");
}

void PlotWindow::build_help_lines()
{
    window_label(root,
                 "   [a] Add Marker     [d] Delete Last Marker      [r] Remove All Marker     [v] Cursor On/Off"
                 "     [e] Cursor Move On/Off   ",
                 "#006", "#f4f4f4", 8, 0.42, 0.94);
    window_label(root,
                 "  [q] Plot derivate On/Off        [s] Save figure /Images/Orvik/Orvik_Y_m_d_h_m_s.png          ",
                 "#006", "#f4f4f4", 8, 0.44, 0.97);
}

// Every source of the window to its handler, in a fixed order: several key handlers share the key
// press and each acts on its own letter only. The keys that take the figure out of the window are
// shortcuts of the window, so they work whichever of its widgets has the focus.
void PlotWindow::connect_handlers()
{
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { der_on(e); });
    QObject::connect(fig, &Figure::button_released, this, [this](const FigureEvent& e) { on_press(e); });
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { saveimg(e); });
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { onkey(e); });
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { remove_k(e); });
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { remove_key(e); });
    QObject::connect(fig, &Figure::pointer_moved, this, [this](const FigureEvent& e) { on_move(e); });
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { hear(e); });
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { tell_keys(e); });
    for (Slider* slider : {x_slider, y_slider, xce_slider, yce_slider})
        QObject::connect(slider, &Slider::changed, this, [this](double v) { update(v); });
    QObject::connect(bg_button, &RadioGroup::clicked, this, [this](const QString& o) { colorfunc2(o); });
    QObject::connect(radio_button, &RadioGroup::clicked, this, [this](const QString& o) { colorfunc(o); });
    QObject::connect(t1_button, &RadioGroup::clicked, this, [this](const QString& o) { color_t1(o); });
    QObject::connect(t2_button, &RadioGroup::clicked, this, [this](const QString& o) { color_t2(o); });
    QObject::connect(tp1_button, &RadioGroup::clicked, this, [this](const QString& o) { color_tp1(o); });
    QObject::connect(tp2_button, &RadioGroup::clicked, this, [this](const QString& o) { color_tp2(o); });
    QObject::connect(new QShortcut(QKeySequence::Save, root), &QShortcut::activated, this,
                     [this] { figure_output.save_as(); });
    QObject::connect(new QShortcut(QKeySequence::Print, root), &QShortcut::activated, this,
                     [this] { figure_output.print(); });
    QObject::connect(new QShortcut(QKeySequence::HelpContents, root), &QShortcut::activated, this,
                     [this] { figure_output.show_solution(); });
}

} // namespace orvik
