// The cleaning of a field's text and the reading of a number, on their own.
#include "app/field_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace orvik {
namespace {

struct CleanCase {
    std::string text;
    std::string clean;
};

class CleanFieldText : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanFieldText, KeepsOnlyWhatANumberMayHold)
{
    EXPECT_EQ(clean_field_text(GetParam().text), GetParam().clean) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, CleanFieldText, ::testing::Values(
    CleanCase{"", ""},
    CleanCase{"1.5", "1.5"},
    CleanCase{"1.5.", ""},
    CleanCase{".1.5", ""},
    CleanCase{"1.2.3", ""},
    CleanCase{"-3", "-3"},
    CleanCase{"3-", ""},
    CleanCase{"--", ""},
    CleanCase{"-", "-"},
    CleanCase{".", "."},
    CleanCase{"-.", "-."},
    CleanCase{"2e3", "23"},
    CleanCase{"1 5", "15"},
    CleanCase{"+7", "7"},
    CleanCase{"abc", ""},
    CleanCase{"x-5", ""},             // the "-" is no longer first: the whole text goes
    CleanCase{"-x5", "-5"},
    CleanCase{"a-5", ""},             // a dropped character before the "-" still counts
    CleanCase{"1e-5", ""},
    CleanCase{"x.5.", ""},            // the two tests look at the whole text, before dropping
    CleanCase{"007", "007"},
    CleanCase{"1\xc2\xb2", "1"},      // superscript two is not a digit
    CleanCase{"\xd9\xa3" "4", "4"},    // nor is an Arabic-Indic three
    CleanCase{"\xc3\xa9-5", ""},       // a "-" after a first character of two bytes
    CleanCase{"-\xef\xbc\x95", "-"}    // a full-width five is dropped, the sign stays
));

// A decimal comma, a typographic minus and whitespace around a pasted number mean what a reader
// of the text takes them for; the one-point and first-place rules then apply as to "." and "-".
INSTANTIATE_TEST_SUITE_P(WrittenAsPeopleWriteNumbers, CleanFieldText, ::testing::Values(
    CleanCase{"1,5", "1.5"},
    CleanCase{"3,14", "3.14"},
    CleanCase{",5", ".5"},
    CleanCase{"-,5", "-.5"},
    CleanCase{"1,5,", ""},
    CleanCase{"1.5,2", ""},
    CleanCase{"\xe2\x88\x92" "2.5", "-2.5"},
    CleanCase{"\xe2\x88\x92" "2,5", "-2.5"},
    CleanCase{"2\xe2\x88\x92" "3", ""},
    CleanCase{"-\xe2\x88\x92" "3", ""},
    CleanCase{" -5", "-5"},
    CleanCase{"-5\n", "-5"},
    CleanCase{"\t -5 \r\n", "-5"},
    CleanCase{"\xc2\xa0" "-5" "\xc2\xa0", "-5"},
    CleanCase{" \xe2\x88\x92" "1,25 ", "-1.25"},
    CleanCase{"1 5", "15"},            // whitespace inside a number is dropped as before
    CleanCase{"- 5", "-5"},
    CleanCase{"x -5", ""},             // only whitespace goes before the first-place rule
    CleanCase{" ", ""},
    CleanCase{"\xc2", ""}             // half of a no-break space is just dropped
));

struct NumberCase {
    std::string text;
    double value;
};

class NumberOfText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberOfText, ReadsTheWholeTextCorrectlyRounded)
{
    const std::optional<double> number = number_of_text(GetParam().text);
    ASSERT_TRUE(number.has_value()) << "text: " << GetParam().text;
    EXPECT_EQ(*number, GetParam().value) << "text: " << GetParam().text;
    EXPECT_EQ(std::signbit(*number), std::signbit(GetParam().value)) << "text: " << GetParam().text;
}

const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, NumberOfText, ::testing::Values(
    NumberCase{"0", 0.0},
    NumberCase{"-0", -0.0},
    NumberCase{"-0.000", -0.0},
    NumberCase{"007", 7.0},
    NumberCase{"5.", 5.0},
    NumberCase{".5", 0.5},
    NumberCase{"-.5", -0.5},
    NumberCase{"-3", -3.0},
    NumberCase{"123456789.25", 123456789.25},
    NumberCase{"0.1", 0.1},
    NumberCase{"9007199254740993", 9007199254740992.0},        // a tie: rounds to even
    NumberCase{"9007199254740995", 9007199254740996.0},
    NumberCase{"0.1000000000000000055511151231257827", 0.1},
    NumberCase{"179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368", 1.7976931348623157e308},
    NumberCase{"179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497791", 1.7976931348623157e308}, // just below the midpoint to the next power of two
    NumberCase{"179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792", inf},                    // the midpoint rounds to even: beyond the largest double
    NumberCase{"-" + std::string(400, '9'), -inf},
    NumberCase{std::string(400, '7'), inf},
    NumberCase{"0." + std::string(400, '0') + "1", 0.0},
    NumberCase{"-0." + std::string(400, '0') + "1", -0.0},
    NumberCase{"0." + std::string(323, '0') + "5", 4.9406564584124654e-324}, // the smallest subnormal
    NumberCase{"0." + std::string(324, '0') + "25", 0.0}                    // half of it rounds to zero
));

class NotANumber : public ::testing::TestWithParam<std::string> {};

TEST_P(NotANumber, IsRefused)
{
    EXPECT_FALSE(number_of_text(GetParam()).has_value()) << "text: " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Cases, NotANumber, ::testing::Values(
    "", "-", ".", "-.", "--5", "1.2.3", "1e5", "+5", " 5", "5 ", "0x10", "inf", "nan", "1-", "1,5",
    "\xd9\xa3"));

} // namespace
} // namespace orvik
