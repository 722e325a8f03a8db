/*
 * Draws a block of rich text on a filled box above an axis rect, shrunk where the figure has too
 * little room. set_text lays the text out; full_size measures that layout, scale compares it with
 * the room around centre_bottom, and box turns both into pixels. Place and scale are worked out
 * anew on each call, so the title follows its area. On screen, draw copies a stored picture,
 * remade only after the text or the scale has changed.
 */
#include "figure/title_item.h"
#include "figure/figure.h"
#include "figure/math_text.h"
#include <QAbstractTextDocumentLayout>
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

const QColor title_colour("#040");
const QColor box_colour("#f4f4f4");
constexpr double centre_fraction = 0.435;
constexpr double bottom_fraction = 1.03;
constexpr double raise_pt = 10;
constexpr double size_pt = 10;
constexpr double box_pad_pt = 3;
constexpr double edge_pt = 3;   // what the box keeps clear of the figure's edges

} // namespace

TitleItem::TitleItem(QCustomPlot* plot, QCPAxisRect* rect)
    : QCPLayerable(plot, QStringLiteral("legend"), rect), rect_(rect)
{
    doc_.setDefaultFont(font_from_points(size_pt));
    doc_.setDocumentMargin(0);
    doc_.setUndoRedoEnabled(false);
    QTextOption option;
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::NoWrap);
    doc_.setDefaultTextOption(option);
}

void TitleItem::set_text(const QString& text)
{
    text_ = text;
    // Drops the width fixed for the previous text, so that idealWidth below measures the new one
    // unconstrained.
    doc_.setTextWidth(-1);
    doc_.setHtml(QString("<div style=\"white-space:pre; color:%1\">%2</div>")
                     .arg(title_colour.name(), math_rich_text(text)));
    doc_.setTextWidth(doc_.idealWidth());   // lets every line centre within the block
    pictured_scale_ = 0;                    // the picture is made anew at the next drawing
}

QSize TitleItem::full_size() const
{
    int pad = qRound(pt(box_pad_pt));
    QSize text = doc_.size().toSize();
    return QSize(text.width() + 2 * pad, text.height() + 2 * pad);
}

// For an area 200 pixels high with its top at 100, the bottom lies at 100 + 200 - 206 = 94, less
// the raise in pixels.
QPointF TitleItem::centre_bottom() const
{
    QRect area = rect_->rect();
    return QPointF(area.left() + centre_fraction * area.width(),
                   area.top() + area.height() - bottom_fraction * area.height() - pt(raise_pt));
}

double TitleItem::scale() const
{
    const QSize full = full_size();
    const QRect figure = parentPlot()->viewport();
    const QPointF place = centre_bottom();
    const double half_width = std::min(place.x() - figure.left(), figure.left() + figure.width() - place.x());
    const double width_room = 2 * (half_width - pt(edge_pt));
    const double height_room = place.y() - figure.top() - pt(edge_pt);
    // A block 400 wide with 300 of room, and height to spare, gives 0.75; room below zero ends as
    // 0, which makes the box empty.
    const double fit = std::min({1.0, width_room / full.width(), height_room / full.height()});
    return std::max(fit, 0.0);
}

QRect TitleItem::box() const
{
    const double s = scale();
    const QSize full = full_size();
    // Rounded down so that the box does not outgrow the room that scale found.
    const QSize size(static_cast<int>(std::floor(full.width() * s)), static_cast<int>(std::floor(full.height() * s)));
    const QPointF place = centre_bottom();
    return QRect(QPoint(qRound(place.x() - size.width() / 2.0), qRound(place.y() - size.height())), size);
}

void TitleItem::paint_block(QPainter* painter, QRect box, double scale) const
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(box_colour);
    painter->drawRect(box);
    const double pad = qRound(pt(box_pad_pt)) * scale;
    painter->save();
    painter->translate(QPointF(box.topLeft()) + QPointF(pad, pad));
    if (scale != 1.0)
        painter->scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, title_colour);
    doc_.documentLayout()->draw(painter, context);
    painter->restore();
}

void TitleItem::paint_picture(double scale)
{
    // A new QImage starts with undefined pixels; the opaque box covers them all, so no clearing is
    // needed.
    picture_ = QImage(box().size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture_);
    paint_block(&painter, picture_.rect(), scale);
    pictured_scale_ = scale;
}

void TitleItem::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    applyAntialiasingHint(painter, false, QCP::aeOther);
}

void TitleItem::draw(QCPPainter* painter)
{
    const QRect where = box();
    if (text_.isEmpty() || where.isEmpty())
        return;
    const double s = scale();
    // Vector output such as PDF gets the text itself rather than the picture's pixels.
    if (painter->modes().testFlag(QCPPainter::pmVectorized)) {
        paint_block(painter, where, s);
        return;
    }
    // A scale of 0 has already returned with its empty box, so the 0 left by set_text always
    // differs here.
    if (s != pictured_scale_)
        paint_picture(s);
    painter->drawImage(where.topLeft(), picture_);
}

} // namespace orvik
