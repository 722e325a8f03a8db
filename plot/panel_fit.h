#pragma once
#include <QLabel>
#include <QList>
#include <QObject>
#include <QWidget>
#include <vector>

namespace orvik {

class RadioGroup;
class Slider;

// Keeps the texts of a plot window's control panel apart and within the window at every size: the
// captions and help lines laid over the window, the sliders' values and the radio groups' options.
// They have their full sizes in a window of at least 690 x 590 pixels and shrink with a smaller one, as
// the panel itself does. Goes with the window.
class PanelFit : public QObject {
public:
    PanelFit(QWidget* window, const QList<QLabel*>& labels, std::vector<Slider*> sliders,
             std::vector<RadioGroup*> groups);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Label {
        QLabel* label;
        double full_pt;
    };

    void fit();

    QWidget* window_;
    std::vector<Label> labels_;
    std::vector<Slider*> sliders_;
    std::vector<RadioGroup*> groups_;
    double scale_ = 1;
};

} // namespace orvik
