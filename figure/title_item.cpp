#include "figure/title_item.h"
#include "figure/figure.h"
#include "figure/math_text.h"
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
    doc_.setTextWidth(-1);
    doc_.setHtml(QString("<div style=\"white-space:pre; color:%1\">%2</div>")
                     .arg(title_colour.name(), math_rich_text(text)));
    doc_.setTextWidth(doc_.idealWidth());   // lets every line centre within the block
    picture_ = QImage(box_size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture_);
    paint_block(&painter, QPoint(0, 0));
}

QSize TitleItem::box_size() const
{
    int pad = qRound(pt(box_pad_pt));
    QSize text = doc_.size().toSize();
    return QSize(text.width() + 2 * pad, text.height() + 2 * pad);
}

QRect TitleItem::box() const
{
    QSize size = box_size();
    QRect area = rect_->rect();
    double centre_x = area.left() + centre_fraction * area.width();
    double bottom_y = area.top() + area.height() - bottom_fraction * area.height() - pt(raise_pt);
    return QRect(QPoint(qRound(centre_x - size.width() / 2.0), qRound(bottom_y - size.height())), size);
}

void TitleItem::paint_block(QPainter* painter, QPoint top_left) const
{
    QSize size = box_size();
    painter->setPen(Qt::NoPen);
    painter->setBrush(box_colour);
    painter->drawRect(QRect(top_left, size));
    int pad = qRound(pt(box_pad_pt));
    painter->save();
    painter->translate(top_left + QPoint(pad, pad));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, title_colour);
    doc_.documentLayout()->draw(painter, context);
    painter->restore();
}

void TitleItem::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    applyAntialiasingHint(painter, false, QCP::aeOther);
}

void TitleItem::draw(QCPPainter* painter)
{
    if (text_.isEmpty())
        return;
    if (painter->modes().testFlag(QCPPainter::pmVectorized))
        paint_block(painter, box().topLeft());
    else
        painter->drawImage(box().topLeft(), picture_);
}

} // namespace orvik
