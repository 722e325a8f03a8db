/*
 * Centres a label on a relative point of its window through an event filter that works the
 * position out again whenever either is resized, and separately sets a label's font and colours.
 */
#include "desktop/label_placer.h"
#include <QEvent>
#include <cmath>

namespace orvik {
namespace {

// Lives as a child of the label, so it goes with it; watches the window and the label's own size.
class LabelPlacer : public QObject {
public:
    LabelPlacer(QLabel* label, QWidget* window, double relx, double rely)
        : QObject(label), label_(label), window_(window), relx_(relx), rely_(rely)
    {
        window->installEventFilter(this);
        label->installEventFilter(this);
    }

    void place()
    {
        QSize size = label_->size();
        double cx = relx_ * window_->width();
        double cy = rely_ * window_->height();
        // A 100 by 20 label at (0.5, 0.25) of a 400 by 200 window is centred on (200, 50), so its
        // corner goes to (150, 40).
        label_->move(static_cast<int>(std::lround(cx - size.width() / 2.0)),
                     static_cast<int>(std::lround(cy - size.height() / 2.0)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && (watched == window_ || watched == label_))
            place();
        // The resize still has to reach the widget itself.
        return false;
    }

private:
    QLabel* label_;
    QWidget* window_;
    double relx_, rely_;
};

} // namespace

void place_label(QLabel* label, QWidget* window, double relx, double rely)
{
    // Sized first, since place() works back from the label's size to its corner.
    label->adjustSize();
    auto* placer = new LabelPlacer(label, window, relx, rely);
    placer->place();
    label->raise();
    label->show();
}

void colour_label(QLabel* label, const QString& text_colour, const QString& background, int size_pt)
{
    label->setFont(QFont("Arial", size_pt));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(text_colour));
    palette.setColor(QPalette::Window, QColor(background));
    label->setPalette(palette);
    // Without this the label would not fill itself with the palette's Window colour.
    label->setAutoFillBackground(true);
}

} // namespace orvik
