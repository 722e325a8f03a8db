// The plot window for a screen reader, read and moved through the interfaces assistive technology
// uses: the figure as a chart with its title, its sliders, its options and a live line; and the
// colours of the panel and the coordinate labels that a weak eye still tells apart.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

#include <tuple>
#include <sys/wait.h>
#include <unistd.h>

#include "figure/area.h"
#include "media/figure_media.h"
#include "figure/figure_reading.h"
#include "plot/save_dialog.h"
#include "temporary_home.h"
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
        // A slider's name goes on with its value.
        for (int i = 0; i < chart()->childCount(); ++i) {
            const QString named = chart()->child(i)->text(QAccessible::Name);
            if (named == name || named.startsWith(name + ", "))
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

// Said on every arrival in the window: its equation, and in one sentence where the rest is.
TEST_F(Reading, TheFigureIsAChartNamedByItsEquationAndDescribedInOneSentence)
{
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->role(), QAccessible::Chart);
    EXPECT_EQ(chart()->text(QAccessible::Name),
              QString::fromUtf8("Grafico della parabola y uguale x al quadrato meno 2 x meno 3"));
    EXPECT_EQ(chart()->text(QAccessible::Description),
              QString::fromUtf8("Tab per i comandi, F1 per la soluzione, h per ascoltare il grafico, k per l'elenco dei tasti."));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(win.w->window());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name),
              QString::fromUtf8("Orvik V 1.8 - win B, parabola y uguale x al quadrato meno 2 x meno 3"));
}

// The key list on demand: "k" says every key with what it does.
TEST_F(Reading, KeyKSaysEveryKey)
{
    win.key_over_ax('k');
    const QString said = live_line()->text(QAccessible::Name);
    EXPECT_TRUE(said.startsWith("Tasti. ")) << said.toStdString();
    for (const char* key : {"a", "d", "r", "q", "v", "e", "s", "h", "F1", "Ctrl+S", "Ctrl+P", "k"}) {
        const QString listed = spoken(key) + ": ";
        EXPECT_TRUE(said.startsWith("Tasti. " + listed) || said.contains("; " + listed))
            << key << " in " << said.toStdString();
    }
}

// The title's lines in speech form, each a text a screen reader reads word by word, and each a stop of
// the keyboard: the window opens with the focus on the first.
TEST_F(Reading, TheTitleIsThreeSpokenLinesEachAStopOfTheKeyboard)
{
    ASSERT_GE(chart()->childCount(), 3);
    const QStringList expected = {
        QString::fromUtf8("y uguale x al quadrato meno 2 x meno 3, derivata y primo uguale 2 x meno 2, "
                          "vertice (1; meno 4), fuoco (1; meno 3,75), asse x uguale 1, direttrice y uguale meno 4,25"),
        QString::fromUtf8("tangente in Xo1: y uguale 4 x meno 12, tangente in Xo2: y uguale meno 4 x meno 4"),
        QString::fromUtf8("prima tangente da P1: y uguale meno 2 x meno 3, seconda tangente da P1: y uguale 2 x meno 7, "
                          "prima tangente da P2: y uguale meno 4 x meno 4, seconda tangente da P2: y uguale 0 x meno 4"),
    };
    ASSERT_TRUE(tab_in_active_window(0));
    const QRect title = QRect(win.fig()->mapToGlobal(win.ax()->title_box().topLeft()), win.ax()->title_box().size());
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* line = chart()->child(i);
        EXPECT_EQ(line->role(), QAccessible::StaticText);
        EXPECT_EQ(line->text(QAccessible::Name), expected[i]);
        EXPECT_EQ(line->parent()->object(), win.fig());
        EXPECT_EQ(chart()->indexOfChild(line), i);
        EXPECT_TRUE(title.contains(line->rect())) << i;
        EXPECT_TRUE(line->state().focusable);
        EXPECT_EQ(line->state().focused, true) << i;
        EXPECT_EQ(chart()->focusChild(), line);
        QAccessibleTextInterface* text = line->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, -1), expected[i]);
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(-1, QAccessible::LineBoundary, &start, &end), expected[i]);
        EXPECT_EQ(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), expected[i].section(' ', 0, 0) + " ");
        QTest::keyClick(win.fig(), Qt::Key_Tab);
        EXPECT_FALSE(line->state().focused);
    }
}

