#include "figure/figure.h"
#include "figure/area.h"
#include "figure/figure_reading.h"
#include "figure/fraction_layout.h"
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace orvik {

double pt(double points)
{
    return points * 80.0 / 72.0;
}

QFont font_from_points(double points, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, qRound(pt(points))));
    font.setItalic(italic);
    return font;
}

Figure::Figure(QWidget* parent) : QCustomPlot(parent)
{
    // Before anything could ask how the figure reads.
    install_figure_accessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Every paint covers its whole region with the background first: the window need not paint its
    // own background under the figure.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoAddPlottableToLegend(false);
    plotLayout()->clear();   // the default axis rect and legend; every area is placed by fractions
    layout_ = new FractionLayout;
    plotLayout()->addElement(0, 0, layout_);
    connect(this, &QCustomPlot::afterLayout, this, &Figure::after_layout);
    use_own_buffer();
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    setFocus();
}

// Curves go first, while the figure is whole: a curve takes its hover cursor and note with it.
Figure::~Figure()
{
    clearPlottables();
}

Area* Figure::add_area(Rect r)
{
    auto* rect = new QCPAxisRect(this, true);
    rect->setAutoMargins(QCP::msNone);
    rect->setMargins(QMargins());
    rect->setMinimumSize(0, 0);
    layout_->add(rect, r);
    rect->setLayer(QStringLiteral("background"));
    owned_.push_back(std::unique_ptr<Area>(new Area(this, rect)));
    areas_.push_back(owned_.back().get());
    layout_dirty_ = true;
    changed();   // every area moves in a new layout
    return areas_.back();
}

const std::vector<Area*>& Figure::areas() const
{
    return areas_;
}

// The latest area lies on top where areas overlap.
Area* Figure::area_at(QPointF pixel) const
{
    for (auto it = areas_.rbegin(); it != areas_.rend(); ++it) {
        if ((*it)->contains(pixel))
            return *it;
    }
    return nullptr;
}

void Figure::ensure_layout()
{
    if (!layout_dirty_ && laid_out_size_ == size())
        return;
    setViewport(rect());
    lay_out();
    after_layout();
}

void Figure::after_layout()
{
    laid_out_size_ = viewport().size();
    layout_dirty_ = false;
    for (Area* a : areas_)
        a->place_axis_lines();
}

FigureEvent Figure::event_at(QPointF pixel) const
{
    FigureEvent e;
    e.pixel = pixel;
    e.area = area_at(pixel);
    if (e.area) {
        QPointF d = e.area->data_at(pixel);
        e.x = d.x();
        e.y = d.y();
    }
    return e;
}

FigureEvent Figure::mouse_event(const QMouseEvent& event) const
{
    FigureEvent e = event_at(event.position());
    e.button = event.button();
    e.buttons = event.buttons();
    return e;
}

void Figure::keyPressEvent(QKeyEvent* event)
{
    ensure_layout();
    // A window that opened under a resting pointer, or was uncovered, has seen no motion yet: then
    // the pointer is wherever the system says it is.
    const QPointF resting = mapFromGlobal(QCursor::pos());
    FigureEvent e = pointer_known_ ? event_at(pointer_) : rect().contains(resting.toPoint()) ? event_at(resting)
                                                                                           : FigureEvent{};
    e.key = event->text();
    e.modifiers = event->modifiers();
    // Shift+Tab comes as the back tab on most systems, as Tab with Shift on some.
    const bool back_tab = event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier);
    e.key_code = back_tab ? Qt::Key_Backtab : event->key();
    e.repeated = event->isAutoRepeat();
    emit key_pressed(e);
    event->accept();
}

// The library would look for the layerable under the pointer, to select or drag it: the figure
// offers neither, and a click in a control should not measure every text of the figure first.
void Figure::mousePressEvent(QMouseEvent* event)
{
    ensure_layout();
    emit button_pressed(mouse_event(*event));
    event->accept();
}

void Figure::mouseDoubleClickEvent(QMouseEvent* event)
{
    ensure_layout();
    emit button_pressed(mouse_event(*event));
    event->accept();
}

void Figure::mouseMoveEvent(QMouseEvent* event)
{
    ensure_layout();
    emit drag_motion(mouse_event(*event));
    event->accept();
    pointer_ = event->position();
    pointer_known_ = true;
    emit pointer_moved(mouse_event(*event));
}

void Figure::mouseReleaseEvent(QMouseEvent* event)
{
    ensure_layout();
    event->accept();
    pointer_ = event->position();
    pointer_known_ = true;
    emit button_released(mouse_event(*event));
}

void Figure::leaveEvent(QEvent* event)
{
    pointer_known_ = false;
    QCustomPlot::leaveEvent(event);
}

// The figure fills its parent, whatever the parent's layout does.
bool Figure::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QCustomPlot::eventFilter(watched, event);
}

} // namespace orvik
