// The window "Orvik - esplora": reached from the entry window, a plot window and the problems list,
// its sliders driven with real keys and clicks, its title exact after every move, the trace, the
// ghosts, the sweep, "OK", what a screen reader hears and key "h".
#include "app_support.h"
#include "analysis/exact_number.h"
#include "analysis/explore_texts.h"
#include "app/explore_window.h"
#include "app/field_text.h"
#include "app/problems_window.h"
#include "figure/area.h"
#include "figure/curve.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "figure/slider.h"
#include "plot/plot_window.h"
#include "support/curve_info.h"

#include <QAccessible>
#include <QListWidget>
#include <random>

namespace orvik::testing {
namespace {

// Drives explore windows with keys, clicks and typed text, then checks that sliders, fields,
// title, curves, trace, ghosts and spoken texts agree. The first tests reach the window from the
// entry window, a plot window and the problems list; the others open it directly through
// ExploreTest::open_at. Slider keys act on the slider that has the figure's focus ring, so tests
// call tab_to before press. Expected values come from the parabola's formulas or from an exact
// analysis of the same coefficients.
std::vector<ExploreWindow*> explore_windows()
{
    std::vector<ExploreWindow*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden windows are skipped, so one that was closed but not yet deleted isn't counted.
        if (!window->isVisible() || window->windowTitle() != "Orvik - esplora")
            continue;
        // The ExploreWindow is a child object of the top-level widget, not that widget itself, so
        // it is looked for among the children.
        for (QObject* child : window->children())
            if (auto* explore = dynamic_cast<ExploreWindow*>(child))
                found.push_back(explore);
    }
    return found;
}

std::vector<double> slider_values(const ExploreWindow* w)
{
    return {w->slider('a')->value(), w->slider('b')->value(), w->slider('c')->value()};
}

// Gives an empty string when the window has no figure or its figure has no area, so a caller's
// comparison fails instead of crashing.
QString plot_title(const QWidget* plot)
{
    const auto* fig = plot->findChild<const Figure*>();
    return fig && !fig->areas().empty() ? fig->areas().front()->title() : QString();
}

// Sends the key to the figure itself, whatever widget has the focus; the figure passes it to the
// slider with the ring.
void press(ExploreWindow* w, int key)
{
    QTest::keyClick(w->figure(), static_cast<Qt::Key>(key));
}

void press_letter(ExploreWindow* w, char letter)
{
    QTest::keyClick(w->figure(), letter);
}

// The keyboard's ring on the slider of a coefficient, as Tab takes it there.
void tab_to(ExploreWindow* w, char coefficient)
{
    w->figure()->setFocus();
    // Tabs until the ring is on the wanted slider, three times at most, so a ring that never gets
    // there ends in a failure and not in an endless loop.
    for (int i = 0; i < 3 && w->figure()->focus_ring() != w->slider(coefficient)->area(); ++i)
        QTest::keyClick(w->figure(), Qt::Key_Tab);
    // A failed ASSERT leaves this helper only. The calling test goes on, already marked as failed.
    ASSERT_EQ(w->figure()->focus_ring(), w->slider(coefficient)->area());
}

// A value typed in a field with real keys, then Return.
void type_value(ExploreWindow* w, char coefficient, const QString& keys)
{
    QLineEdit* field = w->field(coefficient);
    field->setFocus();
    field->selectAll();
    // Clears the field by a key of its own, because an empty text sends no keys and would leave
    // the old value selected but in place.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Return);
}

class ExploreTest : public EntryWindowTest {
protected:
    void SetUp() override
    {
        answer_explore_requests();
        EntryWindowTest::SetUp();
    }
    ExploreWindow* open_at(double a, double b, double c)
    {
        ExploreWindow* w = ExploreWindow::open(explored_values(a, b, c));
        // EXPECT and not ASSERT: a fatal assertion can't be used in a function that returns a
        // value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w->window()));
        return w;
    }
};

TEST_F(ExploreTest, F3InTheEntryWindowStartsFromTheFormsValues)
{
    type(window->e1.entry1, "2");
    type(window->e1.entry2, "-1,5");
    type(window->e1.entry3, "30");
    QTest::keyClick(window->e1.entry3, Qt::Key_F3);
    const std::vector<ExploreWindow*> shown = explore_windows();
    ASSERT_EQ(shown.size(), 1u);
    // c beyond the range begins at its end.
    EXPECT_EQ(slider_values(shown[0]), (std::vector<double>{2, -1.5, 10}));
    // The field writes the value in its own form: -1,5 was typed with a comma and appears here
    // with a point.
    EXPECT_EQ(shown[0]->field('b')->text(), "-1.5");
    EXPECT_EQ(shown[0]->field('c')->text(), "10");
}

// With nothing typed the start is a = 1, b = 0, c = 0, so there is a parabola to see at once.
TEST_F(ExploreTest, F3InAnEmptyEntryWindowStartsFromThePlainParabola)
{
    QTest::keyClick(window->e1.entry1, Qt::Key_F3);
    ASSERT_EQ(explore_windows().size(), 1u);
    EXPECT_EQ(slider_values(explore_windows()[0]), (std::vector<double>{1, 0, 0}));
}

TEST_F(ExploreTest, F3InAPlotWindowStartsFromItsValues)
{
    PlotWindow* plot = PlotWindow::open(explored_values(0.5, 1, -2));
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot->window()));
    QTest::keyClick(plot->figure(), Qt::Key_F3);
    const std::vector<ExploreWindow*> shown = explore_windows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(slider_values(shown[0]), (std::vector<double>{0.5, 1, -2}));
}