TEST_F(Reading, EachSliderTellsItsRangeAndValueAndMovesAsADragDoes)
{
    for (const SliderRow& row : PlotWindowProbe::slider_rows()) {
        const std::string name = row.spoken.toStdString();
        QAccessibleInterface* slider = part(row.spoken);
        ASSERT_NE(slider, nullptr) << name;
        EXPECT_EQ(slider->role(), QAccessible::Slider);
        EXPECT_EQ(slider->object(), p.slider(row));
        EXPECT_TRUE(slider->state().focusable);
        EXPECT_FALSE(slider->rect().isEmpty());
        QAccessibleValueInterface* value = slider->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->minimumValue().toDouble(), row.minimum) << name;
        EXPECT_EQ(value->maximumValue().toDouble(), row.maximum) << name;
        EXPECT_EQ(value->currentValue().toDouble(), row.start) << name;
        EXPECT_EQ(value->minimumStepSize().toDouble(), row.step) << name;
        EXPECT_EQ(slider->text(QAccessible::Name), row.spoken + ", " + slider->text(QAccessible::Value));
    }
    // The names and values as a voice says them.
    const std::vector<std::pair<QString, QString>> said = {
        {"dilatazione dell'asse y", "1"},
        {"inizio dell'intervallo y", "meno 4"},
        {"inizio dell'intervallo x", "meno 4"},
        {"dilatazione dell'asse x", "1"},
    };
    for (const auto& [name, value] : said)
        EXPECT_EQ(part(name)->text(QAccessible::Value), value) << name.toStdString();
    QAccessibleValueInterface* x_range = part("inizio dell'intervallo x")->valueInterface();
    x_range->setCurrentValue(-10.0);
    EXPECT_EQ(p.x_slider()->value(), -10);
    EXPECT_EQ(p.xl(), -10);
    EXPECT_EQ(p.trtr(), 1);
    EXPECT_EQ(part("inizio dell'intervallo x")->text(QAccessible::Value), "meno 10");
    x_range->setCurrentValue(-3.5);
    EXPECT_EQ(part("inizio dell'intervallo x")->text(QAccessible::Value), "meno 3,5");
    EXPECT_EQ(part("inizio dell'intervallo x")->text(QAccessible::Name), "inizio dell'intervallo x, meno 3,5");
    x_range->setCurrentValue(99.0);   // clamped as a drag past the end is
    EXPECT_EQ(p.x_slider()->value(), 30);
    x_range->setCurrentValue(QString("not a number"));
    EXPECT_EQ(p.x_slider()->value(), 30);
}

