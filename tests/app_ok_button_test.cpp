// The "OK" button: prompt, image folder, reading the form and opening plot windows.
#include "app_support.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "access/speech_text.h"
#include "plot/image_folder.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

namespace orvik::testing {
namespace {

// Both prompts are compared exactly, padding spaces included, so a change of spacing in the
// window's text fails these tests too.
const QString fresh_prompt = "     OK >> Plot      ";
const QString after_ok_prompt = " Cambia Valori >> OK ";

// isDir() follows links, so a link to a folder counts as the folder, while a plain file at that
// path gives false.
bool image_folder_exists()
{
    return QFileInfo(img_folder()).isDir();
}

// The title of a plot window's main plotting area: it states the values the window was given.
QString title_of(const QWidget* plot)
{
    // The search goes down through all descendants of the plot window. An empty title means no
    // figure or no area was found, so callers check that a title is not empty before comparing two
    // of them.
    const auto* fig = plot->findChild<const Figure*>();
    if (!fig || fig->areas().empty())
        return {};
    return fig->areas().front()->title();
}

TEST_F(EntryWindowTest, NothingIsMadeAtStart)
{
    EXPECT_EQ(prompt(), fresh_prompt);
    // Looking for the parent "Images" is enough: without it the graph folder cannot exist either.
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/Images"));
    EXPECT_TRUE(plot_windows().empty());
    EXPECT_FALSE(window->notice->isVisible());
}

TEST_F(EntryWindowTest, OkOnEmptyFormShowsZerosMakesTheFolderAndOpensNothing)
{
    click(window->button);
    EXPECT_EQ(prompt(), after_ok_prompt);
    // Only the first three fields, a, b and c, are filled with "0" when left empty. The other six
    // stay empty, which is how an unset value looks.
    EXPECT_EQ(texts_of(nine_fields(window->e1)),
              (std::vector<QString>{"0", "0", "0", "", "", "", "", "", ""}));
    EXPECT_TRUE(image_folder_exists());
    EXPECT_TRUE(plot_windows().empty());
}

TEST_F(EntryWindowTest, OkTwiceOpensTwoWindows)
{
    type(window->e1.entry1, "1");
    click(window->button);
    ASSERT_EQ(plot_windows().size(), 1u);
    click(window->button);
    ASSERT_EQ(plot_windows().size(), 2u);
    EXPECT_EQ(prompt(), after_ok_prompt);
    // Two windows without a figure would both give an empty title and pass the comparison below,
    // so this check has to come with it.
    EXPECT_FALSE(title_of(plot_windows().at(0)).isEmpty());
    EXPECT_EQ(title_of(plot_windows().at(0)), title_of(plot_windows().at(1)));
}

TEST_F(EntryWindowTest, FieldChangedBetweenPressesLeavesTheFirstWindowAlone)
{
    type(window->e1.entry1, "1");
    type(window->e1.entry4, "2");
    click(window->button);
    ASSERT_EQ(plot_windows().size(), 1u);
    QPointer<QWidget> first = plot_windows().front();
    const QString first_title = title_of(first);
    ASSERT_FALSE(first_title.isEmpty());

    // Takes away the "1" typed earlier, so that a becomes 3 rather than a number that still holds
    // the old digit.
    QTest::keyClick(window->e1.entry1, Qt::Key_Backspace);
    type(window->e1.entry1, "3");
    click(window->button);
    ASSERT_EQ(plot_windows().size(), 2u);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(title_of(first), first_title);
    // Nothing here relies on the order of plot_windows(): the new window is whichever of the two
    // is not the first.
    const QWidget* second = plot_windows().at(0) == first ? plot_windows().at(1) : plot_windows().at(0);
    EXPECT_NE(title_of(second), first_title);
}

TEST_F(EntryWindowTest, ValuesThatCannotBeReadOpenNothingButChangeThePrompt)
{
    type(window->e1.entry1, "1");
    type(window->e1.entry2, "-");
    click(window->button);
    EXPECT_EQ(prompt(), after_ok_prompt);
    EXPECT_TRUE(image_folder_exists());
    // On an empty form c would now show "0". Here b is a lone minus, and the zeros are not filled
    // in after a field that cannot be read.
    EXPECT_EQ(window->e1.entry3->text(), "");
    EXPECT_TRUE(plot_windows().empty());
}

TEST_F(EntryWindowTest, FileWhereTheImagesFolderShouldBeStopsTheAction)
{
    QFile blocker(home.path() + "/Images");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    type(window->e1.entry1, "1");
    click(window->button);
    // The prompt changes even though the folder step fails, so it tells that "OK" was pressed, not
    // that it succeeded.
    EXPECT_EQ(prompt(), after_ok_prompt);
    EXPECT_TRUE(plot_windows().empty());
    EXPECT_EQ(window->e1.entry2->text(), "");   // the form was not read
    EXPECT_TRUE(QFileInfo(home.path() + "/Images").isFile());
    EXPECT_TRUE(window->notice->isVisible());
    EXPECT_EQ(window->notice->text(), "Impossibile creare la cartella\n~/Images/Orvik_graph");

    // With the obstacle gone, the same form must work on the next press: a refusal leaves nothing
    // behind that blocks a later one.
    ASSERT_TRUE(QFile::remove(home.path() + "/Images"));
    click(window->button);
    EXPECT_EQ(plot_windows().size(), 1u);
    EXPECT_EQ(window->e1.entry2->text(), "0");
}

TEST_F(EntryWindowTest, AnythingAlreadyAtTheImageFolderPathLetsTheWindowOpen)
{
    ASSERT_TRUE(QDir(home.path()).mkdir("Images"));
    // Both rounds use the same entry window, so plot windows add up: one after the file round, two
    // after the link round.
    for (const bool dangling_link : {false, true}) {
        const QString path = home.path() + "/Images/Orvik_graph";
        // Clears what the previous round left, since QFile::link does not replace an existing
        // file. In the first round there is nothing to remove and the false result is of no
        // interest.
        QFile::remove(path);
        if (dangling_link) {
            ASSERT_TRUE(QFile::link(home.path() + "/gone", path));
        } else {
            QFile blocker(path);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        type(window->e1.entry1, "1");
        click(window->button);
        EXPECT_EQ(plot_windows().size(), dangling_link ? 2u : 1u);
        EXPECT_EQ(window->e1.entry2->text(), "0");
        // isSymLink() looks at the link itself, so it is true even though the target is missing.
        // Together the two checks show that "OK" did not put a folder in place of what stood
        // there.
        EXPECT_TRUE(QFileInfo(path).isSymLink() == dangling_link && !QFileInfo(path).isDir());
    }
}

// Text that reached the fields without a key (a paste with the mouse, a screen reader setting it) is
// cleaned by "OK" as a key release cleans it, and then read.
struct UnkeyedCase {
    const char* name;
    QString put;        // into a and into Xo1
    QString a_after;    // what a shows after "OK"
    QString xo1_after;  // what Xo1 shows after "OK"
    bool opens;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const UnkeyedCase& unkeyed, std::ostream* out)
{
    *out << unkeyed.name;
}

// EntryWindowTest is already a test fixture, so only the parameter interface is added.
// TestWithParam would bring in a second ::testing::Test base.
class OkCleaning : public EntryWindowTest, public ::testing::WithParamInterface<UnkeyedCase> {};

TEST_P(OkCleaning, ReadsTheTextAsTypedTextIsRead)
{
    const UnkeyedCase& unkeyed = GetParam();
    // setText sends no key events, so the cleaning done on a key release has not run when "OK" is
    // clicked.
    window->e1.entry1->setText(unkeyed.put);
    window->e1.entry4->setText(unkeyed.put);
    click(window->button);
    EXPECT_EQ(window->e1.entry1->text(), unkeyed.a_after);
    EXPECT_EQ(window->e1.entry4->text(), unkeyed.xo1_after);
    EXPECT_EQ(plot_windows().size(), unkeyed.opens ? 1u : 0u);
    EXPECT_EQ(window->notice->isVisible(), !unkeyed.opens);
}

// In the last case "x-5" is cleaned to nothing: a then shows "0" and Xo1 stays empty, and with a
// at zero no window opens. In "1e5" just the letter goes, which leaves 15 and not 100000.
INSTANTIATE_TEST_SUITE_P(Texts, OkCleaning, ::testing::Values(
    UnkeyedCase{"comma", "1,5", "1.5", "1.5", true},
    UnkeyedCase{"spaces_and_tab", " 2\t", "2", "2", true},
    UnkeyedCase{"typographic_minus", QString::fromUtf8("\u22123"), "-3", "-3", true},
    UnkeyedCase{"letters_dropped", "1e5", "15", "15", true},
    UnkeyedCase{"minus_not_first_empties", "x-5", "0", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The controls of the window where they stand, the notice left out.
std::map<QWidget*, QRect> control_places(QWidget* root, const QWidget* notice)
{
    std::map<QWidget*, QRect> places;
    // Direct children share the root's coordinates, so their rectangles can be compared with each
    // other and with the notice. Deeper widgets report places relative to their own parent.
    for (QWidget* control : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != notice)
            places[control] = control->geometry();
    }
    return places;
}

// Why "OK" opened nothing, said in the window and as an alert, with every control where it was.
struct RefusalCase {
    const char* name;
    std::vector<std::pair<int, QString>> put;   // field index (0 is a) and text
    QString said;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class OkRefused : public EntryWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OkRefused, SaysWhyInTheWindowAndAsAnAlert)
{
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    for (const auto& [index, text] : GetParam().put)
        fields[index]->setText(text);
    // Must be taken before the click, while the notice is still hidden, or a control pushed aside
    // by it would go unnoticed.
    const std::map<QWidget*, QRect> before = control_places(root, window->notice);
    click(window->button);

    EXPECT_TRUE(plot_windows().empty());
    EXPECT_EQ(prompt(), after_ok_prompt);
    ASSERT_TRUE(window->notice->isVisible());
    EXPECT_EQ(window->notice->text(), GetParam().said);
    // A screen reader hears it: an object of the notification role, named by the reason as said.
    QAccessibleInterface* notice_access = QAccessible::queryAccessibleInterface(window->notice);
    ASSERT_NE(notice_access, nullptr);
    EXPECT_EQ(notice_access->role(), QAccessible::Notification);
    // The accessible name is the spoken form of the reason, not the text shown. The literal below
    // pins one such form, "=" read as "uguale", so that the test does not rest on speech_text
    // alone.
    EXPECT_EQ(notice_access->text(QAccessible::Name), QString::fromStdString(speech_text(GetParam().said.toStdString())));
    if (GetParam().said.startsWith("a = 0")) {
        EXPECT_EQ(notice_access->text(QAccessible::Name), QString::fromUtf8("a uguale 0: non \u00e8 una parabola"));
    }
    EXPECT_FALSE(notice_access->state().invisible);

    EXPECT_EQ(control_places(root, window->notice), before);
    const QRect notice = window->notice->geometry();
    EXPECT_TRUE(root->rect().contains(notice));
    for (const auto& [control, place] : before)
        EXPECT_FALSE(place.intersects(notice)) << control->metaObject()->className();
}

// Four hundred nines are about 1e400, past the largest double of about 1.8e308. The tiny value is
// 1e-401, below the smallest double of about 4.9e-324, and would round to zero, yet it must be
// reported as too small and not as a = 0. "-0.000" really is zero and gets the parabola message.
INSTANTIATE_TEST_SUITE_P(Reasons, OkRefused, ::testing::Values(
    RefusalCase{"empty_form", {}, QString::fromUtf8("a = 0: non \u00e8 una parabola")},
    RefusalCase{"b_minus_alone", {{0, "1"}, {1, "-"}}, QString::fromUtf8("b: non \u00e8 un numero")},
    RefusalCase{"xo1_point_alone", {{0, "1"}, {3, "."}}, QString::fromUtf8("Xo1: non \u00e8 un numero")},
    RefusalCase{"yp2_minus_point", {{0, "1"}, {8, "-."}}, QString::fromUtf8("Yp2: non \u00e8 un numero")},
    RefusalCase{"a_beyond_the_doubles", {{0, QString(400, '9')}}, "Numeri troppo grandi o troppo piccoli per il programma"},
    RefusalCase{"a_below_the_doubles", {{0, "0." + QString(400, '0') + "1"}}, "a troppo piccolo per il programma"},
    RefusalCase{"a_minus_zero", {{0, "-0.000"}}, QString::fromUtf8("a = 0: non \u00e8 una parabola")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryWindowTest, TheNoticeGoesWhenOkOpensAWindow)
{
    click(window->button);
    ASSERT_TRUE(window->notice->isVisible());
    type(window->e1.entry1, "2");
    EXPECT_TRUE(window->notice->isVisible()) << "the reason stays while the user mends it";
    click(window->button);
    EXPECT_EQ(plot_windows().size(), 1u);
    EXPECT_FALSE(window->notice->isVisible());
}

TEST_F(EntryWindowTest, PromptNeverReturns)
{
    click(window->button);
    type(window->e1.entry1, "1");
    click(window->button);
    click(window->button);
    EXPECT_EQ(prompt(), after_ok_prompt);
}

TEST_F(EntryWindowTest, ReturnInAFieldPressesNothing)
{
    type(window->e1.entry1, "1");
    QTest::keyClick(window->e1.entry1, Qt::Key_Return);
    // Qt gives the main Return key and the keypad's Enter different codes, so both are tried.
    QTest::keyClick(window->e1.entry1, Qt::Key_Enter);
    EXPECT_EQ(prompt(), fresh_prompt);
    EXPECT_TRUE(plot_windows().empty());
}

TEST_F(EntryWindowTest, NoButtonHasAShortcut)
{
    // With a valid a in the form, a press of "OK" set off by a shortcut would open a window and be
    // caught at the end.
    type(window->e1.entry1, "1");
    for (QPushButton* button : {window->button, window->button1, window->btn_browser_on}) {
        EXPECT_TRUE(button->shortcut().isEmpty()) << button->text().toStdString();
        // An ampersand in a button's text makes Qt create an Alt shortcut for the letter after it.
        // The default flags matter because they let Return press a button in a dialog.
        EXPECT_FALSE(button->text().contains('&'));
        EXPECT_FALSE(button->autoDefault());
        EXPECT_FALSE(button->isDefault());
    }
    // Qt's key codes for letters equal their uppercase ASCII values, so the cast gives the right
    // keys.
    for (char letter : {'O', 'K', 'E', 'A'})
        QTest::keyClick(root, Qt::Key(letter), Qt::AltModifier);
    EXPECT_EQ(prompt(), fresh_prompt);
    EXPECT_TRUE(plot_windows().empty());
}

} // namespace
} // namespace orvik::testing
