// The window "Orvik - problemi", reached from the entry window and driven with real key events.
#include "app_support.h"
#include "app/problems_window.h"
#include "figure/area.h"
#include "figure/figure.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QStackedWidget>

namespace orvik::testing {
namespace {

// Drives the problems window through the entry window's fixture: F2 or the link at the foot opens
// it, problems_window() finds it among the visible top-level widgets by its title, and
// problems_of() takes the ProblemsWindow object from its children. choose() and type_all() then
// pick a row and fill its fields, "OK" is pressed, and the outcome is read either from the plot
// windows opened or from the notice. Plot windows outlive the press that opened them, so a test
// that opens several deletes them between cases. The last test needs no window and checks just the
// command line.
QWidget* problems_window()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Orvik - problemi")
            return window;
    return nullptr;
}

// Looks among the direct children of the window. A null window gives null, so
// problems_of(problems_window()) can be chained and checked once.
ProblemsWindow* problems_of(QWidget* window)
{
    if (!window)
        return nullptr;
    for (QObject* child : window->children())
        if (auto* problems = dynamic_cast<ProblemsWindow*>(child))
            return problems;
    return nullptr;
}

// Without a figure or an area the title is an empty string, so a startsWith() check on it fails
// instead of crashing.
QString plot_title(const QWidget* plot)
{
    const auto* fig = plot->findChild<const Figure*>();
    return fig && !fig->areas().empty() ? fig->areas().front()->title() : QString();
}

// Found by its visible text, so a changed caption gives null here.
QPushButton* link_of(QWidget* entry)
{
    for (QPushButton* button : entry->findChildren<QPushButton*>())
        if (button->text() == "Altri problemi (F2)")
            return button;
    return nullptr;
}

// The problem chosen as a keyboard user chooses it: the list, then the arrow keys.
void choose(ProblemsWindow* w, int row)
{
    w->list->setFocus();
    // Home goes back to row 0, so the result does not depend on the earlier choice: row 7 is Home
    // and then seven Downs.
    QTest::keyClick(w->list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(w->list, Qt::Key_Down);
}

// Typed with real keys; a text no key gives (the typographic minus) pasted with Ctrl+V.
void type_all(const std::vector<QLineEdit*>& fields, const QStringList& texts)
{
    // Fields and texts are paired by position, so texts needs at least as many entries as fields.
    // Nothing is cleared first: a field already filled must be emptied by the caller, or the new
    // text joins the old.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString& text = texts[static_cast<qsizetype>(i)];
        // One character from 128 up sends the whole text through the clipboard: in "−3" the minus
        // is U+2212.
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii) {
            type(fields[i], text);
            continue;
        }
        QGuiApplication::clipboard()->setText(text);
        fields[i]->setFocus();
        QTest::keyClick(fields[i], Qt::Key_V, Qt::ControlModifier);
    }
}

TEST_F(EntryWindowTest, F2OpensTheProblemsWindowWithTheSixProblems)
{
    // Nothing is open before F2, so the window found below is the one F2 opened.
    EXPECT_EQ(problems_window(), nullptr);
    QTest::keyClick(window->e1.entry1, Qt::Key_F2);
    QWidget* shown = problems_window();
    ASSERT_NE(shown, nullptr);
    ProblemsWindow* w = problems_of(shown);
    ASSERT_NE(w, nullptr);
    QStringList names;
    for (int i = 0; i < w->list->count(); ++i)
        names << w->list->item(i)->text();
    // The order counts as much as the names: the row numbers given to choose() are positions in
    // this list.
    EXPECT_EQ(names, (QStringList{"Passante per tre punti A, B, C", "Di vertice V e passante per P",
                                  "Di fuoco F e direttrice y = k", "Di vertice V e fuoco F",
                                  "Di vertice V e direttrice y = k", "Di asse x = h e passante per A e B",
                                  "Retta e parabola", "Tangenti di coefficiente angolare dato", "Esplora a, b, c"}));
    EXPECT_EQ(w->list->accessibleName(), "Problemi");
}

TEST_F(EntryWindowTest, TheLinkAtTheFootOpensItBelowEveryRow)
{
    QPushButton* link = link_of(root);
    ASSERT_NE(link, nullptr);
    EXPECT_GT(link->geometry().top(), window->btn_browser_on->geometry().bottom());
    EXPECT_LE(link->geometry().bottom(), root->height());
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QWidget* shown = problems_window();
    ASSERT_NE(shown, nullptr);
    // Asked for again, the window open comes to the front with what was typed in it; no second one.
    problems_of(shown)->fields_of(ProblemKind::three_points).front()->setText("5");
    // The first request came from the link, this one from F2: both routes must lead to the same
    // window.
    QTest::keyClick(window->e1.entry1, Qt::Key_F2);
    // Counted over all top-level widgets, since problems_window() stops at the first match and
    // would hide a second one.
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        open += top->isVisible() && top->windowTitle() == "Orvik - problemi";
    EXPECT_EQ(open, 1);
    EXPECT_EQ(problems_of(problems_window())->fields_of(ProblemKind::three_points).front()->text(), "5");
}

