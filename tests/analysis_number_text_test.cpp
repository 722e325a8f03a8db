#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "analysis/equation_texts.h"
#include "analysis/number_text.h"

namespace orvik {
namespace {

struct TextCase {
    double value;
    const char* text;
};

class TwoDecimalText : public testing::TestWithParam<TextCase> {};

TEST_P(TwoDecimalText, RoundsTheExactValueToHundredthsTiesAwayFromZero)
{
    EXPECT_EQ(two_decimal_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, TwoDecimalText,
                         testing::Values(TextCase{-6.125, "-6.13"},  // halfway: away from zero
                                         TextCase{0.125, "0.13"}, TextCase{0.375, "0.38"},
                                         TextCase{-2.375, "-2.38"}, TextCase{1000.625, "1000.63"},
                                         TextCase{2.675, "2.67"},    // stored just below the half
                                         TextCase{-0.0049, "0.00"},
                                         // zero is written without a sign, whatever side it came from
                                         TextCase{-0.001, "0.00"}, TextCase{-0.0, "0.00"},
                                         TextCase{0.001, "0.00"}, TextCase{0.0, "0.00"},
                                         TextCase{0.25, "0.25"}, TextCase{-4.25, "-4.25"},
                                         TextCase{1234567.0, "1234567.00"},  // never an exponent
                                         TextCase{1e20, "100000000000000000000.00"}));

class GeneralText : public testing::TestWithParam<TextCase> {};

TEST_P(GeneralText, KeepsSixSignificantDigits)
{
    EXPECT_EQ(general_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, GeneralText,
                         testing::Values(TextCase{2, "2"}, TextCase{0.5, "0.5"}, TextCase{100000, "100000"},
                                         TextCase{123456.7, "123457"}, TextCase{1000000, "1e+06"},
                                         TextCase{1234567, "1.23457e+06"}, TextCase{1234565, "1.23456e+06"},
                                         TextCase{0.0001, "0.0001"}, TextCase{0.00001, "1e-05"},
                                         TextCase{0.1234567, "0.123457"}, TextCase{-0.0, "-0"},
                                         TextCase{-5, "-5"}, TextCase{1e-300, "1e-300"},
                                         TextCase{-2.5e+123, "-2.5e+123"}));

class SignedGeneralText : public testing::TestWithParam<TextCase> {};

TEST_P(SignedGeneralText, PutsAPlusBeforePositiveValues)
{
    EXPECT_EQ(signed_general_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Examples, SignedGeneralText,
                         testing::Values(TextCase{3, "+3"}, TextCase{0.5, "+0.5"}, TextCase{1000000, "+1e+06"},
                                         TextCase{1e-05, "+1e-05"}));

TEST(InterceptText, ShowsThePlusAsMathNothingForZeroAndNeverAMinusZero)
{
    const struct {
        Surd q;
        const char* text;
    } cases[] = {
        {mpq_class(1), "$+$1.00"},
        {mpq_class(1, 1000), "$+$0.00"},
        {mpq_class(-1, 1000), "$+$0.00"},  // rounds to zero: no minus before 0.00
        {mpq_class(-12), "-12.00"},
        {mpq_class(0), ""},
        {Surd(1, -1, 2), "-0.41"},  // 1 − √2
        {Surd(-1, 1, mpq_class(1000001, 1000000)), "$+$0.00"},  // just above 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(intercept_text(c.q), c.text) << c.text;
}

// The forms must be exactly printf's "%.2f" and "%g" in the "C" locale, for every kind of double:
// huge, tiny, subnormal, infinite, NaN, either sign; except that a two-decimal zero has no sign and
// an exact tie at the third decimal goes away from zero, where printf goes to the even digit.
// "12.99" made one hundredth larger in size: "13.00"; the sign stays.
std::string one_hundredth_away(std::string text)
{
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.')
            continue;
        if (text[i] == '-')
            return text.insert(1, "1");
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        text[i] = '0';
    }
    return "1" + text;
}

std::string printf_text(const char* format, double value)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    std::string text = buffer;
    if (std::strcmp(format, "%.2f") != 0)
        return text;
    // A double that ends in 5 at the third decimal is an odd number of eighths (0.125, 0.375, …);
    // times 8 is exact, and "%.3f" then writes it exactly.
    if (std::isfinite(value) && std::fabs(std::fmod(value * 8, 2)) == 1) {
        char three[512];
        std::snprintf(three, sizeof three, "%.3f", value);
        const std::string tie = three;
        text = one_hundredth_away(tie.substr(0, tie.size() - 1));
    }
    return text == "-0.00" ? "0.00" : text;
}

TEST(NumberTexts, AgreeWithPrintfForRandomBitPatterns)
{
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        ASSERT_EQ(two_decimal_text(value), printf_text("%.2f", value)) << bits;
        ASSERT_EQ(general_text(value), printf_text("%g", value)) << bits;
    }
}

TEST(NumberTexts, AgreeWithPrintfForEveryHalfwayHundredth)
{
    // k/8 hits exact binary halves such as 0.125 and 0.375, where the digit away from zero must win.
    for (int k = -4000; k <= 4000; ++k) {
        const double value = k / 8.0;
        ASSERT_EQ(two_decimal_text(value), printf_text("%.2f", value)) << value;
        ASSERT_EQ(general_text(value * 1e-7), printf_text("%g", value * 1e-7)) << value;
    }
}

TEST(NumberTexts, SpellOutValuesThatAreNotNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(two_decimal_text(inf), "inf");
    EXPECT_EQ(two_decimal_text(-inf), "-inf");
    EXPECT_EQ(general_text(std::nan("")), "nan");
}

TEST(NumberTexts, WriteEveryDigitOfTheLargestDouble)
{
    const std::string text = two_decimal_text(-std::numeric_limits<double>::max());
    EXPECT_EQ(text.size(), 313u);  // sign, 309 digits, point, two decimals
    EXPECT_EQ(text, printf_text("%.2f", -std::numeric_limits<double>::max()));
}

} // namespace
} // namespace orvik