TEST_F(ExploreTest, TheProblemsListsLastEntryOpensIt)
{
    ProblemsWindow* problems = ProblemsWindow::open();
    problems->list->setFocus();
    QTest::keyClick(problems->list, Qt::Key_End);
    EXPECT_EQ(problems->list->currentItem()->text(), "Esplora a, b, c");
    click(problems->ok);
    ASSERT_EQ(explore_windows().size(), 1u);
    EXPECT_EQ(slider_values(explore_windows()[0]), (std::vector<double>{1, 0, 0}));
    // "OK" on this entry opens the explore window in place of a plot, so no plot window may
    // appear.
    EXPECT_TRUE(plot_windows().empty());
    // The problems before it still solve as they did.
    QTest::keyClick(problems->list, Qt::Key_Home);
    EXPECT_EQ(problems->chosen(), parabola_problems().front().kind);
}

// One key and the state expected after it. Steps build on each other, so a row can't be moved or
// removed without changing those after it.
struct KeyStep {
    int key;
    double a; // after the key
    const char* field;
};

TEST_F(ExploreTest, KeysMoveTheSliderByTenthsAndHalvesAndTheFieldFollows)
{
    ExploreWindow* w = open_at(1, 0, 0);
    tab_to(w, 'a');
    // Arrows move by 0.1, the page keys by 0.5, and Home and End go to the ends of the range. The
    // last Right at 10 shows that the value stays at the end.
    const KeyStep steps[] = {{Qt::Key_Right, 1.1, "1.1"}, {Qt::Key_PageUp, 1.6, "1.6"}, {Qt::Key_Left, 1.5, "1.5"},
                             {Qt::Key_PageDown, 1, "1"},  {Qt::Key_Down, 0.9, "0.9"},   {Qt::Key_Up, 1, "1"},
                             {Qt::Key_Home, -10, "-10"},  {Qt::Key_End, 10, "10"},      {Qt::Key_Right, 10, "10"}};
    for (const KeyStep& step : steps) {
        press(w, step.key);
        // An exact comparison of doubles: each value must be the one nearest to its decimal text,
        // so steps that simply add up 0.1 with their rounding errors would fail.
        EXPECT_EQ(w->slider('a')->value(), step.a) << step.field;
        EXPECT_EQ(w->field('a')->text(), step.field);
    }
    EXPECT_EQ(w->slider('b')->value(), 0);
}

