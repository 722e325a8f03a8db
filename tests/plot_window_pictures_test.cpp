// The pictures of a plot window in a few states, on the screen and saved, pixel for pixel the same as
// the reference pictures in tests/pictures, so no change of how the figure is drawn or redrawn can
// alter them unnoticed. ORVIK_WRITE_PICTURES=1 writes the references instead, from the build at hand.
#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "plot_window_probe.h"
#include "redraw_session.h"
#include "support/values.h"
#include "window_picture.h"

namespace orvik {
namespace {

using testing::OpenWindow;

struct PictureCase {
    const char* name;
    std::function<void(const OpenWindow&)> act;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

QString reference_path(const QString& name)
{
    return QFileInfo(__FILE__).dir().filePath("pictures/" + name + ".png");
}

QImage saved_picture(const OpenWindow& w)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("figure.png");
    EXPECT_TRUE(w.fig()->save_png(path));
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

void check(const QImage& picture, const QString& name)
{
    if (qEnvironmentVariableIsSet("ORVIK_WRITE_PICTURES")) {
        ASSERT_TRUE(picture.save(reference_path(name))) << name.toStdString();
        return;
    }
    const QImage reference = QImage(reference_path(name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << reference_path(name).toStdString();
    EXPECT_TRUE(picture == reference) << name.toStdString() << ": " << testing::difference(picture, reference);
}

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, OnTheScreenAndSavedAreTheReferences)
{
    OpenWindow win(testing_values::worked_example());
    GetParam().act(win);
    const QString name(GetParam().name);
    check(testing::shown_picture(win.w->window()), name + "-shown");
    check(saved_picture(win), name + "-saved");
}

void slider_step(const OpenWindow& w)
{
    w.probe().x_slider()->set_value(-6);
    w.probe().xce_slider()->set_value(2.5);
}

INSTANTIATE_TEST_SUITE_P(
    States, Pictures,
    ::testing::Values(PictureCase{"slider-step", slider_step},
                      PictureCase{"colour-choice",
                                  [](const OpenWindow& w) {
                                      slider_step(w);
                                      w.click_option(w.probe().radio_button(), "red");
                                      w.click_option(w.probe().t1_button(), "yellow");
                                  }},
                      PictureCase{"dark-derivative-marker",
                                  [](const OpenWindow& w) {
                                      // Keys with the pointer over a radio group: over the main area
                                      // it would leave coordinate labels that go after 2000 ms.
                                      const QPointF over_group = w.probe().radio_button()->pixel_for("green");
                                      w.probe().x_slider()->set_value(-4.5);
                                      w.key('q', over_group);
                                      w.key('a', over_group);
                                      w.click_option(w.probe().bg_button(), "Dark");
                                  }}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace orvik
