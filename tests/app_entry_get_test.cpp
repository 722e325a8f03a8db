// Reading the nine fields into a CoefficientSet, with texts typed by real key events.
#include "app_support.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

TEST_F(EntryWindowTest, EmptyFormGivesThreePositiveZerosAndSixAbsentValues)
{
    // get() also writes to the form: an empty coefficient is read as zero and its field is filled
    // with "0", while the six optional fields stay empty and come back absent.
    const std::optional<CoefficientSet> values = window->e1.get();
    ASSERT_TRUE(values.has_value());
    for (double value : {values->a, values->b, values->c}) {
        EXPECT_EQ(value, 0.0);
        // Needed besides the comparison, since -0.0 == 0.0 is true.
        EXPECT_FALSE(std::signbit(value));
    }
    for (const std::optional<double>& value : {values->Xo1, values->Xo2, values->Xp1, values->Yp1, values->Xp2, values->Yp2})
        EXPECT_FALSE(value.has_value());
    EXPECT_EQ(texts_of(nine_fields(window->e1)),
              (std::vector<QString>{"0", "0", "0", "", "", "", "", "", ""}));
}

TEST_F(EntryWindowTest, FailureStopsAtTheFirstTextThatIsNoNumber)
{
    // A lone minus sign survives typing but is no number. Fields are read in order: entry1 has
    // already been filled with "0" when entry2 fails, and entry3, never reached, is still empty.
    type(window->e1.entry2, "-");
    EXPECT_FALSE(window->e1.get().has_value());
    EXPECT_EQ(window->e1.entry1->text(), "0");
    EXPECT_EQ(window->e1.entry2->text(), "-");
    EXPECT_EQ(window->e1.entry3->text(), "");
}

TEST_F(EntryWindowTest, FailureInAnOptionalFieldAfterTheCoefficients)
{
    // The seventh field fails, so all three coefficients already show "0"; a failed get() does not
    // take those writes back.
    type(window->e1.entry6y, "-.");
    EXPECT_FALSE(window->e1.get().has_value());
    EXPECT_EQ(texts_of(nine_fields(window->e1)),
              (std::vector<QString>{"0", "0", "0", "", "", "", "-.", "", ""}));
}

struct ReadCase {
    const char* name;
    QString typed;
    double value;
};

// The window fixture joined with a parameter, so each ReadCase gets a window of its own.
class FieldReading : public EntryWindowTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(FieldReading, ReadsTheTypedNumber)
{
    // The same text goes into a coefficient and an optional field, so both kinds of reading are
    // held to the same result.
    type(window->e1.entry1, GetParam().typed);
    type(window->e1.entry4, GetParam().typed);
    const std::optional<CoefficientSet> values = window->e1.get();
    ASSERT_TRUE(values.has_value());
    // NAN equals nothing, so an absent Xo1 fails the comparison instead of passing for some
    // number.
    for (double value : {values->a, values->Xo1.value_or(NAN)}) {
        EXPECT_EQ(value, GetParam().value);
        EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
    }
    // The text is kept as typed, not rebuilt from the value: "007" stays "007" beside 7.0.
    EXPECT_EQ(values->typed.a, GetParam().typed.toStdString());
    EXPECT_EQ(values->typed.Xo1, GetParam().typed.toStdString());
}

const double inf = std::numeric_limits<double>::infinity();

// Out-of-range texts still count as read: 400 nines exceed the largest double, about 1.8e308, and
// give infinity, while 3e-401 lies below the smallest subnormal, about 4.9e-324, and gives zero
// with its sign kept. The names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, FieldReading, ::testing::Values(
    ReadCase{"leading_zeros", "007", 7.0},
    ReadCase{"point_last", "5.", 5.0},
    ReadCase{"point_first", ".5", 0.5},
    ReadCase{"minus_point_first", "-.5", -0.5},
    ReadCase{"negative_zero", "-0", -0.0},
    ReadCase{"longer_than_visible", "-1234567.0625", -1234567.0625},
    ReadCase{"hundreds_of_digits", QString(400, '9'), inf},
    ReadCase{"hundreds_of_digits_negative", "-" + QString(400, '4'), -inf},
    ReadCase{"below_smallest_subnormal", "-0." + QString(400, '0') + "3", -0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact texts behind the values: 0.7 is no double, and a text longer than a double's digits
// arrives whole. A comma typed is a point by the time OK is pressed.
TEST_F(EntryWindowTest, EachValueComesWithTheTextItWasReadFrom)
{
    // 23 decimals, more than the 17 significant digits that identify a double, so text rebuilt
    // from the value could not match.
    const QString long_text = "0.12345678901234567890123";
    type(window->e1.entry1, "0.7");
    type(window->e1.entry2, long_text);
    type(window->e1.entry4, "-0,49");
    type(window->e1.entry6y, "007");
    const std::optional<CoefficientSet> values = window->e1.get();
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->a, 0.7);
    EXPECT_EQ(values->b, 0.12345678901234567890123);
    EXPECT_EQ(values->Xo1, -0.49);
    const TypedTexts& t = values->typed;
    // The third text is "0" although nothing was typed there: it is the zero get() filled in.
    // Empty optional fields give empty strings.
    EXPECT_EQ((std::vector<std::string>{t.a, t.b, t.c, t.Xo1, t.Xo2, t.Xp1, t.Yp1, t.Xp2, t.Yp2}),
              (std::vector<std::string>{"0.7", long_text.toStdString(), "0", "-0.49", "", "", "007", "", ""}));
}

