// The pictures of a plot window in a few states, on the screen and saved, the same as the reference
// pictures in tests/pictures (within the curves' tolerance: Qt alone drew them), so no change of how
// the figure is drawn or redrawn can alter them unnoticed. The saved one is the PNG the key "s" writes, made by the same function, and
// its resolution is checked too. ORVIK_WRITE_PICTURES=1 writes the references instead, from the
// build at hand; a saved one as the very bytes the key writes.
#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include "media/figure_media.h"
#include "media/whole_file.h"
#include "plot_window_probe.h"
#include "redraw_session.h"
#include "stroke_tolerance.h"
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

bool writing_references()
{
    return qEnvironmentVariableIsSet("ORVIK_WRITE_PICTURES");
}

QImage reference(const QString& name)
{
    const QImage picture(reference_path(name));
    EXPECT_FALSE(picture.isNull()) << reference_path(name).toStdString();
    return picture;
}

void check_pixels(const QImage& picture, const QImage& reference, const QString& name)
{
    const testing::PictureDifference d = testing::picture_difference(picture, reference);
    EXPECT_TRUE(testing::within_stroke_tolerance(d)) << name.toStdString() << ": " << testing::describe(d);
}

void check_shown(const QImage& picture, const QString& name)
{
    if (writing_references()) {
        ASSERT_TRUE(picture.save(reference_path(name))) << name.toStdString();
        return;
    }
    check_pixels(picture, reference(name), name);
}

void check_saved(const OpenWindow& w, const QString& name)
{
    const QByteArray png = figure_png(*w.fig()).value();
    if (writing_references()) {
        const Outcome<> written = write_whole_file(reference_path(name), png);
        ASSERT_TRUE(written.ok()) << name.toStdString() << ": " << written.reason().toStdString();
        return;
    }
    const QImage saved = QImage::fromData(png, "PNG");
    const QImage expected = reference(name);
    check_pixels(saved, expected, name);
    EXPECT_EQ(saved.dotsPerMeterX(), expected.dotsPerMeterX()) << name.toStdString();
    EXPECT_EQ(saved.dotsPerMeterY(), expected.dotsPerMeterY()) << name.toStdString();
}

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, OnTheScreenAndSavedAreTheReferences)
{
    OpenWindow win(testing_values::worked_example());
    GetParam().act(win);
    const QString name(GetParam().name);
    check_shown(testing::shown_picture(win.w->window()), name + "-shown");
    check_saved(win, name + "-saved");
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
