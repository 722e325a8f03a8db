#include "plot/panel_fit.h"

#include <QEvent>
#include <algorithm>
#include <utility>

#include "figure/radio_group.h"
#include "figure/slider.h"

namespace orvik {
namespace {

// The smallest window in which the texts keep apart at their full sizes, with a little to spare. Below
// this width the first help line grows wider than the room left of the radio column, the two Y
// captions (0.055 of the width apart) meet, and the Ambient caption grows wider than its group's
// column beside the title; below this height a radio group's caption, centred on the group's top edge,
// reaches its first option, 0.03 of the height lower.
constexpr double full_width = 690;
constexpr double full_height = 590;
// A caption's frame and the rounding of every text to whole pixels do not shrink with the window, so
// the texts shrink in proportion to the window's size less these, and keep apart in the smallest too.
constexpr double width_kept = 50;
constexpr double height_kept = 150;
constexpr double smallest_scale = 0.05;

// The panel's texts in a window of this size, as a fraction of their full sizes.
double text_scale(QSize window)
{
    const double across = (window.width() - width_kept) / (full_width - width_kept);
    const double down = (window.height() - height_kept) / (full_height - height_kept);
    return std::clamp(std::min(across, down), smallest_scale, 1.0);
}

} // namespace

PanelFit::PanelFit(QWidget* window, const QList<QLabel*>& labels, std::vector<Slider*> sliders,
                   std::vector<RadioGroup*> groups)
    : QObject(window), window_(window), sliders_(std::move(sliders)), groups_(std::move(groups))
{
    for (QLabel* label : labels)
        labels_.push_back({label, label->font().pointSizeF()});
    window->installEventFilter(this);
    fit();
}

bool PanelFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize)
        fit();
    return false;
}

void PanelFit::fit()
{
    const double scale = text_scale(window_->size());
    if (scale == scale_)
        return;
    scale_ = scale;
    for (const Label& l : labels_) {
        QFont font = l.label->font();
        font.setPointSizeF(l.full_pt * scale);
        l.label->setFont(font);
        l.label->adjustSize();   // its placer centres it again at its new size
    }
    for (Slider* slider : sliders_)
        slider->set_text_scale(scale);
    for (RadioGroup* group : groups_)
        group->set_text_scale(scale);
}

} // namespace orvik
