// What the fields keep while the user types: every key release cleans all nine fields.
#include "app_support.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvik::testing {
namespace {

// Feeds the fields through simulated keys, the clipboard and setText, then compares what is left
// after cleaning. Cleaning hangs on the key release: keyClick sends a press and a release, whereas
// keyPress or setText alone leaves the raw text standing. Typed text is cleaned after each key but
// a paste only once as a whole, so the same characters can end differently: "x-5" gives "-5" when
// typed and nothing when pasted.
struct TypingCase {
    const char* name;
    QString keys;
    QString kept;
};

class FieldTyping : public EntryWindowTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(FieldTyping, KeepsTheCleanText)
{
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    // All fields are filled in the same window, so releases in later fields clean the earlier ones
    // again.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        type(fields[i], GetParam().keys);
        EXPECT_EQ(fields[i]->text(), GetParam().kept) << GetParam().name << " in field " << i + 1;
    }
}

// Each key meets the text already cleaned. In "1.5.7" the second point makes "1.5." and empties
// the field, so the 7 starts afresh. In "x-5" the x is gone before the minus arrives, which is
// then first.
INSTANTIATE_TEST_SUITE_P(Keys, FieldTyping, ::testing::Values(
    TypingCase{"one_point_five", "1.5", "1.5"},
    TypingCase{"second_point_at_end", "1.5.", ""},
    TypingCase{"second_point_after_emptying_starts_again", "1.5.7", "7"},
    TypingCase{"minus_then_digit", "-3", "-3"},
    TypingCase{"digit_then_minus", "3-", ""},
    TypingCase{"comma_is_a_point", "1,5", "1.5"},
    TypingCase{"comma_after_point_empties", "1.5,", ""},
    TypingCase{"letter_dropped", "2e3", "23"},
    TypingCase{"space_dropped", "4 2", "42"},
    TypingCase{"plus_dropped", "+8", "8"},
    TypingCase{"letter_before_minus_dropped_first", "x-5", "-5"},
    TypingCase{"leading_zeros_kept", "007", "007"},
    TypingCase{"minus_alone", "-", "-"},
    TypingCase{"point_alone", ".", "."},
    TypingCase{"minus_point", "-.", "-."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryWindowTest, SecondPointTypedInsideTheTextEmptiesTheField)
{
    type(window->e1.entry2, "1.5");
    // Home moves the insertion point to the front, so the field holds ".1.5" when the key is
    // released: the older point is now the second one.
    QTest::keyClick(window->e1.entry2, Qt::Key_Home);
    QTest::keyClick(window->e1.entry2, '.');
    EXPECT_EQ(window->e1.entry2->text(), "");
}

TEST_F(EntryWindowTest, MinusTypedBeforeADigitStaysWhenItIsFirst)
{
    type(window->e1.entry3, "42");
    // The minus is the last key typed but the first character of the text, and it is the place
    // that counts.
    QTest::keyClick(window->e1.entry3, Qt::Key_Home);
    QTest::keyClick(window->e1.entry3, '-');
    EXPECT_EQ(window->e1.entry3->text(), "-42");
}

struct PasteCase {
    QString pasted;
    QString kept;
};

class FieldPaste : public EntryWindowTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(FieldPaste, KeyboardPasteIsCleanedAtItsKeyRelease)
{
    QGuiApplication::clipboard()->setText(GetParam().pasted);
    QLineEdit* field = window->e1.entry4;
    field->setFocus();
    // The press pastes and the release cleans, so the field is clean once keyClick returns.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), GetParam().kept) << GetParam().pasted.toStdString();
}

// The whole text is judged at once: in "x-5" the minus stands second and the field empties, while
// "-x5" only loses its x. Whitespace in front goes before that test, so " -5" keeps its sign.
// U+2212 counts as a minus.
INSTANTIATE_TEST_SUITE_P(Texts, FieldPaste, ::testing::Values(
    PasteCase{"x-5", ""},
    PasteCase{"-x5", "-5"},
    PasteCase{"1.2.3", ""},
    PasteCase{"12.5", "12.5"},
    PasteCase{QString::fromUtf8("\u22122.5"), "-2.5"},
    PasteCase{QString::fromUtf8("2\u22123"), ""},
    PasteCase{" -5", "-5"},
    PasteCase{"3,14 ", "3.14"},
    PasteCase{QString::fromUtf8("1\u0663\u00b22"), "12"},   // only the ASCII digits count
    PasteCase{"  -7", "-7"}));

TEST_F(EntryWindowTest, PasteStaysUncleanedUntilAKeyRelease)
{
    QGuiApplication::clipboard()->setText("x-5");
    window->e1.entry1->setFocus();
    // Press and release are sent apart so that the raw text can be seen between them.
    QTest::keyPress(window->e1.entry1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->e1.entry1->text(), "x-5");
    QTest::keyRelease(window->e1.entry1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->e1.entry1->text(), "");
}

TEST_F(EntryWindowTest, KeyReleaseInOneFieldCleansEveryField)
{
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    // Both lists run parallel to the fields: the text at an index in put must become the one at
    // that index in clean.
    const std::vector<QString> put = {"x-5", "-x5", "1.2.3", "a1b", "-", " -3", "2,5", "12", "."};
    const std::vector<QString> clean = {"", "-5", "", "1", "-", "-3", "2.5", "12", "."};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(put[i]);   // as a mouse paste would: no key release
    // Shows that setText itself cleans nothing, so the later change can only come from the key.
    EXPECT_EQ(texts_of(fields), put);

    // End inserts no character, which leaves the release as the only cause of the change.
    QTest::keyClick(window->e1.entry6x2, Qt::Key_End);
    EXPECT_EQ(texts_of(fields), clean);
}

TEST_F(EntryWindowTest, ReleaseOfAnyKeyCleans)
{
    // The text goes into one field and the key to another. It is set anew before each key because
    // the previous release has already cleaned it.
    window->e1.entry5->setText("7q");
    QTest::keyClick(window->e1.entry1, Qt::Key_Shift);
    EXPECT_EQ(window->e1.entry5->text(), "7");
    window->e1.entry5->setText("8q");
    QTest::keyClick(window->e1.entry1, Qt::Key_Left);
    EXPECT_EQ(window->e1.entry5->text(), "8");
    window->e1.entry5->setText("9q");
    QTest::keyClick(window->e1.entry1, Qt::Key_Backspace);
    EXPECT_EQ(window->e1.entry5->text(), "9");
}

// These texts are beginnings of numbers. If cleaning removed them, "-3" could not be typed,
// because the minus stands alone at its own release. get() still has no value for them.
TEST_F(EntryWindowTest, TextsThatAreNoNumbersSurviveKeyReleases)
{
    type(window->e1.entry1, "-");
    type(window->e1.entry2, ".");
    type(window->e1.entry3, "-.");
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_Right, Qt::Key_End, Qt::Key_Home, Qt::Key_Tab})
        QTest::keyClick(window->e1.entry4, key);
    EXPECT_EQ(window->e1.entry1->text(), "-");
    EXPECT_EQ(window->e1.entry2->text(), ".");
    EXPECT_EQ(window->e1.entry3->text(), "-.");
    EXPECT_FALSE(window->e1.get().has_value());
}

TEST_F(EntryWindowTest, CleaningKeepsTheInsertionPointWhereTheUserTyped)
{
    QLineEdit* field = window->e1.entry1;
    type(field, "15");
    QTest::keyClick(field, Qt::Key_Left);
    // The x makes "1x5" with the insertion point at 2; dropping it must bring the point back to 1.
    // Were it to jump to the end, the next key would give "15." instead of "1.5".
    QTest::keyClick(field, 'x');
    EXPECT_EQ(field->text(), "15");
    EXPECT_EQ(field->cursorPosition(), 1);
    QTest::keyClick(field, '.');
    EXPECT_EQ(field->text(), "1.5");
}

TEST_F(EntryWindowTest, TextLongerThanTheVisibleWidthIsKeptWhole)
{
    // These 13 characters are more than a field can show, as FieldsShowSixCharacters keeps its
    // width below nine digits.
    type(window->e1.entry1, "123456789.125");
    EXPECT_EQ(window->e1.entry1->text(), "123456789.125");
}

} // namespace
} // namespace orvik::testing