// The line problems: a, b, c and the line typed, the window opened for the parabola as typed, the
// line's points drawn; each page's fields and "OK" inside the window.
TEST_F(EntryWindowTest, ALineAgainstTheParabolaOpensItsPlotWindow)
{
    QTest::keyClick(window->e1.entry1, Qt::Key_F2);
    ProblemsWindow* w = problems_of(problems_window());
    ASSERT_NE(w, nullptr);
    // The title is compared by its beginning. 1, -2, -3 gives x^2-2x-3; 0,5 with b = 0 and c = -1
    // gives 0.5x^2-1, the comma shown as a point and the zero term left out.
    const struct {
        int row;
        ProblemKind kind;
        QStringList texts;
        QString title;
    } cases[] = {
        {6, ProblemKind::line_parabola, {"1", "-2", "-3", "1", "1"}, " $y=$$x^2$-2$x$-3 "},
        {7, ProblemKind::slope_tangent, {"0,5", "0", "-1", "2"}, " $y=$0.5$x^2$-1 "},
    };
    for (const auto& c : cases) {
        choose(w, c.row);
        EXPECT_EQ(w->chosen(), c.kind);
        type_all(w->fields_of(c.kind), c.texts);
        QWidget* page = w->pages->currentWidget();
        EXPECT_LE(w->ok->geometry().bottom(), w->root->height());
        // The page's lower edge is y = height in its own coordinates; mapTo() turns it into the
        // root's, where it can be compared with the top of "OK".
        EXPECT_LE(page->mapTo(w->root, QPoint(0, page->height())).y(), w->ok->geometry().top());
        w->ok->setFocus();
        QTest::keyClick(w->ok, Qt::Key_Space);
        ASSERT_FALSE(plot_windows().empty());
        EXPECT_TRUE(plot_title(plot_windows().back()).startsWith(c.title))
            << plot_title(plot_windows().back()).toStdString();
        EXPECT_FALSE(w->notice->isVisible());
        // Without this, the plot of one case would satisfy the next case's check, and the refusal
        // below would not find the list empty.
        for (QWidget* plot : plot_windows())
            delete plot;
    }
    // a = 0 is refused in Italian, and nothing opens.
    choose(w, 6);
    // The fields still hold the first case's 1, -2, -3, 1, 1, and typing adds to what is there.
    for (QLineEdit* field : w->fields_of(ProblemKind::line_parabola))
        field->clear();
    type_all(w->fields_of(ProblemKind::line_parabola), {"0", "1", "1", "1", "1"});
    QTest::keyClick(w->ok, Qt::Key_Space);
    EXPECT_TRUE(plot_windows().empty());
    EXPECT_TRUE(w->notice->isVisible());
    EXPECT_TRUE(w->notice->text().contains(QString::fromUtf8("è una retta, non una parabola")));
}

TEST_F(EntryWindowTest, ChooseTypeAndOkOpensThePlotWindowOfTheParabolaFound)
{
    QTest::keyClick(window->e1.entry1, Qt::Key_F2);
    ProblemsWindow* w = problems_of(problems_window());
    ASSERT_NE(w, nullptr);
    choose(w, 0);
    EXPECT_EQ(w->chosen(), ProblemKind::three_points);
    EXPECT_EQ(w->pages->currentIndex(), 0);
    // A comma and the typographic minus are read as in the entry window; letters are cleaned away.
    type_all(w->fields_of(ProblemKind::three_points), {"0", "1", "3", "2x", QString::fromUtf8("\u22123"), "6,0"});
    // Read before "OK" is pressed: the cleaning happens in the field itself, not when the problem
    // is solved.
    EXPECT_EQ(w->fields_of(ProblemKind::three_points)[3]->text(), "2");
    EXPECT_EQ(w->fields_of(ProblemKind::three_points)[4]->text(), "-3");
    w->ok->setFocus();
    QTest::keyClick(w->ok, Qt::Key_Space);
    ASSERT_EQ(plot_windows().size(), 1u);
    // The points are (0, 1), (3, 2) and (-3, 6). The first gives c = 1; then 9a + 3b = 1 and 9a -
    // 3b = 5, so a = 1/3 and b = -2/3.
    EXPECT_TRUE(plot_title(plot_windows().front()).startsWith(" $y=$(1/3)$x^2$-(2/3)$x$+1 "))
        << plot_title(plot_windows().front()).toStdString();
    EXPECT_FALSE(w->notice->isVisible());
}