TEST_F(EntryWindowTest, PointWithOneCoordinateKeepsTheOtherAbsent)
{
    type(window->e1.entry1, "1");
    type(window->e1.entry6x, "2.5");
    type(window->e1.entry6y2, "-4");
    const std::optional<CoefficientSet> values = window->e1.get();
    ASSERT_TRUE(values.has_value());
    // Comparing an optional with a number also proves it is present, since an empty one is unequal
    // to any number.
    EXPECT_EQ(values->Xp1, 2.5);
    EXPECT_FALSE(values->Yp1.has_value());
    EXPECT_FALSE(values->Xp2.has_value());
    EXPECT_EQ(values->Yp2, -4.0);
    EXPECT_EQ(window->e1.entry6y->text(), "");
}

TEST_F(EntryWindowTest, AllNineValuesInTheirOrder)
{
    // Neighbouring values differ, so swapping two adjacent fields would show. The "0" for Xp2 must
    // come back as a present 0.0, not as absent.
    const std::vector<QString> typed = {"1", "-2", "-3", "3", "-1", "1", "-5", "0", "-4"};
    const std::vector<QLineEdit*> fields = nine_fields(window->e1);
    for (std::size_t i = 0; i < fields.size(); ++i)
        type(fields[i], typed[i]);
    const std::optional<CoefficientSet> values = window->e1.get();
    ASSERT_TRUE(values.has_value());
    const std::vector<std::optional<double>> read = {values->a, values->b, values->c, values->Xo1, values->Xo2,
                                                     values->Xp1, values->Yp1, values->Xp2, values->Yp2};
    EXPECT_EQ(read, (std::vector<std::optional<double>>{1.0, -2.0, -3.0, 3.0, -1.0, 1.0, -5.0, 0.0, -4.0}));
}

TEST_F(EntryWindowTest, TextPutInWithoutAKeyReleaseIsReadUnfiltered)
{
    // setText() sends no key events, so the cleaning done on a key release never sees "1e5". get()
    // must refuse it by itself, after filling the empty entry2 with "0".
    window->e1.entry1->setText("2");
    window->e1.entry3->setText("1e5");
    EXPECT_FALSE(window->e1.get().has_value());
    EXPECT_EQ(window->e1.entry2->text(), "0");
    EXPECT_EQ(window->e1.entry3->text(), "1e5");

    window->e1.entry3->setText("0012.50");
    const std::optional<CoefficientSet> values = window->e1.get();
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->c, 12.5);
    EXPECT_EQ(values->typed.c, "0012.50");
}

// Far beyond the toolkit's usual limit of 32,767 characters, a pasted text is kept and read whole.
TEST_F(EntryWindowTest, AFieldHoldsATextOfAnyLength)
{
    const QString leading_zeros(40000, '0');
    window->e1.entry1->setText(leading_zeros + "5");
    window->e1.entry6x->setText("-" + leading_zeros + ".25");
    // End only moves the cursor, so any change in the texts would come from the cleaning. The
    // lengths are 40000 + 1 for the first field and 1 + 40000 + 3 for the other, with its sign and
    // ".25".
    QTest::keyClick(window->e1.entry1, Qt::Key_End);   // a key release cleans every field
    EXPECT_EQ(window->e1.entry1->text().size(), 40001);
    EXPECT_EQ(window->e1.entry6x->text().size(), 40004);
    const std::optional<CoefficientSet> values = window->e1.get();
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->a, 5);
    EXPECT_EQ(values->Xp1, -0.25);
    EXPECT_EQ(values->typed.Xp1.size(), 40004u);
}

TEST_F(EntryWindowTest, WritingZeroRunsNoCleaning)
{
    // entry1 is filled with "0" before the fifth field is read. If that write set off the
    // cleaning, "x7" would turn into "7" and get() would succeed.
    window->e1.entry5->setText("x7");   // would be cleaned to "7" by a key release
    ASSERT_FALSE(window->e1.get().has_value());
    EXPECT_EQ(window->e1.entry1->text(), "0");
    EXPECT_EQ(window->e1.entry5->text(), "x7");
}

} // namespace
} // namespace orvik::testing
