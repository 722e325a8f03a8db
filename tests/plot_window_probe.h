#pragma once
// Read-only access to a plot window's state, and the events a user gives it.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <vector>

#include "figure/curve.h"
#include "support/curve_info.h"
#include "plot/panel_rows.h"
#include "plot/plot_window.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "figure_fixture.h"

namespace orvik {

struct PlotWindowProbe {
    const PlotWindow& w;

    Figure* fig() const { return w.fig; }
    Area* ax() const { return w.ax; }
    QWidget* root() const { return w.root; }
    const ParabolaAnalysis& analysis() const { return w.analysis; }
    QString col() const { return w.col; }
    QString col_t1() const { return w.col_t1; }
    QString col_t2() const { return w.col_t2; }
    QString col_p() const { return w.col_p; }
    QString col_p2() const { return w.col_p2; }
    double xl() const { return w.xl; }
    double xr() const { return w.xr; }
    int tr() const { return w.tr; }
    int trtr() const { return w.trtr; }
    Text* txt() const { return w.txt; }
    Curve* derder() const { return w.derder; }
    bool sound_playing() const { return w.sound_player.playing(); }
    const std::vector<double>& x() const { return w.x; }
    const std::vector<double>& y2() const { return w.y2; }
    const std::vector<double>& y9() const { return w.y9; }
    Slider* x_slider() const { return w.x_slider; }
    Slider* y_slider() const { return w.y_slider; }
    Slider* xce_slider() const { return w.xce_slider; }
    Slider* yce_slider() const { return w.yce_slider; }
    RadioGroup* radio_button() const { return w.radio_button; }
    RadioGroup* bg_button() const { return w.bg_button; }
    RadioGroup* t1_button() const { return w.t1_button; }
    RadioGroup* t2_button() const { return w.t2_button; }
    RadioGroup* tp1_button() const { return w.tp1_button; }
    RadioGroup* tp2_button() const { return w.tp2_button; }
    // The panel's rows, in the order the window builds them, and their controls in the same order.
    static const std::vector<SliderRow>& slider_rows() { return PlotWindow::slider_rows(); }
    static const std::vector<GroupRow>& group_rows() { return PlotWindow::group_rows(); }
    Slider* slider(const SliderRow& row) const { return w.*row.control; }
    RadioGroup* group(const GroupRow& row) const { return w.*row.control; }
    std::vector<Slider*> sliders() const
    {
        std::vector<Slider*> out;
        for (const SliderRow& row : slider_rows())
            out.push_back(slider(row));
        return out;
    }
    std::vector<RadioGroup*> groups() const
    {
        std::vector<RadioGroup*> out;
        for (const GroupRow& row : group_rows())
            out.push_back(group(row));
        return out;
    }
    // The group that colours the family, and the family's colour now.
    RadioGroup* group_of(CurveFamily family) const
    {
        for (const GroupRow& row : group_rows())
            if (row.family == family)
                return group(row);
        return nullptr;
    }
    QString colour_of(CurveFamily family) const { return w.*PlotWindow::colour_field(family); }

    std::vector<CurveInfo> curves() const
    {
        std::vector<CurveInfo> out;
        for (const Curve* c : w.ax->curves())
            out.push_back(describe(c));
        return out;
    }
    std::vector<QLabel*> labels() const
    {
        const auto found = w.root->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        return {found.begin(), found.end()};
    }
    std::vector<QLabel*> labels_with(const QString& text) const
    {
        std::vector<QLabel*> out;
        for (QLabel* l : labels())
            if (l->text() == text)
                out.push_back(l);
        return out;
    }
};

namespace testing {

// The plot window objects that exist, found where they live: each is a child of its top-level window
// until that window is deleted with it.
inline int plot_window_objects()
{
    int found = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QObject* child : window->children())
            found += dynamic_cast<PlotWindow*>(child) != nullptr;
    }
    return found;
}

// A plot window opened the way "OK" opens it, closed at the end of the test.
struct OpenWindow {
    PlotWindow* w;
    explicit OpenWindow(const CoefficientSet& values) : OpenWindow(PlotWindow::open(values)) { }
    // A window opened some other way: for a parabola a problem found.
    explicit OpenWindow(PlotWindow* opened) : w(opened)
    {
        if (w)
            (void)QTest::qWaitForWindowExposed(w->window());
    }
    ~OpenWindow()
    {
        if (w)
            delete w->window();
    }
    PlotWindowProbe probe() const { return PlotWindowProbe{*w}; }
    Figure* fig() const { return probe().fig(); }
    Area* ax() const { return probe().ax(); }

    // A motion event straight to the figure: QTest::mouseMove drops a move to where the previous
    // test left the pointer, and a new window must still learn where the pointer is.
    void move(QPointF pointer) const
    {
        const QPoint p = pointer.toPoint();
        QMouseEvent e(QEvent::MouseMove, p, fig()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fig(), &e);
    }
    void key(char c, QPointF pointer) const
    {
        move(pointer);
        QTest::keyClick(fig(), c);
    }
    void key_over_ax(char c, double x = 1, double y = 1) const { key(c, ax()->pixel_at(x, y)); }
    void click_option(RadioGroup* group, const QString& option) const
    {
        const QPoint p = group->pixel_for(option).toPoint();
        QTest::mousePress(fig(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(fig(), Qt::LeftButton, {}, p);
    }
    void click_slider(Slider* slider, double value) const
    {
        const QPoint p = slider->pixel_for(value).toPoint();
        QTest::mousePress(fig(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(fig(), Qt::LeftButton, {}, p);
    }
};

} // namespace testing
} // namespace orvik