TEST_F(EntryWindowTest, EachProblemKeepsItsFieldsNamedForAScreenReader)
{
    QTest::keyClick(window->e1.entry1, Qt::Key_F2);
    ProblemsWindow* w = problems_of(problems_window());
    choose(w, 2);
    EXPECT_EQ(w->chosen(), ProblemKind::focus_directrix);
    const std::vector<QLineEdit*>& fields = w->fields_of(ProblemKind::focus_directrix);
    ASSERT_EQ(fields.size(), 3u);
    QStringList names, descriptions;
    for (QLineEdit* field : fields) {
        EXPECT_TRUE(field->isVisible());
        names << field->accessibleName();
        descriptions << field->accessibleDescription();
        // The field's name has just been added, so size - 1 is the field's own index: 0 for Fx, 2
        // for k. The label at that index must have this field as its buddy.
        auto* caption = qobject_cast<QLabel*>(
            field->parentWidget()->findChildren<QLabel*>().at(static_cast<qsizetype>(names.size() - 1)));
        EXPECT_EQ(caption->buddy(), field);
    }
    EXPECT_EQ(names, (QStringList{"Fx", "Fy", "k"}));
    EXPECT_EQ(descriptions, (QStringList{"ascissa del fuoco F", "ordinata del fuoco F", "direttrice y = k"}));
    // Leaving the problem hides its fields but must not empty them: the 7 is there again on
    // return.
    type(fields[0], "7");
    choose(w, 3);
    EXPECT_FALSE(fields[0]->isVisible());
    choose(w, 2);
    EXPECT_EQ(fields[0]->text(), "7");
}

TEST_F(EntryWindowTest, ARefusalIsTheRedNoticeAndNothingOpens)
{
    QTest::keyClick(window->e1.entry1, Qt::Key_F2);
    ProblemsWindow* w = problems_of(problems_window());
    // The points of the first case lie on y = x. In the second, V and P share the ordinate 2, so a
    // = 0 and the curve is y = 2. Row 4 takes Vx, Vy and k, and tells an empty Vy from a lone
    // minus. In the last case a would be 2.5·10^309.
    const struct {
        int row;
        QStringList texts;
        QString notice;
    } cases[] = {
        {0,
         {"0", "0", "1", "1", "2", "2"},
         "A, B e C sono allineati: nessuna parabola con asse verticale passa per i tre punti"},
        {1, {"1", "2", "4", "2"}, QString::fromUtf8("la curva trovata \u00e8 una retta, non una parabola")},
        {4, {"1", "", "3"}, "Vy: manca il valore"},
        {4, {"1", "-", "3"}, QString::fromUtf8("Vy: non \u00e8 un numero")},
        // a = 1/(4·10^-310) is beyond the largest double
        {4, {"0", "0." + QString(309, '0') + "1", "0"}, "Numeri troppo grandi o troppo piccoli per il programma"},
    };
    for (const auto& c : cases) {
        choose(w, c.row);
        const std::vector<QLineEdit*>& fields = w->fields_of(w->chosen());
        // Row 4 comes three times running and keeps its texts, so without clearing, the second Vx
        // would become "11".
        for (QLineEdit* field : fields)
            field->clear();
        type_all(fields, c.texts);
        QTest::mouseClick(w->ok, Qt::LeftButton);
        EXPECT_TRUE(plot_windows().empty());
        EXPECT_TRUE(w->notice->isVisible());
        EXPECT_EQ(w->notice->text(), c.notice);
        EXPECT_GT(w->notice->geometry().top(), w->ok->geometry().bottom());
    }
    // Choosing another problem clears the notice; the window stays usable.
    choose(w, 3);
    EXPECT_FALSE(w->notice->isVisible());
    EXPECT_NE(problems_window(), nullptr);
}

TEST(ProblemsWindowStart, OnlyTheOptionAloneOpensIt)
{
    char program[] = "orvik", problems[] = "--problems", other[] = "a=1";
    char* alone[] = {program, problems};
    char* with_more[] = {program, problems, other};
    EXPECT_TRUE(wants_problems_window(2, alone));
    EXPECT_FALSE(wants_problems_window(3, with_more));
    // The array still holds "--problems" at index 1, but a count of 1 covers the program name
    // alone: the count decides, not the array's contents.
    EXPECT_FALSE(wants_problems_window(1, alone));
}

} // namespace
} // namespace orvik::testing
