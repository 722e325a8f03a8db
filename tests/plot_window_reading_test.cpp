// The plot window for a screen reader, read and moved through the interfaces assistive technology
// uses: the figure as a chart with its title, its sliders, its options and a live line; and the
// colours of the panel and the coordinate labels that a weak eye still tells apart.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "figure/area.h"
#include "figure/figure_media.h"
#include "plot_window_probe.h"
#include "support/contrast.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::worked_example;

// The interfaces a screen reader asks for. What is announced to one is heard in the test that runs
// the program with a real assistive-technology client: the offscreen platform has no bridge to tell.
class Reading : public ::testing::Test {
protected:

    QAccessibleInterface* chart() const { return QAccessible::queryAccessibleInterface(win.fig()); }
    QAccessibleInterface* part(const QString& name) const
    {
        for (int i = 0; i < chart()->childCount(); ++i) {
            if (chart()->child(i)->text(QAccessible::Name) == name)
                return chart()->child(i);
        }
        return nullptr;
    }
    QAccessibleInterface* option(const QString& group, const QString& name) const
    {
        QAccessibleInterface* of = part(group);
        for (int i = 0; of && i < of->childCount(); ++i) {
            if (of->child(i)->text(QAccessible::Name) == name)
                return of->child(i);
        }
        return nullptr;
    }
    QAccessibleInterface* live_line() const
    {
        QAccessibleInterface* last = chart()->child(chart()->childCount() - 1);
        return last->role() == QAccessible::Notification ? last : nullptr;
    }
    // The window has the keyboard, as on a desktop, and Tab has gone `tabs` times; false when the
    // window never became active.
    bool tab_in_active_window(int tabs) const
    {
        win.w->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(win.w->window()))
            return false;
        win.fig()->setFocus();
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(win.fig(), Qt::Key_Tab);
        return true;
    }
    OpenWindow win{worked_example()};
    PlotWindowProbe p = win.probe();
};

TEST_F(Reading, TheFigureIsAChartWhoseDescriptionListsEveryKey)
{
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->role(), QAccessible::Chart);
    EXPECT_FALSE(chart()->text(QAccessible::Name).isEmpty());
    const QString description = chart()->text(QAccessible::Description);
    for (const char* key : {"a", "d", "r", "q", "v", "e", "s", "h", "F1", "Ctrl+S", "Ctrl+P"}) {
        const QString listed = QString(key) + ": ";
        EXPECT_TRUE(description.startsWith("Keys. " + listed) || description.contains("; " + listed))
            << key << " in " << description.toStdString();
    }
}

TEST_F(Reading, TheTitleIsThreeLinesOfPlainMath)
{
    ASSERT_GE(chart()->childCount(), 3);
    const QStringList expected = {
        QString::fromUtf8("y = x\u00b2 \u2212 2x \u2212 3, Dy = 2x \u2212 2, V(1.00; \u22124.00), F(1.00; \u22123.75), "
                          "asse x = 1.00, dir y = \u22124.25"),
        QString::fromUtf8("To1: y = 4.00x \u2212 12.00, To2: y = \u22124.00x \u2212 4.00"),
        QString::fromUtf8("Tp1(1): y = \u22122.00x \u2212 3.00, Tp1(2): y = 2.00x \u2212 7.00, "
                          "Tp2(1): y = \u22124.00x \u2212 4.00, Tp2(2): y = 0.00x \u2212 4.00"),
    };
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* line = chart()->child(i);
        EXPECT_EQ(line->role(), QAccessible::StaticText);
        EXPECT_EQ(line->text(QAccessible::Name), expected[i]);
        EXPECT_EQ(line->parent()->object(), win.fig());
        EXPECT_EQ(chart()->indexOfChild(line), i);
    }
}

struct SliderReading {
    const char* name;
    Slider* (PlotWindowProbe::*slider)() const;
    double minimum, maximum, value;
};

