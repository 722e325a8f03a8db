/*
 * Turns exact rationals and values with a square root into text or formulas short enough to read.
 * The exact forms try a decimal that ends, then a fraction or a root over a common denominator,
 * and give nothing once a part has more than `longest_readable` digits. Typed values take another
 * path: a decimal too long to write whole becomes digits times a power of ten, so they still yield
 * a formula. Rounded text is made separately, with its number of places chosen from the size of
 * the value. Nothing is kept between calls, so their order does not matter.
 */
#include "solution/solution_numbers.h"

#include <algorithm>

#include "analysis/exact_number.h"
#include "analysis/simplified_surd.h"

namespace orvik::solution {

namespace {

// The sign and the point are left out: "-0.49" counts 3.
std::size_t digit_count(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

bool readable(const mpz_class& n)
{
    // The estimate is tested first, so a number it already rules out is not converted to text.
    return fewest_digits(n) <= longest_readable && digit_count(n.get_str()) <= longest_readable;
}

Formula stacked(Formula over, Formula under)
{
    return {MathPiece{MathPiece::Kind::fraction, {}, std::move(over), std::move(under), {}}};
}

Formula stacked(const std::string& over, const std::string& under)
{
    return stacked(upright(over), upright(under));
}

// The value written whole as a decimal, when its expansion ends and is short enough to read.
std::optional<std::string> readable_decimal(const mpq_class& value)
{
    return short_decimal_text(value, longest_readable);
}

std::optional<Formula> rational(const mpq_class& value)
{
    if (const std::optional<std::string> whole = readable_decimal(value))
        return upright(*whole);
    // The sign comes off the numerator and goes in front of the bar: -7/3 is "-" followed by 7
    // over 3.
    const mpz_class numerator = abs(value.get_num());
    if (!readable(numerator) || !readable(value.get_den()))
        return std::nullopt;
    return joined({upright(sgn(value) < 0 ? "-" : ""), stacked(numerator.get_str(), value.get_den().get_str())});
}

// "2 + 2√3", "-7 − √3", "-√3", "1 ± 2", "±2", from the texts of p (empty for p = 0), of |c| and of
// the number under the root (empty when c stands alone); the root is set with its bar.
Formula terms(const std::string& p, const std::string& c_size, const std::string& radicand, int c_sign, bool plus_minus)
{
    // After p the sign is an operator with a space on both sides; with p empty it sits tight
    // against its term, and a plus is dropped.
    const std::string sign = plus_minus ? "±" : c_sign < 0 ? (p.empty() ? "-" : "−") : (p.empty() ? "" : "+");
    const std::string before = p.empty() ? sign : p + " " + sign + " ";
    if (radicand.empty())
        return upright(before + c_size);
    const Formula root{MathPiece{MathPiece::Kind::root, {}, upright(radicand), {}, {}}};
    // A coefficient of 1 vanishes before a root, though not above, where it is the whole term:
    // "2", "1", radicand "3" and a negative sign give "2 − √3".
    return joined({upright(before + (c_size != "1" ? c_size : "")), root});
}

// p + c·root, or p ± c·root: in decimals when p ends as a decimal and so does c, a whole number
// in front of a root ("1.4 + 2√3"); otherwise over their common denominator ("(14 + √35)/10",
// "√2/2"), as one writes a root over a denominator.
std::optional<Formula> two_terms(const mpq_class& p, const mpq_class& c, const std::string& radicand, bool plus_minus)
{
    const mpq_class c_size = abs(c);
    const std::optional<std::string> p_whole = readable_decimal(p), c_whole = readable_decimal(c_size);
    // A coefficient of 1/2 may be written 0.5 when it stands alone, but not before a root, so √2/2
    // goes on to the fraction below.
    const bool c_inline = radicand.empty() || c_size.get_den() == 1;
    if (p_whole && c_whole && c_inline)
        return terms(p == 0 ? "" : *p_whole, *c_whole, radicand, sgn(c), plus_minus);
    // With p = 7/5, c = 1/10 and radicand 35, the common denominator is 10, p_over = 7·2 = 14 and
    // c_over = 1, giving (14 + √35)/10. The divisions leave no remainder, since the least common
    // multiple contains both denominators.
    mpz_class common;
    mpz_lcm(common.get_mpz_t(), p.get_den_mpz_t(), c_size.get_den_mpz_t());
    const mpz_class p_over = p.get_num() * (common / p.get_den());
    const mpz_class c_over = c_size.get_num() * (common / c_size.get_den());
    if (!readable(common) || !readable(p_over) || !readable(c_over))
        return std::nullopt;
    return stacked(terms(p_over == 0 ? "" : p_over.get_str(), c_over.get_str(), radicand, sgn(c), plus_minus),
                   upright(common.get_str()));
}

std::optional<SimplifiedSurd> readable_root(const Surd& value)
{
    std::optional<SimplifiedSurd> s = simplified(value, longest_readable);
    // The number under the root is held to the digit limit here; p and c are checked in two_terms.
    if (s && !readable(s->n))
        return std::nullopt;
    return s;
}

std::string radicand_text(const mpz_class& n)
{
    return n.get_str();
}

// d.ddd·10^e for a decimal written whole ("-1500" gives "-1.5·10^3").
Formula with_power_of_ten(const std::string& whole)
{
    const bool negative = whole.front() == '-';
    const std::string unsigned_text = negative ? whole.substr(1) : whole;
    const std::size_t point = std::min(unsigned_text.find('.'), unsigned_text.size());
    std::string digits = unsigned_text;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // The text must hold a digit other than 0: otherwise this search finds nothing and the substr
    // below throws.
    const std::size_t leading_zeros = digits.find_first_not_of('0');
    // `point` is the number of digits before the point. "1500" gives 4 − 0 − 1 = 3; "0.0025" has
    // the digits "00025" and gives 1 − 3 − 1 = -3.
    const long exponent = static_cast<long>(point) - static_cast<long>(leading_zeros) - 1;
    std::string significant = digits.substr(leading_zeros);
    significant.erase(significant.find_last_not_of('0') + 1);
    const std::string mantissa =
        significant.size() > 1 ? significant.substr(0, 1) + "." + significant.substr(1) : significant;
    return joined({upright((negative ? "-" : "") + mantissa + "·10"),
                   Formula{MathPiece{MathPiece::Kind::power, std::to_string(exponent), {}, {}, {}}}});
}

bool is_too_long_whole(const mpq_class& value)
{
    return decimal_places(value) && !short_decimal_text(value, longest_readable);
}

} // namespace

Formula typed(const mpq_class& value)
{
    // A typed value is a decimal, so its expansion ends.
    const std::optional<std::string> whole = exact_decimal_text(value);
    // Covers a value such as 1/3, whose decimal does not end: a fraction, or the rounded decimal
    // when the fraction is too long.
    if (!whole)
        return rational(value).value_or(upright(decimal(value)));
    if (digit_count(*whole) > longest_readable)
        return with_power_of_ten(*whole);
    return upright(*whole);
}

Formula typed_operand(const mpq_class& value)
{
    Formula written = typed(value);
    // A power of ten is itself a product, so it takes parentheses even when positive.
    return sgn(value) < 0 || is_too_long_whole(value) ? in_parentheses(std::move(written)) : written;
}

std::string typed_text(const mpq_class& value)
{
    return plain_text(typed(value));
}

std::optional<Formula> exact(const Surd& value)
{
    if (value.is_rational())
        return rational(value.p());
    const std::optional<SimplifiedSurd> s = readable_root(value);
    if (!s)
        return std::nullopt;
    return two_terms(s->p, s->c, radicand_text(s->n), false);
}

std::optional<Formula> exact_operand(const Surd& value)
{
    std::optional<Formula> written = exact(value);
    if (!written)
        return std::nullopt;
    // A fraction's bar already groups its two terms, and a root without p is a single term, so
    // neither needs parentheses unless negative.
    const bool two_terms_inline = !value.is_rational() && value.p() != 0 && !is_fraction(*written);
    if (value.sign() < 0 || two_terms_inline)
        return in_parentheses(std::move(*written));
    return written;
}

std::optional<Formula> written_number(const Surd& value)
{
    if (std::optional<Formula> written = exact(value))
        return written;
    // Still nothing for a root or a fraction that does not end as a decimal: those have no
    // power-of-ten form.
    if (value.is_rational() && exact_decimal_text(value.p()))
        return typed(value.p());
    return std::nullopt;
}

std::optional<Formula> exact_pair(const mpq_class& center, const Surd& half)
{
    if (half.is_rational())
        return two_terms(center, half.p(), "", true);
    const std::optional<SimplifiedSurd> s = readable_root(half);
    if (!s)
        return std::nullopt;
    // Of the simplified half, its own p is not used, so an irrational half must be a pure root,
    // c·√n.
    return two_terms(center, s->c, radicand_text(s->n), true);
}

bool is_fraction(const Formula& formula)
{
    return formula.size() == 1 && formula.front().kind == MathPiece::Kind::fraction;
}

// The digits from the first that is not 0: "0.000016" has two.
std::size_t significant_digits(const std::string& decimal)
{
    std::string digits;
    for (char c : decimal)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    // Zeros alone count as one digit. Zeros at the end count too: "1500" has four.
    return first == std::string::npos ? 1 : digits.size() - first;
}

bool is_short_exact(const Surd& value)
{
    if (!value.is_rational())
        return false;
    const std::optional<std::string> whole = readable_decimal(value.p());
    return whole && significant_digits(*whole) <= short_exact_digits;
}

std::string decimal(const Surd& value)
{
    // Tests |value| >= size from both sides, without forming the absolute value.
    const auto at_least = [&value](const mpq_class& size) {
        return compare(value, size) >= 0 || compare(value, mpq_class(-size)) <= 0;
    };
    // From 0.005 up two places suffice. Below that, the loop stops at the first place where
    // |value| >= 10^-place: 0.0031 stops at 3 and is written to 4 places.
    if (at_least(mpq_class(5, 1000)))
        return rounded_text(value, 2);
    // A value that is not 0 yet rounds to 0.00 keeps its first two significant digits, down to the
    // last place a reader still counts.
    for (int place = 3; place <= smallest_place; ++place)
        if (at_least(mpq_class(mpz_class(1), power_of_ten(static_cast<unsigned long>(place)))))
            return rounded_text(value, place + 1);
    // Reached by 0 and by values smaller in size than 10^-smallest_place.
    return rounded_text(value, 2);
}

} // namespace orvik::solution
