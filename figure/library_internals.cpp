// The one place that reaches into a library's internals. Of Qt's file dialog, the private field of the
// typed name. Of QCustomPlot: its protected paint buffers, its flag for
// a replot it has queued for itself, its layout pass and its drawing of the whole figure. The partial
// redraw needs them, and the library offers no public way to draw into a buffer of the figure's own,
// to tell whether a replot of its own is pending, or to draw once more in the layout it has. Kept
// here, they are what to check first when the library changes. What the library offers subclasses
// does not count as reaching in: the figure's layerables, curve, layout and paint buffer override its
// virtual functions and call the helpers it gives them, and the widget's event handlers pass on to
// the library's as any widget's do.
#include "figure/library_internals.h"

#include "figure/figure.h"
#include "figure/figure_buffer.h"

#include <QFileDialog>
#include <QLineEdit>

namespace orvik {

QLineEdit* file_name_field(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>("fileNameEdit");
}

// Sized at the first replot, once the figure has its size: fresh memory is costly to touch.
void Figure::install_buffer()
{
    mPaintBuffers.clear();
    mPaintBuffers.append(QSharedPointer<QCPAbstractPaintBuffer>(new FigureBuffer(QSize(), bufferDevicePixelRatio())));
}

FigureBuffer* Figure::buffer() const
{
    return mPaintBuffers.size() == 1 ? dynamic_cast<FigureBuffer*>(mPaintBuffers.first().data()) : nullptr;
}

bool Figure::replot_queued() const
{
    return mReplotQueued;
}

void Figure::lay_out()
{
    updateLayout();
}

// The library's drawing lays the figure out first; a part is drawn in the layout that the partial
// redraw made for it.
void Figure::draw_in_layout(QCPPainter& painter)
{
    layout_frozen_ = true;
    draw(&painter);
    layout_frozen_ = false;
}

void Figure::updateLayout()
{
    if (!layout_frozen_)
        QCustomPlot::updateLayout();
}

} // namespace orvik