TEST_F(Reading, EachSliderTellsItsRangeAndValueAndMovesAsADragDoes)
{
    const std::vector<SliderReading> table = {
        {"Y Exp Comp", &PlotWindowProbe::yce_slider, 0, 5, 1},
        {"Y Range", &PlotWindowProbe::y_slider, -30, 30, -4},
        {"X Range", &PlotWindowProbe::x_slider, -30, 30, -4},
        {"X Exp/Comp", &PlotWindowProbe::xce_slider, 0, 5, 1},
    };
    for (const SliderReading& row : table) {
        QAccessibleInterface* slider = part(row.name);
        ASSERT_NE(slider, nullptr) << row.name;
        EXPECT_EQ(slider->role(), QAccessible::Slider);
        EXPECT_EQ(slider->object(), (p.*row.slider)());
        EXPECT_TRUE(slider->state().focusable);
        EXPECT_FALSE(slider->rect().isEmpty());
        QAccessibleValueInterface* value = slider->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->minimumValue().toDouble(), row.minimum);
        EXPECT_EQ(value->maximumValue().toDouble(), row.maximum);
        EXPECT_EQ(value->currentValue().toDouble(), row.value);
        EXPECT_GT(value->minimumStepSize().toDouble(), 0);
    }
    QAccessibleValueInterface* x_range = part("X Range")->valueInterface();
    x_range->setCurrentValue(-10.0);
    EXPECT_EQ(p.x_slider()->value(), -10);
    EXPECT_EQ(p.xl(), -10);
    EXPECT_EQ(p.trtr(), 1);
    EXPECT_EQ(part("X Range")->text(QAccessible::Value), "-10.00");
    x_range->setCurrentValue(99.0);   // clamped as a drag past the end is
    EXPECT_EQ(p.x_slider()->value(), 30);
    x_range->setCurrentValue(QString("not a number"));
    EXPECT_EQ(p.x_slider()->value(), 30);
}

TEST_F(Reading, EachOptionIsARadioButtonPressedAsAClick)
{
    const std::vector<std::pair<QString, RadioGroup* (PlotWindowProbe::*)() const>> groups = {
        {"Ambient", &PlotWindowProbe::bg_button}, {"Graph", &PlotWindowProbe::radio_button},
        {"To1", &PlotWindowProbe::t1_button},     {"To2", &PlotWindowProbe::t2_button},
        {"Tp1", &PlotWindowProbe::tp1_button},    {"Tp2", &PlotWindowProbe::tp2_button},
    };
    for (const auto& [name, group] : groups) {
        QAccessibleInterface* of = part(name);
        ASSERT_NE(of, nullptr) << name.toStdString();
        EXPECT_EQ(of->role(), QAccessible::Grouping);
        ASSERT_EQ(of->childCount(), (p.*group)()->options().size());
        for (int i = 0; i < of->childCount(); ++i) {
            QAccessibleInterface* button = of->child(i);
            EXPECT_EQ(button->role(), QAccessible::RadioButton);
            EXPECT_EQ(button->text(QAccessible::Name), (p.*group)()->options()[i]);
            EXPECT_TRUE(button->state().checkable);
            EXPECT_EQ(button->state().checked, i == 0);
            EXPECT_EQ(button->parent()->object(), (p.*group)());
            EXPECT_EQ(of->indexOfChild(button), i);
        }
    }
    QAccessibleInterface* dark = option("Ambient", "Dark");
    ASSERT_NE(dark->actionInterface(), nullptr);
    EXPECT_TRUE(dark->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    dark->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(p.bg_button()->marked(), "Dark");
    EXPECT_TRUE(dark->state().checked);
    EXPECT_FALSE(option("Ambient", "White")->state().checked);

    OpenWindow clicked(worked_example());
    clicked.click_option(clicked.probe().bg_button(), "Dark");
    EXPECT_EQ(figure_image(*win.fig()), figure_image(*clicked.fig()));

    option("Graph", "red")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(p.col(), "red");
}

// The pointer crossing the plot says nothing: the marker said last stays until a click says its place.
TEST_F(Reading, TheLiveLineHoldsTheLatestMarkerOrClickNeverAMotion)
{
    ASSERT_NE(live_line(), nullptr);
    EXPECT_EQ(live_line()->text(QAccessible::Name), "");
    win.move(win.ax()->pixel_at(2, 3));
    EXPECT_EQ(live_line()->text(QAccessible::Name), "");
    win.key_over_ax('a', 1, 2);
    const QString marker = live_line()->text(QAccessible::Name);
    EXPECT_TRUE(QRegularExpression(R"(^Marker at \(1\.0\d ; 2\.0\d\)$)").match(marker).hasMatch())
        << marker.toStdString();
    for (double x : {-2.0, 0.5, 3.0})
        win.move(win.ax()->pixel_at(x, 3));
    EXPECT_EQ(live_line()->text(QAccessible::Name), marker);
    const QPoint click = win.ax()->pixel_at(-1, 1).toPoint();
    QTest::mouseClick(win.fig(), Qt::LeftButton, {}, click);
    EXPECT_EQ(live_line()->text(QAccessible::Name), p.labels().back()->text());
    EXPECT_NE(live_line()->text(QAccessible::Name), marker);
    win.move(win.ax()->pixel_at(2, -2));
    EXPECT_NE(live_line()->text(QAccessible::Name), p.labels().back()->text());
}

TEST_F(Reading, TheRingsControlHasTheFocus)
{
    ASSERT_TRUE(tab_in_active_window(3));
    EXPECT_EQ(chart()->focusChild(), part("X Range"));
    EXPECT_TRUE(part("X Range")->state().focused);
    EXPECT_FALSE(part("Y Range")->state().focused);
}

// As in a desktop's radio group: Tab to a group puts the focus on its checked option, and an arrow
// that checks another option moves the focus with it. That a screen reader hears the move is the
// assistive-technology client's test: the offscreen platform passes no event on.
TEST_F(Reading, AGroupsFocusIsOnItsCheckedOption)
{
    ASSERT_TRUE(tab_in_active_window(5));
    QAccessibleInterface* white = option("Ambient", "White");
    QAccessibleInterface* dark = option("Ambient", "Dark");
    ASSERT_TRUE(white && dark);
    EXPECT_EQ(chart()->focusChild(), white);
    EXPECT_EQ(part("Ambient")->focusChild(), white);
    EXPECT_TRUE(white->state().focused);
    EXPECT_TRUE(white->state().focusable);
    EXPECT_FALSE(part("Ambient")->state().focused);

    QTest::keyClick(win.fig(), Qt::Key_Down);
    EXPECT_EQ(chart()->focusChild(), dark);
    EXPECT_TRUE(dark->state().focused);
    EXPECT_FALSE(white->state().focused);

    QTest::keyClick(win.fig(), Qt::Key_Tab);   // on to "Graph", its first option checked
    EXPECT_EQ(chart()->focusChild(), option("Graph", "blue"));
    EXPECT_FALSE(dark->state().focused);
}

TEST_F(Reading, CoordinateLabelsReadFourAndAHalfToOne)
{
    win.move(win.ax()->pixel_at(2, 3));
    QTest::mouseClick(win.fig(), Qt::LeftButton, {}, win.ax()->pixel_at(-1, 1).toPoint());
    const auto labels = p.labels();
    ASSERT_GE(labels.size(), 2u);
    for (const QLabel* label : {labels[labels.size() - 2], labels.back()}) {
        const QPalette palette = label->palette();
        EXPECT_GE(testing::contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window)), 4.5)
            << label->text().toStdString();
    }
}

