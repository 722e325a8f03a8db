// The control panel around the main plotting area: sliders and radio groups drawn in the figure,
// caption labels and help lines laid over the window.
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QShortcut>

#include "figure/figure.h"
#include "desktop/label_placer.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "plot/explore_request.h"
#include "plot/panel_fit.h"
#include "plot/panel_rows.h"
#include "plot/plot_window.h"

namespace orvik {

namespace {

QLabel* window_label(QWidget* window, const QString& text, const QString& colour, const QString& background,
                     int size_pt, CaptionPlace place)
{
    auto* label = new QLabel(text, window);
    colour_label(label, colour, background, size_pt);
    place_label(label, window, place.relx, place.rely);
    label->show();
    return label;
}

// The vertical sliders' captions stand in their narrow column, a word a line, in smaller type.
QLabel* slider_caption(QWidget* window, const SliderRow& row)
{
    const int size_pt = row.orientation == Qt::Vertical ? 8 : 10;
    return window_label(window, row.caption, row.colour, "white", size_pt, caption_place(row));
}

QLabel* group_caption(QWidget* window, const GroupRow& row)
{
    QLabel* label = window_label(window, row.caption, "#ff0", "#006", 10, caption_place(row));
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setLineWidth(1);
    label->adjustSize();   // the placer centres it again at its new size
    return label;
}

} // namespace

// The captions, help lines and what a screen reader is told belong to the window on the screen: a
// window kept off it has the controls the figure draws, fitted to its size, and nothing else.
void PlotWindow::build_panel(Showing showing)
{
    build_sliders();
    build_radio_groups();
    QList<QLabel*> texts_over_window;
    if (showing == Showing::on_screen)
        build_texts_over_window(texts_over_window);
    std::vector<Slider*> sliders;
    for (const SliderRow& row : slider_rows())
        sliders.push_back(this->*row.control);
    std::vector<RadioGroup*> groups;
    for (const GroupRow& row : group_rows())
        groups.push_back(this->*row.control);
    new PanelFit(root, texts_over_window, sliders, groups);
    view_chooser.emplace(*x_slider, *xce_slider, *y_slider, *yce_slider, *bg_button);
    if (showing == Showing::on_screen)
        build_panel_access();
}

void PlotWindow::build_sliders()
{
    for (const SliderRow& row : slider_rows())
        this->*row.control = new Slider(fig, row.rect, row.orientation, row.minimum, row.maximum, row.start, row.colour);
}

void PlotWindow::build_radio_groups()
{
    for (const GroupRow& row : group_rows())
        this->*row.control = new RadioGroup(fig, row.rect, row.options, "#f4f4f4");
}

// The sliders' captions, the groups' captions, then the help lines.
void PlotWindow::build_texts_over_window(QList<QLabel*>& texts)
{
    for (const SliderRow& row : slider_rows())
        texts.append(slider_caption(root, row));
    for (const GroupRow& row : group_rows())
        texts.append(group_caption(root, row));
    build_help_lines(texts);
}

void PlotWindow::build_help_lines(QList<QLabel*>& lines)
{
    lines.append(window_label(root,
                 "   [a] Add Marker     [d] Delete Last Marker      [r] Remove All Marker     [v] Cursor On/Off"
                 "     [e] Cursor Move On/Off   ",
                 "#006", "#f4f4f4", 8, {0.42, 0.94}));
    lines.append(window_label(root,
                 "  [q] Plot derivate On/Off        [s] Save figure /Images/Orvik/Orvik_Y_m_d_h_m_s.png          ",
                 "#006", "#f4f4f4", 8, {0.44, 0.97}));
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
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { points_key(e); });
    QObject::connect(fig, &Figure::pointer_moved, this, [this](const FigureEvent& e) { point_note(e); });
    QObject::connect(fig, &Figure::key_pressed, this, [this](const FigureEvent& e) { tell_keys(e); });
    for (const SliderRow& row : slider_rows())
        QObject::connect(this->*row.control, &Slider::changed, this, [this](double v) { update(v); });
    for (const GroupRow& row : group_rows())
        QObject::connect(this->*row.control, &RadioGroup::clicked, this,
                         [this, handler = row.handler](const QString& o) { (this->*handler)(o); });
    QObject::connect(new QShortcut(QKeySequence::Save, root), &QShortcut::activated, this,
                     [this] { figure_output.save_as(); });
    QObject::connect(new QShortcut(QKeySequence::Print, root), &QShortcut::activated, this,
                     [this] { figure_output.print(); });
    QObject::connect(new QShortcut(QKeySequence::HelpContents, root), &QShortcut::activated, this,
                     [this] { figure_output.show_solution(); });
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F3), root), &QShortcut::activated, this,
                     [this] { request_explore(analysis.coef); });
}

} // namespace orvik
