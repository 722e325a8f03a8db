/*
 * Draws a title as rich text on a filled box placed relative to an axis rect. set_text turns the
 * text into HTML and lays it out in doc_; box combines that layout's size with the rect's present
 * position, and draw paints there, so the title follows the rect without being laid out again.
 */
#include "plot/title_item.h"
#include "plot/figure.h"
#include "plot/math_text.h"
#include <QAbstractTextDocumentLayout>

namespace orvik {
namespace {

const QColor title_colour("#040");
const QColor box_colour("#f4f4f4");
constexpr double centre_fraction = 0.435;
constexpr double bottom_fraction = 1.03;
constexpr double raise_pt = 10;
constexpr double size_pt = 10;
constexpr double box_pad_pt = 3;

} // namespace

TitleItem::TitleItem(QCustomPlot* plot, QCPAxisRect* rect)
    : QCPLayerable(plot, QStringLiteral("legend"), rect), rect_(rect)
{
    QFont font;
    font.setPixelSize(qRound(pt(size_pt)));
    doc_.setDefaultFont(font);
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
    // Drops the width fitted to the previous text, so that idealWidth measures the new one afresh.
    doc_.setTextWidth(-1);
    doc_.setHtml(QString("<div style=\"white-space:pre; color:%1\">%2</div>")
                     .arg(title_colour.name(), math_rich_text(text)));
    doc_.setTextWidth(doc_.idealWidth());   // lets every line centre within the block
}

QRectF TitleItem::box() const
{
    QSizeF size = doc_.size();
    double pad = pt(box_pad_pt);
    QRect area = rect_->rect();
    double centre_x = area.left() + centre_fraction * area.width();
    // Pixel y grows downwards: with top 100, height 400 and a raise of 10 pixels this is 100 + 400
    // - 412 - 10 = 78.
    double bottom_y = area.top() + area.height() - bottom_fraction * area.height() - pt(raise_pt);
    return QRectF(centre_x - size.width() / 2 - pad, bottom_y - size.height() - 2 * pad,
                  size.width() + 2 * pad, size.height() + 2 * pad);
}

void TitleItem::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    applyAntialiasingHint(painter, false, QCP::aeOther);
}

void TitleItem::draw(QCPPainter* painter)
{
    // Without this, an empty title would still paint its padding as a box.
    if (text_.isEmpty())
        return;
    QRectF b = box();
    painter->setPen(Qt::NoPen);
    painter->setBrush(box_colour);
    painter->drawRect(b);
    double pad = pt(box_pad_pt);
    // The layout paints from its own origin, so the painter is shifted inside the padding, and
    // restored for whatever draws next.
    painter->save();
    painter->translate(b.left() + pad, b.top() + pad);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, title_colour);
    doc_.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace orvik
