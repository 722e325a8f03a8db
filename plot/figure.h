#pragma once
#include <QPointF>
#include <QString>
#include <memory>
#include <qcustomplot.h>
#include <vector>

namespace orvik {

// The figure works at 80 dots per inch: sizes in points become pixels at 80/72.
double pt(double points);

// A region of the figure in fractions of its width and height, measured from its bottom-left corner.
struct Rect {
    double left, bottom, width, height;
};

class Area;
class FractionLayout;

// What every figure event carries.
struct FigureEvent {
    QString key;                           // key text, case-sensitive; empty for mouse events
    Qt::MouseButton button = Qt::NoButton; // the released button
    Area* area = nullptr;                  // plotting area under the pointer, or nullptr
    double x = 0, y = 0;                   // pointer's data coordinates in `area` (valid when area != nullptr)
};

// A drawing surface that fills its parent and owns its plotting areas.
class Figure : public QCustomPlot {
    Q_OBJECT
public:
    explicit Figure(QWidget* parent);
    ~Figure() override;

    Area* add_area(Rect r);                 // placed at a figure rectangle; follows resizes
    const std::vector<Area*>& areas() const;
    Area* area_at(QPointF pixel) const;     // the area whose data rectangle holds the pixel, or nullptr
    // The whole figure at its current size and at the window's device pixels, 80 dpi times the device
    // pixel ratio, so the image is as sharp as the screen and as large on paper; false on failure.
    bool save_png(const QString& path);
    QPixmap picture();                      // the whole figure as save_png writes it
    void redraw();                          // deferred: one replot on the event loop
    void ensure_layout();                   // areas at their pixel places for the current size

signals:
    void key_pressed(const orvik::FigureEvent&);     // every key press while the figure has focus
    void button_released(const orvik::FigureEvent&); // every mouse-button release, any button
    void pointer_moved(const orvik::FigureEvent&);   // every motion over the figure

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FigureEvent event_at(QPointF pixel) const;
    void after_layout();

    FractionLayout* layout_ = nullptr;
    std::vector<std::unique_ptr<Area>> owned_;
    std::vector<Area*> areas_;
    QPointF pointer_;
    bool pointer_known_ = false;
    QSize laid_out_size_;
    bool layout_dirty_ = true;
};

} // namespace orvik
