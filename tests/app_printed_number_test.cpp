// A number of the command line read on its own: what is refused and why, and the edges of the
// doubles' range.
#include "app/printed_number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace orvik {
namespace {

using Reading = PrintedNumber::Reading;

struct PrintedCase {
    std::string text;
    Reading reading;
    double value = 0;   // when read
};

void PrintTo(const PrintedCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ReadPrintedNumber : public ::testing::TestWithParam<PrintedCase> {};

TEST_P(ReadPrintedNumber, ReadsOrSaysWhyNot)
{
    const PrintedNumber number = read_printed_number(GetParam().text);
    ASSERT_EQ(number.reading, GetParam().reading);
    if (number.reading == Reading::read) {
        EXPECT_EQ(number.value, GetParam().value);
        EXPECT_EQ(std::signbit(number.value), std::signbit(GetParam().value));
    }
}

const double largest = std::numeric_limits<double>::max();
const double smallest = std::numeric_limits<double>::denorm_min();

// Where the doubles end, rounding to nearest: halfway to the next power of two above the largest,
// and halfway to zero below the smallest subnormal.
INSTANTIATE_TEST_SUITE_P(RangeEdges, ReadPrintedNumber, ::testing::Values(
    PrintedCase{"1.7976931348623158e308", Reading::read, largest},
    PrintedCase{"-1.7976931348623158E+308", Reading::read, -largest},
    PrintedCase{"1.7976931348623159e308", Reading::too_large},
    PrintedCase{"-1e309", Reading::too_large},
    PrintedCase{"1" + std::string(400, '0'), Reading::too_large},
    PrintedCase{"0.001e312", Reading::too_large},
    PrintedCase{"2.4703282292062328e-324", Reading::read, smallest},
    PrintedCase{"-2.4703282292062328e-324", Reading::read, -smallest},
    PrintedCase{"2.4703282292062327e-324", Reading::too_small},
    PrintedCase{"1e-324", Reading::too_small},
    PrintedCase{"-0." + std::string(400, '0') + "1", Reading::too_small},
    PrintedCase{"1000e-327", Reading::too_small},
    PrintedCase{"1" + std::string(300, '0') + "e-400", Reading::read, 1e-100},
    PrintedCase{"0e400", Reading::read, 0.0},
    PrintedCase{"-0E-400", Reading::read, -0.0},
    PrintedCase{"1e-0000000000000000000000005", Reading::read, 1e-5},
    PrintedCase{"1e401", Reading::exponent_too_large},
    PrintedCase{"0e-401", Reading::exponent_too_large},
    PrintedCase{"1e99999999999999999999999", Reading::exponent_too_large}));

// Only the form of a printed number: every other character, or a missing part, is refused.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ReadPrintedNumber, ::testing::Values(
    PrintedCase{"", Reading::not_a_number},
    PrintedCase{" ", Reading::not_a_number},
    PrintedCase{"+", Reading::not_a_number},
    PrintedCase{"-", Reading::not_a_number},
    PrintedCase{".", Reading::not_a_number},
    PrintedCase{"-.e5", Reading::not_a_number},
    PrintedCase{"e5", Reading::not_a_number},
    PrintedCase{"1e", Reading::not_a_number},
    PrintedCase{"1e+", Reading::not_a_number},
    PrintedCase{"1e5.0", Reading::not_a_number},
    PrintedCase{"1e5e5", Reading::not_a_number},
    PrintedCase{"1.2.3", Reading::not_a_number},
    PrintedCase{"1.000,5", Reading::not_a_number},
    PrintedCase{"+-1", Reading::not_a_number},
    PrintedCase{"--1", Reading::not_a_number},
    PrintedCase{"1-", Reading::not_a_number},
    PrintedCase{"1 000", Reading::not_a_number},
    PrintedCase{"1_000", Reading::not_a_number},
    PrintedCase{"0x10", Reading::not_a_number},
    PrintedCase{"0x1p3", Reading::not_a_number},
    PrintedCase{"inf", Reading::not_a_number},
    PrintedCase{"-infinity", Reading::not_a_number},
    PrintedCase{"nan", Reading::not_a_number},
    PrintedCase{"1d3", Reading::not_a_number},
    PrintedCase{"1\xc2\xb2", Reading::not_a_number},     // superscript two
    PrintedCase{"\xd9\xa3", Reading::not_a_number},      // Arabic-Indic three
    PrintedCase{std::string("1\0" "5", 3), Reading::not_a_number}));

struct TextCase {
    std::string given;
    std::string text;
};

class PrintedNumberText : public ::testing::TestWithParam<TextCase> {};

// The text passed on is the one the exact reading takes: the same number, in plain signs.
TEST_P(PrintedNumberText, IsTheNumberInPlainSigns)
{
    const PrintedNumber number = read_printed_number(GetParam().given);
    EXPECT_EQ(number.reading, Reading::read) << GetParam().given;
    EXPECT_EQ(number.text, GetParam().text) << GetParam().given;
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintedNumberText, ::testing::Values(
    TextCase{"2.5E+3", "2.5E+3"},
    TextCase{"0.12345678901234567890123", "0.12345678901234567890123"},
    TextCase{"1,5e-3", "1.5e-3"},
    TextCase{"\xe2\x88\x92" "2", "-2"},
    TextCase{"1e\xe2\x88\x92" "5", "1e-5"},
    TextCase{"+7", "7"},
    TextCase{"\t 3 \xc2\xa0", "3"},
    TextCase{"-0", "-0"}));

} // namespace
} // namespace orvik