// The track is as light as the figure around it: its frame is what shows where it is, on every edge.
// Each slider stands at its start, where its bar covers none of the frame.
TEST_F(Reading, EverySlidersFrameStandsThreeToOneOnTheFigureAndTheTrack)
{
    for (Slider* slider : p.sliders())
        slider->set_value(slider->minimum());
    const QImage image = figure_image(*win.fig());
    struct Edge {
        const char* name;
        QPoint (*outer)(const QRect&);   // the track's outermost pixel at the edge's middle, give or take one
        QPoint inward;
    };
    const Edge edges[] = {
        {"left", [](const QRect& t) { return QPoint(t.left(), t.center().y()); }, {1, 0}},
        {"right", [](const QRect& t) { return QPoint(t.right(), t.center().y()); }, {-1, 0}},
        {"top", [](const QRect& t) { return QPoint(t.center().x(), t.top()); }, {0, 1}},
        {"bottom", [](const QRect& t) { return QPoint(t.center().x(), t.bottom()); }, {0, -1}},
    };
    for (Slider* slider : p.sliders()) {
        const QRect track = slider->area()->rect();
        for (const Edge& edge : edges) {
            const QPoint at = edge.outer(track);
            const QColor outside = image.pixelColor(at - 3 * edge.inward);
            const QColor inside = image.pixelColor(at + 5 * edge.inward);
            bool framed = false;
            for (const QPoint pixel : {at - edge.inward, at, at + edge.inward}) {
                const QColor frame = image.pixelColor(pixel);
                framed = framed || (testing::contrast(frame, outside) >= 3 && testing::contrast(frame, inside) >= 3);
            }
            EXPECT_TRUE(framed) << slider->value_text().toStdString() << ", " << edge.name << " edge";
        }
    }
}

} // namespace
} // namespace orvik
