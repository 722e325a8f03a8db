#pragma once
#include <QFont>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <qcustomplot.h>
#include <unordered_map>
#include <vector>

#include "figure/figure_event.h"

namespace orvik {

// The figure works at 80 dots per inch: sizes in points become pixels at 80/72.
double pt(double points);
// The figure's family, DejaVu Sans, at a size in points, set in whole pixels as every text of the figure is.
QFont font_from_points(double points, bool italic = false);

// A region of the figure in fractions of its width and height, measured from its bottom-left corner.
struct Rect {
    double left, bottom, width, height;
};

class Area;
class FigureBuffer;
class FractionLayout;
class KeyControl;
struct Drawing;

// A drawing surface that fills its parent and owns its plotting areas.
class Figure : public QCustomPlot {
    Q_OBJECT
public:
    explicit Figure(QWidget* parent);
    ~Figure() override;

    Area* add_area(Rect r);                 // placed at a figure rectangle; follows resizes
    const std::vector<Area*>& areas() const;
    Area* area_at(QPointF pixel) const;     // the area whose data rectangle holds the pixel, or nullptr
    void ensure_layout();                   // areas at their pixel places for the current size

    // Changes are noted, and drawn at the next redraw. A change of an area stays within what the area
    // draws: its view, curves, texts, colours, the items of a control drawn in it (its title is not
    // part of it). Then only the pixels that the area's drawing covered before and covers now are
    // drawn again, with everything that lies there. Areas note their own changes.
    void changed();                         // anything may have changed: everything is drawn anew
    void changed(Area* area);
    // Redraws are deferred to the event loop, where all asked for since the last one are done at once.
    void redraw();                          // everything drawn anew
    void redraw(Area* area);                // what changed in this area and in those that noted a change

    // The keyboard focus shown around a control (nullptr: nowhere) while the figure has the focus. It
    // is drawn on the window only, over the figure's pixels: no image, file or print of the figure has it.
    void set_focus_ring(const KeyControl* control);
    const KeyControl* focus_control() const { return focus_control_; }
    const Area* focus_ring() const;         // the area of the control the ring is round, or nullptr
    QRect focus_ring_rect() const;          // where the ring is drawn, in widget pixels; empty when none

signals:
    void key_pressed(const orvik::FigureEvent&);     // every key press while the figure has focus
    void button_pressed(const orvik::FigureEvent&);  // every mouse-button press, a double click's second too
    void button_released(const orvik::FigureEvent&); // every mouse-button release, any button
    // Every motion over the figure, first for those that drag (the event has the held buttons), then
    // for everyone: what a drag changes, a slider's value and the views that follow it, is in place
    // when pointer_moved reads the pointer's data coordinates.
    void drag_motion(const orvik::FigureEvent&);
    void pointer_moved(const orvik::FigureEvent&);
    void focus_ring_moved();                          // set_focus_ring put the ring elsewhere

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab stay with the figure, for its own controls.
    bool focusNextPrevChild(bool next) override;
    void updateLayout() override;

private:
    friend struct FigureProbe;   // for the tests and benchmarks: show_now

    FigureEvent event_at(QPointF pixel) const;
    void paint_focus_ring();
    FigureEvent mouse_event(const QMouseEvent& event) const;
    void after_layout();

    // redrawing (figure_redraw.cpp)
    void use_own_buffer();
    void note_change(Area* area, bool soon);   // area nullptr: anything may have changed
    void refresh(bool now);
    void show_now();                        // the pending redraws done and on the window at once
    bool redraw_areas(bool now);            // false when only a whole replot will do
    bool can_redraw_parts() const;
    std::optional<QRect> unchanged_extent(const QCPLayerable* l, const QCPAxisRect* owner) const;
    std::vector<QRect> parts_to_redraw(const std::vector<Drawing>& now_drawn) const;
    void redraw_part(const QRect& part, const std::vector<Drawing>& now_drawn);
    void note_drawn();                      // after every whole replot
    void note_extents(const std::vector<Drawing>& all);
    void show_region(QRegion region, bool now);
    QRegion uncovered(QRegion region) const;

    // what only the library's internals offer (library_internals.cpp)
    void install_buffer();                  // the figure's own buffer in place of the library's
    FigureBuffer* buffer() const;
    bool replot_queued() const;             // a replot the library has queued for itself
    void lay_out();                         // the library's layout pass, unless a part is being drawn
    void draw_in_layout(QCPPainter& painter); // the whole figure, in the layout it has

    FractionLayout* layout_ = nullptr;
    std::vector<std::unique_ptr<Area>> owned_;
    std::vector<Area*> areas_;
    QPointF pointer_;
    bool pointer_known_ = false;
    QSize laid_out_size_;
    bool layout_dirty_ = true;

    QTimer refresh_timer_;
    bool whole_pending_ = false;
    std::vector<Area*> dirty_;                                // areas waiting for their redraw
    std::unordered_map<const QCPAxisRect*, QRect> drawn_;     // what each area covered when last drawn
    std::unordered_map<const QCPLayerable*, QRect> extents_;  // what each layerable covered then
    QRegion unpainted_;                                       // drawn into the buffer, not yet on the window
    bool layout_frozen_ = false;                              // while parts are drawn in the current layout
    const KeyControl* focus_control_ = nullptr;
};

} // namespace orvik