TEST_F(Reading, EachOptionIsARadioButtonPressedAsAClick)
{
    for (const GroupRow& row : PlotWindowProbe::group_rows()) {
        QAccessibleInterface* of = part(row.spoken);
        ASSERT_NE(of, nullptr) << row.spoken.toStdString();
        EXPECT_EQ(of->role(), QAccessible::Grouping);
        ASSERT_EQ(of->childCount(), p.group(row)->options().size());
        ASSERT_EQ(of->childCount(), row.spoken_options.size());
        for (int i = 0; i < of->childCount(); ++i) {
            QAccessibleInterface* button = of->child(i);
            EXPECT_EQ(button->role(), QAccessible::RadioButton);
            EXPECT_EQ(button->text(QAccessible::Name), row.spoken_options[i]);
            EXPECT_EQ(button->text(QAccessible::Description), QString("%1 di %2").arg(i + 1).arg(of->childCount()));
            EXPECT_TRUE(button->state().checkable);
            EXPECT_EQ(button->state().checked, i == 0);
            EXPECT_EQ(button->parent()->object(), p.group(row));
            EXPECT_EQ(of->indexOfChild(button), i);
        }
    }
    // Said in Italian.
    for (const auto& [group, name, control] : {std::tuple{"colore della tangente in Xo2", "giallo", p.t2_button()},
                                               std::tuple{"colore delle tangenti da P1", "verde", p.tp1_button()}}) {
        QAccessibleInterface* button = option(group, name);
        ASSERT_NE(button, nullptr) << group << " " << name;
        EXPECT_EQ(button->parent()->object(), control);
    }
    QAccessibleInterface* dark = option("sfondo", "scuro");
    ASSERT_NE(dark->actionInterface(), nullptr);
    EXPECT_TRUE(dark->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    dark->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(p.bg_button()->marked(), "Dark");
    EXPECT_TRUE(dark->state().checked);
    EXPECT_FALSE(option("sfondo", "bianco")->state().checked);

    OpenWindow clicked(worked_example());
    clicked.click_option(clicked.probe().bg_button(), "Dark");
    EXPECT_EQ(figure_image(*win.fig()), figure_image(*clicked.fig()));

    option("colore della parabola", "rosso")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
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
    EXPECT_TRUE(QRegularExpression(R"(^marcatore in \(1(,0\d)?; 2(,0\d)?\)$)").match(marker).hasMatch())
        << marker.toStdString();
    for (double x : {-2.0, 0.5, 3.0})
        win.move(win.ax()->pixel_at(x, 3));
    EXPECT_EQ(live_line()->text(QAccessible::Name), marker);
    const QPoint click = win.ax()->pixel_at(-1, 1).toPoint();
    QTest::mouseClick(win.fig(), Qt::LeftButton, {}, click);
    EXPECT_EQ(live_line()->text(QAccessible::Name), spoken(p.labels().back()->text()));
    EXPECT_NE(live_line()->text(QAccessible::Name), marker);
    win.move(win.ax()->pixel_at(2, -2));
    EXPECT_NE(live_line()->text(QAccessible::Name), spoken(p.labels().back()->text()));
}

// Each key says what it did, or why it did nothing, on the live line.
TEST_F(Reading, EachKeySaysItsEffect)
{
    struct KeySaid {
        char key;
        const char* said;
    };
    const KeySaid before_a_slider_moved[] = {
        {'q', "prima sposta un cursore"}, {'v', "prima sposta un cursore"}, {'e', "prima sposta un cursore"},
        {'d', "nessun marcatore da eliminare"},
    };
    for (const KeySaid& row : before_a_slider_moved) {
        win.key_over_ax(row.key);
        EXPECT_EQ(live_line()->text(QAccessible::Name), row.said) << row.key;
    }
    p.x_slider()->set_value(-6);
    const KeySaid after[] = {
        {'q', "derivata visibile"}, {'q', "derivata nascosta"}, {'v', "cursore spento"}, {'v', "cursore attivo"},
        {'e', "cursore fermo"}, {'e', "il cursore segue il puntatore"}, {'d', "nessun marcatore da eliminare"},
        {'a', "marcatore in (1; 1)"}, {'d', "marcatore eliminato"}, {'d', "nessun marcatore da eliminare"},
        {'a', "marcatore in (1; 1)"}, {'r', "marcatori tolti"},
    };
    for (const KeySaid& row : after) {
        win.key(row.key, win.ax()->pixel_at(1, 1));
        const QString said = live_line()->text(QAccessible::Name);
        if (row.key == 'a')   // where the pointer's pixel is, within a hundredth
            EXPECT_TRUE(QRegularExpression(R"(^marcatore in \(1(,0\d|,99|,98)?; 1(,0\d|,99|,98)?\)$)").match(said).hasMatch())
                << said.toStdString();
        else
            EXPECT_EQ(said, row.said) << row.key;
    }
}

// The fields of a plot window's dialogs (the save dialog's file name) answer as the entry window's do:
// the word at the end of "12" is asked in a child process with five seconds, as the toolkit's own
// interface would never answer.
TEST_F(Reading, ADialogsFieldAnswersTheWordAtTheEnd)
{
    const testing::TemporaryHome home;   // the dialog opens in the image folder of a home of its own
    SaveDialog dialog(win.w->window());
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText("12");
    QLineEdit& field = *name;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        int start = -1, end = -1;
        const QString word = QAccessible::queryAccessibleInterface(&field)->textInterface()->textAtOffset(
            -1, QAccessible::WordBoundary, &start, &end);
        _exit(word == "12" && start == 0 && end == 2 ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "no answer within five seconds";
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

TEST_F(Reading, TheRingsControlHasTheFocus)
{
    ASSERT_TRUE(tab_in_active_window(5));
    EXPECT_EQ(chart()->focusChild(), part("inizio dell'intervallo x"));
    EXPECT_TRUE(part("inizio dell'intervallo x")->state().focused);
    EXPECT_FALSE(part("inizio dell'intervallo y")->state().focused);
}

// As in a desktop's radio group: Tab to a group puts the focus on its checked option, and an arrow
// that checks another option moves the focus with it. That a screen reader hears the move is the
// assistive-technology client's test: the offscreen platform passes no event on.
TEST_F(Reading, AGroupsFocusIsOnItsCheckedOption)
{
    ASSERT_TRUE(tab_in_active_window(7));
    QAccessibleInterface* white = option("sfondo", "bianco");
    QAccessibleInterface* dark = option("sfondo", "scuro");
    ASSERT_TRUE(white && dark);
    EXPECT_EQ(chart()->focusChild(), white);
    EXPECT_EQ(part("sfondo")->focusChild(), white);
    EXPECT_TRUE(white->state().focused);
    EXPECT_TRUE(white->state().focusable);
    EXPECT_FALSE(part("sfondo")->state().focused);

    QTest::keyClick(win.fig(), Qt::Key_Down);
    EXPECT_EQ(chart()->focusChild(), dark);
    EXPECT_TRUE(dark->state().focused);
    EXPECT_FALSE(white->state().focused);

    QTest::keyClick(win.fig(), Qt::Key_Tab);   // on to "Graph", its first option checked
    EXPECT_EQ(chart()->focusChild(), option("colore della parabola", "blu"));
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
