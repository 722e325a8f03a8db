// Key "h": the figure's sound for the view the sliders set, and what the window says when it has no
// audio output to play it on.
#include <QLabel>
#include <gtest/gtest.h>
#include <functional>
#include <iostream>

#include "sound/audio_trace.h"
#include "captured_stream.h"
#include "plot_window_probe.h"
#include "support/values.h"
#include "toolkit_messages.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing::ToolkitMessages;
using testing_values::Values;
using testing_values::worked_example;

struct NoAudioOutput : ::testing::Test {
    // Whatever sound server the machine runs, the window finds none: the sound cannot play.
    static void SetUpTestSuite() { qputenv("PULSE_SERVER", "unix:/nonexistent/orvik-test-no-server"); }

    OpenWindow win{worked_example()};

    std::vector<QLabel*> notices() const
    {
        std::vector<QLabel*> found;
        for (QLabel* label : win.probe().labels())
            if (label->text().startsWith("Impossibile riprodurre il suono"))
                found.push_back(label);
        return found;
    }
};

TEST_F(NoAudioOutput, KeyHSaysSoOverTheWindowAndPrintsNothing)
{
    testing::CapturedStream err{std::cerr};
    ToolkitMessages messages;
    win.key_over_ax('h');
    const std::vector<QLabel*> shown = notices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text(), "Impossibile riprodurre il suono: nessuna uscita audio");
    EXPECT_TRUE(shown[0]->isVisible());
    // Over the middle of the window, as the notice of a failed save.
    EXPECT_NEAR(shown[0]->geometry().center().x(), win.probe().root()->width() / 2, 2);
    EXPECT_NEAR(shown[0]->geometry().center().y(), win.probe().root()->height() / 2, 2);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(ToolkitMessages::kept().isEmpty()) << ToolkitMessages::text();
}

TEST_F(NoAudioOutput, KeyHAgainGivesOneNoticeStill)
{
    win.key_over_ax('h');
    win.key_over_ax('h');
    win.key_over_ax('h');
    EXPECT_EQ(notices().size(), 1u);
    // The window goes on answering its other keys.
    win.key_over_ax('a');
    EXPECT_EQ(win.ax()->texts().size(), 1u);
}

TEST_F(NoAudioOutput, UpperCaseHAndTheOtherKeysGiveNoNotice)
{
    // Beside the panel's labels, only the pointer's coordinate labels, which the keys' motions leave.
    const auto texts_besides_coordinates = [&] {
        QStringList texts;
        for (QLabel* label : win.probe().labels())
            if (!label->text().startsWith("("))
                texts.append(label->text());
        return texts;
    };
    const QStringList before = texts_besides_coordinates();
    for (const char key : {'H', 'j', 'g', 'r'})
        win.key_over_ax(key);
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(texts_besides_coordinates(), before);
}

struct HeardView {
    const char* name;
    std::function<void(const PlotWindowProbe&)> move;   // what the sliders are set to
    TracedView view;                                     // the part of the plane heard then
};

void PrintTo(const HeardView& c, std::ostream* out)
{
    *out << c.name;
}

class SoundOfTheWindow : public ::testing::TestWithParam<HeardView> {};

// The sound is the parabola heard across the view the figure shows, before any slider moved too.
TEST_P(SoundOfTheWindow, IsTheAudioTraceOfTheViewTheSlidersSet)
{
    const CoefficientSet values = Values{.a = -0.5, .b = 1, .c = 2, .Xo1 = 1};
    OpenWindow win(values);
    GetParam().move(win.probe());
    const StereoSound heard = win.w->sound();
    const StereoSound expected = audio_trace(values, GetParam().view);
    EXPECT_EQ(heard.sample_rate, expected.sample_rate);
    ASSERT_EQ(heard.samples.size(), expected.samples.size());
    EXPECT_TRUE(heard.samples == expected.samples);
}

INSTANTIATE_TEST_SUITE_P(Views, SoundOfTheWindow, ::testing::Values(
    HeardView{"opening", [](const PlotWindowProbe&) {}, TracedView{-4, 6, -4, 6}},
    HeardView{"x_range", [](const PlotWindowProbe& p) { p.x_slider()->set_value(-10); }, TracedView{-10, 0, -4, 6}},
    HeardView{"x_scale", [](const PlotWindowProbe& p) { p.xce_slider()->set_value(2.5); }, TracedView{-4, 21, -4, 6}},
    HeardView{"y_range_and_scale",
              [](const PlotWindowProbe& p) {
                  p.y_slider()->set_value(1);
                  p.yce_slider()->set_value(0.5);
              },
              TracedView{-4, 6, 1, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound made for the wrong view would still be a sound: the views above must sound different.
TEST(SoundOfTheWindow, ASliderChangesWhatIsHeard)
{
    OpenWindow win(worked_example());
    const StereoSound opening = win.w->sound();
    win.probe().y_slider()->set_value(-20);
    EXPECT_FALSE(win.w->sound().samples == opening.samples);
}

} // namespace
} // namespace orvik
