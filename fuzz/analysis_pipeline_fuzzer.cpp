// Nine values of the entry form, any doubles or absent, through everything a plot window computes
// before it draws: the analysis, the formula texts, the expression, its derivative and the title.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "analysis/derivative.h"
#include "analysis/exact_analysis.h"
#include "analysis/exact_number.h"
#include "analysis/formula_texts.h"
#include "analysis/parabola_analysis.h"
#include "analysis/polynomial.h"
#include "analysis/title.h"
#include "fuzz/check.h"
#include "fuzz/read_back.h"
#include "fuzz/value_reader.h"

namespace orvik::fuzz {
namespace {

std::string value_text(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return buffer;
}

std::string value_text(const std::optional<double>& v)
{
    return v ? value_text(*v) : "absent";
}

std::string describe(const CoefficientSet& k)
{
    return "a=" + value_text(k.a) + " b=" + value_text(k.b) + " c=" + value_text(k.c) +
           " Xo1=" + value_text(k.Xo1) + " Xo2=" + value_text(k.Xo2) + " Xp1=" + value_text(k.Xp1) +
           " Yp1=" + value_text(k.Yp1) + " Xp2=" + value_text(k.Xp2) + " Yp2=" + value_text(k.Yp2);
}

bool same_bits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

bool has_even_dollars(const std::string& text)
{
    return std::count(text.begin(), text.end(), '$') % 2 == 0;
}

// The analysis keeps the values it was given; an optional value that is not finite counts as absent.
void check_kept_values(const CoefficientSet& given, const ParabolaAnalysis& p, const std::string& input)
{
    const CoefficientSet& kept = p.coef;
    require(same_bits(kept.a, given.a) && same_bits(kept.b, given.b) && same_bits(kept.c, given.c),
            "the analysis keeps a, b and c as given", input);
    auto kept_as_usable = [](const std::optional<double>& g, const std::optional<double>& k) {
        if (!g || !std::isfinite(*g))
            return !k.has_value();
        return k.has_value() && same_bits(*g, *k);
    };
    // An abscissa is also dropped when its exact tangent does not fit the doubles a figure samples.
    const ExactValues exact = exact_values(given);
    auto abscissa_kept = [&](const std::optional<double>& g, const std::optional<double>& k,
                             const std::optional<mpq_class>& xo) {
        if (g && std::isfinite(*g) && !k) {
            const double y = nearest_double(mpq_class(exact.a * *xo * *xo + exact.b * *xo + exact.c));
            const double m = nearest_double(mpq_class(2 * exact.a * *xo + exact.b));
            const double q = nearest_double(mpq_class(exact.c - exact.a * *xo * *xo));
            return !std::isfinite(y) || !std::isfinite(m) || !std::isfinite(q) || !std::isfinite(m * *g);
        }
        return kept_as_usable(g, k);
    };
    require(abscissa_kept(given.Xo1, kept.Xo1, exact.Xo1) && abscissa_kept(given.Xo2, kept.Xo2, exact.Xo2) &&
                kept_as_usable(given.Xp1, kept.Xp1) && kept_as_usable(given.Yp1, kept.Yp1) &&
                kept_as_usable(given.Xp2, kept.Xp2) && kept_as_usable(given.Yp2, kept.Yp2),
            "the analysis keeps every finite optional value and drops the others", input);
}

// Whether the point lies inside, decided here from a·(f − yp) in exact arithmetic, apart from R.
bool is_inside(const ParabolaAnalysis& p, const ExactPointTangents& t)
{
    const ExactValues& k = p.exact.k;
    return sgn(k.a) * sgn(mpq_class(k.a * t.xp * t.xp + k.b * t.xp + k.c - t.yp)) < 0;
}

// A point exactly on the parabola never loses its tangent: it has it, counted twice, unless the
// tangent cannot be sampled in doubles at all.
void check_point_on_curve(const ParabolaAnalysis& p, bool has_tp, const ExactPointTangents& t, double m_low,
                          double m_high, const std::string& input)
{
    if (t.place != PointPlace::on)
        return;
    const double m = nearest_double(t.low.m), xp = nearest_double(t.xp);
    const bool drawable = std::isfinite(m) && std::isfinite(m * xp) && std::isfinite(nearest_double(t.low.q)) &&
                          std::isfinite(xp) && std::isfinite(nearest_double(t.yp));
    require(has_tp || !drawable, "a point on the parabola keeps its tangent", input);
    require(!has_tp || m_low == m_high, "the tangents through a point on the parabola coincide", input);
    (void)p;
}

// The tangents through one point: they exist only for a given point not inside the parabola, the
// smaller slope comes first, and both lines pass through the point.
void check_point_tangents(const ParabolaAnalysis& p, bool has_tp, const std::optional<ExactPointTangents>& exact,
                          const std::optional<double>& xp, const std::optional<double>& yp, double m_low,
                          double m_high, double (ParabolaAnalysis::*low_at)(double) const,
                          double (ParabolaAnalysis::*high_at)(double) const, const std::string& input)
{
    if (exact)
        check_point_on_curve(p, has_tp, *exact, m_low, m_high, input);
    if (!has_tp) {
        require(std::isnan((p.*low_at)(0)) && std::isnan((p.*high_at)(0)), "a missing tangent draws nothing", input);
        return;
    }
    require(xp && yp && exact, "a point has tangents only when both its coordinates are given", input);
    require(!is_inside(p, *exact), "a point inside the parabola has no tangents", input);
    require(m_low <= m_high, "the smaller slope comes first (mm1 <= mm2, mm12 <= mm22)",
            input + " slopes " + value_text(m_low) + " " + value_text(m_high));
    require((p.*low_at)(*xp) == *yp && (p.*high_at)(*xp) == *yp, "both tangents pass through their point", input);
}

void check_analysis(const CoefficientSet& given, const ParabolaAnalysis& p, const std::string& input)
{
    check_kept_values(given, p, input);
    const CoefficientSet& k = p.coef;
    require(k.Xo1.has_value() || std::isnan(p.to1_at(0)), "a missing tangent draws nothing", input);
    require(k.Xo2.has_value() || std::isnan(p.to2_at(0)), "a missing tangent draws nothing", input);
    check_point_tangents(p, p.has_tp1, p.exact.tp1, k.Xp1, k.Yp1, p.mm1, p.mm2, &ParabolaAnalysis::tp1_1_at,
                         &ParabolaAnalysis::tp1_2_at, input);
    check_point_tangents(p, p.has_tp2, p.exact.tp2, k.Xp2, k.Yp2, p.mm12, p.mm22, &ParabolaAnalysis::tp2_1_at,
                         &ParabolaAnalysis::tp2_2_at, input);
}

void check_texts(const ParabolaAnalysis& p, const FormulaTexts& t, const std::string& input)
{
    for (const std::string* text : {&t.vx, &t.vy, &t.fx, &t.fy, &t.xa, &t.yd, &t.a1, &t.b1, &t.c1, &t.a2, &t.b2,
                                    &t.c2, &t.a3, &t.t_1, &t.t_2, &t.t_p1, &t.t_p2, &t.t_p12, &t.t_p22})
        require(has_even_dollars(*text), "every formula text holds an even number of \"$\"", input + " text " + escaped(*text));
    require(t.fx == t.vx && t.xa == t.vx, "the focus abscissa and the axis are the vertex abscissa", input);
    require(t.t_1.empty() != p.coef.Xo1.has_value() && t.t_2.empty() != p.coef.Xo2.has_value(),
            "a tangent equation is written exactly when its abscissa is given", input);
    require(t.t_p1.empty() != p.has_tp1 && t.t_p2.empty() != p.has_tp1 && t.t_p12.empty() != p.has_tp2 &&
                t.t_p22.empty() != p.has_tp2,
            "the equations through a point are written exactly when the point has tangents", input);
}

// The exact value of a coefficient text ("+3", "-0", "0.5", "1.23457e+06"), read here on its own
// rather than by the facility's parser, so that a fault of that parser cannot hide itself. A text
// with a point or an exponent is a decimal number, any other an integer.
Number value_of(const std::string& number_text, const std::string& input)
{
    std::size_t at = 0;
    const bool negative = !number_text.empty() && number_text[0] == '-';
    if (!number_text.empty() && (number_text[0] == '-' || number_text[0] == '+'))
        ++at;
    std::string digits;
    long long exponent = 0;
    bool is_decimal = false;
    for (bool after_point = false; at < number_text.size() && number_text[at] != 'e'; ++at) {
        if (number_text[at] == '.') {
            after_point = is_decimal = true;
            continue;
        }
        digits += number_text[at];
        exponent -= after_point ? 1 : 0;
    }
    if (at < number_text.size()) {
        is_decimal = true;
        exponent += std::stoll(number_text.substr(at + 1));
    }
    require(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos,
            "a coefficient text is a number in the general form", input + " text " + escaped(number_text));
    mpz_class power_of_ten;
    mpz_ui_pow_ui(power_of_ten.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    mpq_class magnitude{mpz_class(digits, 10)};
    if (exponent < 0)
        magnitude /= power_of_ten;
    else
        magnitude *= power_of_ten;
    return Number{negative ? mpq_class(-magnitude) : magnitude, is_decimal};
}

// The derivative of a3*x**2 + b1*x + c1 is (2*a3)*x + b1: 2*a3 a decimal number exactly when a3
// is one. The text must read back as that polynomial, and start with the constant exactly when
// the constant is positive and the x coefficient negative.
void check_derivative(const FormulaTexts& t, const std::string& derivative, const std::string& input)
{
    const std::string detail = input + " expression " + escaped(expression_text(t)) + " derivative " + escaped(derivative);
    const Number a = value_of(t.a3, input);
    const Number b = value_of(t.b1, input);
    const Number k = Number{2, false} * a;
    const Polynomial expected = Polynomial::constant(b) + Polynomial::constant(k) * Polynomial::variable();
    require(read_back(derivative) == expected, "the derivative text reads back as 2*a3*x + b1", detail);

    if (sgn(b.value) == 0) {
        require(derivative.find(' ') == std::string::npos, "a derivative without constant is one term", detail);
        return;
    }
    const std::string first_term = derivative.substr(0, derivative.find(' '));
    const bool constant_first = first_term.find('x') == std::string::npos;
    const bool constant_positive_and_slope_negative = sgn(b.value) >= 0 && sgn(k.value) < 0;
    require(constant_first == constant_positive_and_slope_negative,
            "the constant comes first exactly when it is positive and the x coefficient negative", detail);
}

void check_title(const std::string& title, const std::string& derivative, const std::string& input)
{
    const std::string detail = input + " title " + escaped(title);
    require(std::count(title.begin(), title.end(), '\n') == 2, "the title has exactly two line breaks", detail);
    std::size_t start = 0;
    for (int line = 0; line < 3; ++line) {
        const std::size_t end = std::min(title.find('\n', start), title.size());
        const std::string text = title.substr(start, end - start);
        require(text.size() >= 2 && text.front() == ' ' && text.back() == ' ', "each title line starts and ends with a space", detail);
        require(has_even_dollars(text), "each title line holds an even number of \"$\"", detail);
        start = end + 1;
    }
    require(title.find("     $Dy=$" + derivative + "     V(") != std::string::npos, "the title shows the derivative", detail);
    const std::string numbers = title.substr(title.find("     V("));
    require(numbers.find("nan") == std::string::npos && numbers.find("inf") == std::string::npos,
            "no value of the title is nan or infinite", detail);
}

// The discriminant, vertex, focus and directrix, computed exactly apart from the analysis: a figure
// can hold them when their nearest doubles are finite.
bool vertex_values_are_finite(const CoefficientSet& given)
{
    const ExactValues k = exact_values(given);
    const mpq_class delta = k.b * k.b - 4 * k.a * k.c;
    for (const mpq_class& v : {mpq_class(delta), mpq_class(-k.b / (2 * k.a)), mpq_class(-delta / (4 * k.a)),
                               mpq_class((1 - delta) / (4 * k.a)), mpq_class((-1 - delta) / (4 * k.a))}) {
        if (!std::isfinite(nearest_double(v)))
            return false;
    }
    return true;
}

void check_pipeline(const CoefficientSet& given)
{
    const std::string input = describe(given);
    const std::optional<ParabolaAnalysis> analysis = analyse(given);
    const bool refused = given.a == 0 || !std::isfinite(given.a) || !std::isfinite(given.b) || !std::isfinite(given.c) ||
                         !std::isfinite(4 * given.a) || !vertex_values_are_finite(given);
    require(analysis.has_value() != refused,
            "refused exactly when a = 0, a, b, c or 4a are not all finite, or the vertex, focus or directrix "
            "overflow",
            input);
    if (!analysis)
        return;
    check_analysis(given, *analysis, input);

    const FormulaTexts texts = make_texts(given, *analysis);
    check_texts(*analysis, texts, input);

    const std::string derivative = Orvik_der::deriv(expression_text(texts));
    check_derivative(texts, derivative, input);

    check_title(make_title(texts, derivative), derivative, input);
    if (analysis->has_tp1 && analysis->exact.tp1->place == PointPlace::on)
        require(!texts.t_p1.empty() && texts.t_p1 == texts.t_p2, "the title gives a point's one tangent twice", input);
}

// Puts P1 exactly on the parabola, as a student would type it: the ordinate at Xp1 written whole.
// Every value then carries its text, like values read from the entry window.
void put_p1_on_the_curve(CoefficientSet& values)
{
    if (values.a == 0 || !std::isfinite(values.a) || !std::isfinite(values.b) || !std::isfinite(values.c) ||
        !values.Xp1 || !std::isfinite(*values.Xp1))
        return;
    const ExactValues k = exact_values(values);
    const mpq_class f = k.a * *k.Xp1 * *k.Xp1 + k.b * *k.Xp1 + k.c;
    values.typed.a = exact_decimal_text(k.a).value();
    values.typed.b = exact_decimal_text(k.b).value();
    values.typed.c = exact_decimal_text(k.c).value();
    values.typed.Xp1 = exact_decimal_text(*k.Xp1).value();
    values.typed.Yp1 = exact_decimal_text(f).value();
    values.Yp1 = nearest_double(f);
}

} // namespace
} // namespace orvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvik;
    fuzz::ValueReader reader(data, size);
    CoefficientSet values = reader.coefficient_set();
    try {
        if (reader.flag())
            fuzz::put_p1_on_the_curve(values);
        fuzz::check_pipeline(values);
    } catch (const std::exception& e) {
        fuzz::fail("no exception escapes the pipeline", fuzz::describe(values) + ": " + e.what());
    } catch (...) {
        fuzz::fail("no exception escapes the pipeline", fuzz::describe(values) + ": an exception of unknown type");
    }
    return 0;
}