TEST_F(ExploreTest, AClickOnASliderSetsItsValue)
{
    ExploreWindow* w = open_at(1, 0, 0);
    QTest::mouseClick(w->figure(), Qt::LeftButton, {}, w->slider('c')->pixel_for(-4).toPoint());
    // A click can only hit a whole pixel, so the value may be off by up to half a tenth.
    EXPECT_NEAR(w->slider('c')->value(), -4, 0.05);
    // The field must hold the slider's exact value, not the rounded -4 the click aimed at.
    EXPECT_EQ(number_of_text(w->field('c')->text().toStdString()), w->slider('c')->value());
}

// The keyboard reaches the fields and "OK" from the figure, and comes back.
TEST_F(ExploreTest, CtrlTabLeadsFromTheSlidersToTheFieldsAndTabBackToTheFigure)
{
    ExploreWindow* w = open_at(1, 0, 0);
    // Qt reports a focus widget only in an active window, so the test waits for that before it
    // follows the focus.
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    tab_to(w, 'b');
    // Plain Tab moves the ring from slider to slider inside the figure, so leaving it from the
    // middle takes Ctrl+Tab.
    QTest::keyClick(w->figure(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->field('a'));
    EXPECT_EQ(w->slider('b')->value(), 0);
    const QWidget* chain[] = {w->field('b'), w->field('c'), w->ok_button(), w->figure()};
    for (const QWidget* next : chain) {
        // The key goes to whatever has the focus now, so one wrong stop also upsets the stops
        // after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

struct TypedCase {
    const char* keys;
    double value;
    const char* field;
};

TEST_F(ExploreTest, ANumberTypedInAFieldMovesItsSlider)
{
    ExploreWindow* w = open_at(1, 2, 0);
    // The cases share one window. 25 is held to the range's end, 10; "x" and an empty field are no
    // numbers and bring back the value before them; 0.25 is kept as typed, not rounded to a tenth.
    const TypedCase cases[] = {
        {"-3,5", -3.5, "-3.5"}, {"25", 10, "10"}, {"x", 10, "10"}, {"0.25", 0.25, "0.25"}, {"", 0.25, "0.25"}};
    for (const TypedCase& c : cases) {
        type_value(w, 'b', c.keys);
        EXPECT_EQ(w->slider('b')->value(), c.value) << c.keys;
        EXPECT_EQ(w->field('b')->text(), c.field) << c.keys;
    }
}

// What the title says of the vertex, focus, axis and directrix, computed exactly here.
QStringList exact_parts(const CoefficientSet& values)
{
    // Works on rational numbers made from the typed texts, so the one rounding is that of
    // rounded_text at the end.
    const ExactAnalysis exact = exact_analysis(exact_values(values));
    const auto r = [](const mpq_class& v) { return QString::fromStdString(rounded_text(v)); };
    // The axis is vertical, so the vertex, the focus and the axis share the same x.
    return {"V(" + r(exact.vx) + ";" + r(exact.vy) + ")", "F(" + r(exact.vx) + ";" + r(exact.fy) + ")",
            "$asse$  $x=$" + r(exact.vx), "$dir$  $y=$" + r(exact.yd)};
}

TEST_F(ExploreTest, TheTitleIsExactAfterEveryMove)
{
    ExploreWindow* w = open_at(1, 0, 0);
    // A fixed seed makes the generator give the same numbers in every run, so a failure can be
    // repeated.
    std::mt19937 random(37);
    const int keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown};
    std::uniform_real_distribution<double> anywhere(-10, 10);
    for (int move = 0; move < 80; ++move) {
        const char coefficient = "abc"[random() % 3];
        // About one move in four is a click anywhere on the slider; the others are nought to four
        // keys.
        if (random() % 4 == 0) {
            QTest::mouseClick(w->figure(), Qt::LeftButton, {},
                              w->slider(coefficient)->pixel_for(anywhere(random)).toPoint());
        } else {
            tab_to(w, coefficient);
            for (unsigned i = random() % 5; i > 0; --i)
                press(w, keys[random() % 4]);
        }
        const CoefficientSet values = w->values();
        // The texts the exact analysis reads are the sliders' own values.
        EXPECT_EQ(number_of_text(values.typed.a), w->slider('a')->value());
        EXPECT_EQ(number_of_text(values.typed.b), w->slider('b')->value());
        EXPECT_EQ(number_of_text(values.typed.c), w->slider('c')->value());
        // Steps of a tenth can land on 0 exactly. There is no vertex then, so exact_parts must not
        // be asked for it.
        if (values.a == 0) {
            EXPECT_EQ(w->title(), "a = 0: non \u00e8 una parabola");
            continue;
        }
        EXPECT_FALSE(w->title().contains('\n'));
        for (const QString& part : exact_parts(values))
            EXPECT_TRUE(w->title().contains(part)) << part.toStdString() << " in " << w->title().toStdString();
    }
}

TEST_F(ExploreTest, AtAZeroNoParabolaIsDrawnAndTheTitleSaysWhy)
{
    // One step above zero, so a single Left gives exactly 0.
    ExploreWindow* w = open_at(0.1, 1, 1);
    tab_to(w, 'a');
    press(w, Qt::Key_Left);
    EXPECT_EQ(w->slider('a')->value(), 0);
    EXPECT_EQ(w->title(), "a = 0: non \u00e8 una parabola");
    EXPECT_EQ(w->parabola(), nullptr);
    // The axis and directrix have to go with the parabola: no curve at all may stay behind.
    EXPECT_TRUE(w->plot_area()->curves().empty());
    EXPECT_TRUE(w->labels().empty());
    click(w->ok_button());
    EXPECT_TRUE(plot_windows().empty());
    // "OK" is refused with a notice in the window, counted among the visible labels so that a
    // doubled or hidden one fails.
    int notices = 0;
    for (const QLabel* label : w->window()->findChildren<QLabel*>())
        notices += label->isVisible() && label->text() == "a = 0: non \u00e8 una parabola";
    EXPECT_EQ(notices, 1);
    // The click on "OK" may have moved the keyboard's focus, so it is put back on the figure; the
    // ring is still on a, and the next Left gives -0.1.
    w->figure()->setFocus();
    press(w, Qt::Key_Left);
    EXPECT_NE(w->parabola(), nullptr);
    EXPECT_TRUE(w->title().startsWith(" $y=$-0.1"));
}

TEST_F(ExploreTest, EveryMoveDrawsTheParabolaItsMarksAndTheirLabels)
{
    ExploreWindow* w = open_at(0.5, -1, -2);
    tab_to(w, 'b');
    // With a = 0.5 the focus and directrix lie 1 / (4a) = 0.5 above and below the vertex, whose y
    // is -2 - 0.25 / 2 = -2.125.
    press(w, Qt::Key_PageUp); // b = -0.5: vertex (0.5; -2.125), focus y = -1.625, directrix y = -2.625
    ASSERT_NE(w->parabola(), nullptr);
    const CurveInfo parabola = describe(w->parabola());
    for (std::size_t i = 0; i < parabola.samples(); ++i)
        EXPECT_NEAR(parabola.ys[i], 0.5 * parabola.xs[i] * parabola.xs[i] - 0.5 * parabola.xs[i] - 2, 1e-9);
    QStringList labels;
    for (const Text* text : w->labels())
        labels << text->text();
    EXPECT_EQ(labels, (QStringList{"V", "F", "asse", "dir"}));
    bool axis = false, directrix = false;
    for (const Curve* curve : w->plot_area()->curves()) {
        const CurveInfo info = describe(curve);
        // The axis is a dashed line of two points with the same x, the directrix one with the same
        // y. These values are exact in binary, so they can be compared with ==.
        axis = axis || (info.dashed && info.xs == std::vector<double>{0.5, 0.5});
        directrix = directrix || (info.dashed && info.ys == std::vector<double>{-2.625, -2.625});
    }
    EXPECT_TRUE(axis);
    EXPECT_TRUE(directrix);
    // Redrawn, not added: a move leaves as many curves and labels as before.
    const std::size_t curves = w->plot_area()->curves().size();
    press(w, Qt::Key_Right);
    EXPECT_EQ(w->plot_area()->curves().size(), curves);
    EXPECT_EQ(w->labels().size(), 4u);
}

TEST_F(ExploreTest, AsBMovesTheTracedVertexRunsAlongYEqualsCMinusAXSquared)
{
    ExploreWindow* w = open_at(0.5, -3, 1);
    press_letter(w, 't');
    EXPECT_TRUE(w->tracing());
    tab_to(w, 'b');
    // Forty steps of a tenth take b from -3 to 1. The trace then has 41 points, because the vertex
    // where tracing began counts too.
    for (int i = 0; i < 40; ++i)
        press(w, Qt::Key_Right);
    // While a single coefficient moves, the vertices stay in one run.
    ASSERT_EQ(w->trace().size(), 1u);
    ASSERT_EQ(w->trace()[0].size(), 41u);
    for (const QPointF& vertex : w->trace()[0])
        EXPECT_NEAR(vertex.y(), 1 - 0.5 * vertex.x() * vertex.x(), 1e-9) << vertex.x();
    EXPECT_NEAR(w->trace()[0].back().x(), -1, 1e-12); // b = 1: -b/2a
}

TEST_F(ExploreTest, AsAMovesTheTracedVertexRunsAlongALineAndCBeginsANewRun)
{
    ExploreWindow* w = open_at(1, 2, -1);
    press_letter(w, 't');
    tab_to(w, 'a');
    // Six steps of a half take a from 1 to 4, clear of zero, where there would be no vertex.
    for (int i = 0; i < 6; ++i)
        press(w, Qt::Key_PageUp);
    ASSERT_EQ(w->trace().size(), 1u);
    // x = -b/2a, y = c - b²/4a = c + (b/2)·x.
    for (const QPointF& vertex : w->trace()[0])
        EXPECT_NEAR(vertex.y(), -1 + 1 * vertex.x(), 1e-9);
    tab_to(w, 'c');
    press(w, Qt::Key_Right);
    tab_to(w, 'b');
    press(w, Qt::Key_Right);
    press(w, Qt::Key_Right);
    // Three moves were made since the first run, but the second run holds two points, as many as
    // the moves of b.
    ASSERT_EQ(w->trace().size(), 2u);
    EXPECT_EQ(w->trace()[1].size(), 2u);
    // "t" again stops tracing: moves leave the trace as it is.
    press_letter(w, 't');
    press(w, Qt::Key_Right);
    EXPECT_EQ(w->trace()[1].size(), 2u);
}

TEST_F(ExploreTest, GhostsStayBehindAndCClearsThemWithTheTrace)
{
    ExploreWindow* w = open_at(1, 0, 0);
    press_letter(w, 't');
    // Taken before anything moves, to compare with the ghost later: a ghost has to keep the shape
    // it had when "g" was pressed.
    const CurveInfo first = describe(w->parabola());
    press_letter(w, 'g');
    ASSERT_EQ(w->ghosts().size(), 1u);
    tab_to(w, 'c');
    // c goes from 0 to 0.5, where the second ghost is left, and then to 1, so the parabola and
    // both ghosts differ.
    press(w, Qt::Key_PageUp);
    press_letter(w, 'g');
    press(w, Qt::Key_PageUp);
    ASSERT_EQ(w->ghosts().size(), 2u);
    EXPECT_EQ(describe(w->ghosts()[0]).ys, first.ys);
    EXPECT_NE(describe(w->parabola()).ys, first.ys);
    EXPECT_TRUE(w->plot_area()->has_curve(w->ghosts()[1]));
    // The parabola is drawn over its ghosts.
    const std::vector<Curve*> order = w->plot_area()->curves();
    // Curves later in the list are drawn over earlier ones, so the ghost has to be found first.
    EXPECT_LT(std::find(order.begin(), order.end(), w->ghosts()[1]),
              std::find(order.begin(), order.end(), w->parabola()));
    const std::size_t plain = order.size() - 3; // less the two ghosts and the trace
    // As a letter key "c" means clear. It isn't the coefficient c, although the ring is on that
    // slider.
    press_letter(w, 'c');
    EXPECT_TRUE(w->ghosts().empty());
    EXPECT_TRUE(w->trace().empty());
    EXPECT_EQ(w->plot_area()->curves().size(), plain);
}

TEST_F(ExploreTest, SpaceSweepsTheKeyboardsSliderToAndFroAndStops)
{
    ExploreWindow* w = open_at(1, 0, 2);
    tab_to(w, 'b');
    press(w, Qt::Key_Space);
    ASSERT_TRUE(w->animating());
    EXPECT_EQ(w->animated_slider(), w->slider('b'));
    // The range from -10 to 10 is 20 wide, so a quarter of it is 5 units a second.
    w->advance_animation(1000); // a quarter of the way across the range each second
    EXPECT_DOUBLE_EQ(w->slider('b')->value(), 5);
    // Two seconds would cover 10 units but only 5 are left. The value stops at 10 and turns back
    // with the next step; the surplus isn't carried over.
    w->advance_animation(2000);
    EXPECT_DOUBLE_EQ(w->slider('b')->value(), 10);
    w->advance_animation(1000);
    EXPECT_DOUBLE_EQ(w->slider('b')->value(), 5);
    // On the event loop's own clock too.
    const double before = w->slider('b')->value();
    QTest::qWait(200);
    // Only the direction is checked, since the time that really passes in the wait varies.
    EXPECT_LT(w->slider('b')->value(), before);
    press(w, Qt::Key_Space);
    EXPECT_FALSE(w->animating());
    const double stopped = w->slider('b')->value();
    // A timer still running after the stop would move the value during this wait.
    QTest::qWait(100);
    EXPECT_EQ(w->slider('b')->value(), stopped);
    EXPECT_EQ(w->slider('c')->value(), 2);
}

TEST_F(ExploreTest, ASweepIsAnnouncedWhereItStops)
{
    ExploreWindow* w = open_at(1, 0, 0);
    tab_to(w, 'c');
    press(w, Qt::Key_Right);
    EXPECT_EQ(w->figure_reading()->live_text(), "c 0,1: vertice 0; 0,1");
    press(w, Qt::Key_Space);
    w->advance_animation(400); // c = 2.1: five units a second
    w->advance_animation(400); // c = 4.1
    // The text is still that of the key press: speaking at every step of a sweep would flood the
    // listener.
    EXPECT_EQ(w->figure_reading()->live_text(), "c 0,1: vertice 0; 0,1");
    // The stop is what brings the announcement, with the value reached: 0.1 + 2 + 2 = 4.1.
    press(w, Qt::Key_Space);
    EXPECT_EQ(w->figure_reading()->live_text(), "c 4,1: vertice 0; 4,1");
}

TEST_F(ExploreTest, TheSweepOfAPassesOverZero)
{
    ExploreWindow* w = open_at(-0.5, 0, 0);
    press(w, Qt::Key_Space); // no ring yet: a moves
    ASSERT_EQ(w->animated_slider(), w->slider('a'));
    w->advance_animation(100); // -0.5 + 0.5
    // 0.1 s at 5 units a second would land on 0, where there is no parabola. The sweep goes on to
    // 0.01 instead, so the picture doesn't blink, while the keys do stop at 0.
    EXPECT_EQ(w->slider('a')->value(), 0.01);
    EXPECT_NE(w->parabola(), nullptr);
    press(w, Qt::Key_Space);
}

TEST_F(ExploreTest, OkOpensAPlotWindowForTheValuesShown)
{
    ExploreWindow* w = open_at(1, 0, 0);
    tab_to(w, 'a');
    press(w, Qt::Key_Right); // 1.1
    tab_to(w, 'c');
    press(w, Qt::Key_PageDown); // -0.5
    click(w->ok_button());
    ASSERT_EQ(plot_windows().size(), 1u);
    const QString title = plot_title(plot_windows()[0]);
    // The plot's title has several lines; its first must equal the explore window's whole title.
    EXPECT_EQ(title.section('\n', 0, 0), w->title());
    EXPECT_TRUE(title.startsWith(" $y=$1.1$x^2$-0.5")) << title.toStdString();
}

TEST_F(ExploreTest, AScreenReaderHearsTheSlidersInItalian)
{
    ExploreWindow* w = open_at(1, -2, 0.5);
    FigureReading* reading = w->figure_reading();
    EXPECT_EQ(reading->name_of(w->slider('a')), "coefficiente a");
    EXPECT_EQ(reading->name_of(w->slider('c')), "coefficiente c");
    EXPECT_EQ(w->field('b')->accessibleName(), "coefficiente b");
    tab_to(w, 'a');
    press(w, Qt::Key_PageUp); // a = 1.5: vertex (2/3; 0.5 - 4/6)
    EXPECT_EQ(w->slider('a')->spoken_value(), "1,5");
    EXPECT_EQ(reading->live_text(), "a 1,5: vertice 0,67; meno 0,17");
    tab_to(w, 'b');
    press(w, Qt::Key_Right);
    EXPECT_EQ(w->slider('b')->spoken_value(), "meno 1,9");
    // b = -1.9 puts the vertex at 1.9 / 3 = 0.63.
    EXPECT_TRUE(reading->live_text().startsWith("b meno 1,9: vertice 0,63; "));
    int title_lines = 0; // the title's one line, besides the live line of what was said
    for (QObject* part : reading->parts()) {
        const auto* line = dynamic_cast<const ReadingLine*>(part);
        // Adds 1 for a reading line that isn't the live one. For parts of other kinds the cast
        // gives null and adds 0.
        title_lines += line && !line->live;
    }
    EXPECT_EQ(title_lines, 1);
}

// What an assistive technology asks the figure for: each slider by its name, its value in Italian; the
// name carries the value too, as a screen reader writes the value interface's number with a point.
TEST_F(ExploreTest, TheSlidersInterfacesGiveTheirValuesWithADecimalComma)
{
    ExploreWindow* w = open_at(-1.5, 0.25, 3);
    // Goes through Qt's accessibility interface, as a screen reader does, instead of asking
    // FigureReading directly.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(w->figure());
    ASSERT_NE(chart, nullptr);
    QStringList said;
    for (int i = 0; i < chart->childCount(); ++i) {
        QAccessibleInterface* part = chart->child(i);
        // The figure has parts with other roles too, so the sliders are picked by role; their
        // order a, b, c is part of what is checked.
        if (part->role() == QAccessible::Slider)
            said << part->text(QAccessible::Name) + ": " + part->text(QAccessible::Value);
    }
    EXPECT_EQ(said, (QStringList{"coefficiente a, meno 1,5: meno 1,5", "coefficiente b, 0,25: 0,25",
                                 "coefficiente c, 3: 3"}));
}

TEST_F(ExploreTest, KeyHPlaysTheParabolaOrSaysWhyNot)
{
    // Points the sound client at a socket that doesn't exist, so playing fails in the same way on
    // a machine with sound and on one without.
    qputenv("PULSE_SERVER", "unix:/nonexistent/orvik-test-no-server");
    ExploreWindow* w = open_at(1, 0, 0);
    press_letter(w, 'h');
    int notices = 0;
    for (const QLabel* label : w->window()->findChildren<QLabel*>())
        notices += label->isVisible() && label->text().startsWith("Impossibile riprodurre il suono");
    EXPECT_EQ(notices, 1);
    // The environment belongs to the whole process, so the setting is taken back before other
    // tests run.
    qunsetenv("PULSE_SERVER");
}

// Every move makes curves and texts and takes those of the last away: after many the area holds
// what it held after one (the sanitizer build's leak check sees the rest).
TEST_F(ExploreTest, TenThousandMovesLeaveNothingBehind)
{
    ExploreWindow* w = open_at(1, 0, 0);
    tab_to(w, 'b');
    press(w, Qt::Key_Right);
    // Counted after a first move, so that whatever a move makes is already part of the number to
    // compare with.
    const std::size_t curves = w->plot_area()->curves().size();
    const std::size_t texts = w->plot_area()->texts().size();
    Slider* b = w->slider('b');
    for (int i = 0; i < 10000; ++i) {
        // Calls the slider directly, without key events, to keep ten thousand moves quick. Right
        // and Left alternate, so b swings between 0.1 and 0.2 and never stops at an end, where a
        // key would change nothing.
        b->press_key(i % 2 ? Qt::Key_Left : Qt::Key_Right);
        // Lets queued events such as repaints run now and then, so curves are also drawn between
        // their making and removal.
        if (i % 500 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
    EXPECT_EQ(w->plot_area()->curves().size(), curves);
    EXPECT_EQ(w->plot_area()->texts().size(), texts);
}

} // namespace
} // namespace orvik::testing
