#include "figure/hover_cursor.h"
#include "figure/in_area.h"
#include "figure/nearest_point.h"
#include <cmath>

namespace orvik {
namespace {

constexpr int note_digits = 4;

QString coordinates_text(QPointF p)
{
    return QString("x=%1\ny=%2").arg(p.x(), 0, 'g', note_digits).arg(p.y(), 0, 'g', note_digits);
}

// The point of the curve the note shows for a point near the pointer on the drawn line. A curve with
// an equation is read at the x the note writes: the note then states a point of the curve itself, to
// its digits, not of the straight segment between two samples.
QPointF note_point(const Curve& curve, QPointF on_line)
{
    if (!curve.function())
        return on_line;
    const double x = QString::number(on_line.x(), 'g', note_digits).toDouble();
    const double y = curve.function()(x);
    return std::isfinite(y) ? QPointF(x, y) : on_line;
}

QCPItemText* make_note(Figure* fig, Area* area)
{
    auto* note = new QCPItemText(fig);
    note->setLayer(QStringLiteral("legend"));
    note->setClipToAxisRect(false);
    place_at(note->position, *area, {});   // moved to the curve point when shown
    note->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    note->setTextAlignment(Qt::AlignLeft);
    note->setFont(font_from_points(9));
    note->setPadding(QMargins(4, 2, 4, 2));
    note->setBrush(QColor(255, 255, 224, 230));
    note->setPen(QPen(QColor("#606060")));
    note->setVisible(false);
    return note;
}

} // namespace

HoverCursor::HoverCursor(Figure* fig, Area* area, Curve* curve, HoverKeys keys)
    : QObject(curve), fig_(fig), area_(area), curve_(curve), keys_(std::move(keys)), note_(make_note(fig, area))
{
    connect(fig, &Figure::pointer_moved, this, &HoverCursor::on_move);
    connect(fig, &Figure::key_pressed, this, &HoverCursor::on_key);
}

// The note belongs to the figure's items; it goes with the cursor.
HoverCursor::~HoverCursor()
{
    if (note_ && fig_->hasItem(note_))
        fig_->removeItem(note_);
}

bool HoverCursor::note_visible() const
{
    return note_ && note_->visible();
}

QString HoverCursor::note_text() const
{
    return note_ ? note_->text() : QString();
}

bool HoverCursor::curve_in_area() const
{
    return area_->has_curve(curve_);
}

void HoverCursor::show_note()
{
    if (!note_)
        return;
    bool shown = enabled_ && on_curve_ && curve_in_area();
    if (note_->visible() != shown) {
        note_->setVisible(shown);
        fig_->redraw();
    }
}

void HoverCursor::on_move(const FigureEvent& event)
{
    if (!following_ || !curve_in_area() || !note_)
        return;
    follow(event);
}

// The note goes to the curve point nearest the pointer, or hides when the pointer is off the curve.
void HoverCursor::follow(const FigureEvent& event)
{
    std::optional<NearPoint> near;
    if (event.area == area_) {
        QPointF pointer = area_->pixel_at(event.x, event.y);
        near = nearest_point(curve_->xs(), curve_->ys(), pointer,
                             [this](double x, double y) { return area_->pixel_at(x, y); });
    }
    on_curve_ = near && near->distance_px <= reach_px;
    if (on_curve_ && enabled_) {
        const QPointF point = note_point(*curve_, near->data);
        note_->position->setCoords(point);
        note_->setText(coordinates_text(point));
        fig_->redraw();
    }
    show_note();
}

void HoverCursor::on_key(const FigureEvent& event)
{
    if (!curve_in_area())
        return;
    if (event.key == keys_.notes) {
        enabled_ = !enabled_;
        // Switched back on, the note is for where the pointer is now, not where it was when hidden.
        if (enabled_ && following_ && note_)
            follow(event);
        else
            show_note();
    } else if (event.key == keys_.follow) {
        following_ = !following_;
    }
}

HoverCursor* attach_hover_cursor(Figure* fig, Area* area, Curve* curve, HoverKeys keys)
{
    return new HoverCursor(fig, area, curve, std::move(keys));
}

} // namespace orvik
