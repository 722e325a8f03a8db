#include "analysis/exercise_texts.h"

#include "analysis/simplified_surd.h"

#include <vector>

namespace orvik {

namespace {

// The surds of an exercise are a few digits long; beyond this a number is written as a decimal
// would be, which a generated exercise never asks for.
constexpr std::size_t surd_digits = 40;

std::string whole_text(const mpz_class& value)
{
    return value < 0 ? minus_sign + mpz_class(-value).get_str() : value.get_str();
}

// c·√n with c a whole number: "√5", "−√5", "3√5".
std::string root_term(const mpz_class& c, const mpz_class& n)
{
    const std::string root = "\u221a" + n.get_str();
    if (c == 1)
        return root;
    if (c == -1)
        return minus_sign + root;
    return whole_text(c) + root;
}

// The coefficient of a term, "" for 1 and "−" for −1: "(1/2)x", "3x".
std::string factor_text(const Surd& k)
{
    if (k.is_rational() && k.p() == 1)
        return "";
    if (k.is_rational() && k.p() == -1)
        return minus_sign;
    if (k.is_rational() && k.p().get_den() == 1)
        return rational_text(k.p());
    if (k.is_rational() && k.p() < 0)
        return minus_sign + ("(" + rational_text(-k.p()) + ")");
    return "(" + surd_text(k) + ")";
}

// The next term of a sum, with its sign as an operator: " − 3", " + (1/2)x".
std::string next_term(const std::string& term)
{
    const std::string minus = minus_sign;
    if (term.rfind(minus, 0) == 0)
        return " " + minus + " " + term.substr(minus.size());
    return " + " + term;
}

std::string sum_text(const std::vector<std::string>& terms)
{
    if (terms.empty())
        return "0";
    std::string text = terms.front();
    for (std::size_t i = 1; i < terms.size(); ++i)
        text += next_term(terms[i]);
    return text;
}

} // namespace

std::string rational_text(const mpq_class& value)
{
    if (value.get_den() == 1)
        return whole_text(value.get_num());
    return whole_text(value.get_num()) + "/" + value.get_den().get_str();
}

std::string surd_text(const Surd& value)
{
    if (value.is_rational())
        return rational_text(value.p());
    const std::optional<SimplifiedSurd> s = simplified(value, surd_digits);
    if (!s)
        return rounded_text(value, 6);
    // (P + C√n)/d with whole P and C over their least common denominator d.
    mpz_class d;
    mpz_lcm(d.get_mpz_t(), s->p.get_den().get_mpz_t(), s->c.get_den().get_mpz_t());
    const mpz_class p = s->p.get_num() * (d / s->p.get_den());
    const mpz_class c = s->c.get_num() * (d / s->c.get_den());
    std::vector<std::string> terms;
    if (p != 0)
        terms.push_back(whole_text(p));
    terms.push_back(root_term(c, s->n));
    const std::string numerator = sum_text(terms);
    if (d == 1)
        return numerator;
    return (p != 0 ? "(" + numerator + ")" : numerator) + "/" + d.get_str();
}

std::string point_text(const std::string& name, const Surd& x, const Surd& y)
{
    return name + "(" + surd_text(x) + "; " + surd_text(y) + ")";
}

std::string parabola_text(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    std::vector<std::string> terms;
    terms.push_back(factor_text(a) + "x\u00b2");
    if (b != 0)
        terms.push_back(factor_text(b) + "x");
    if (c != 0)
        terms.push_back(rational_text(c));
    return "y = " + sum_text(terms);
}

std::string line_text(const Surd& m, const Surd& q)
{
    std::vector<std::string> terms;
    if (m.sign() != 0)
        terms.push_back(factor_text(m) + "x");
    if (q.sign() != 0 || terms.empty())
        terms.push_back(surd_text(q));
    return "y = " + sum_text(terms);
}

} // namespace orvik
