#pragma once
// Reading the worked solution back as a student would check it: the numbers in a line's plain text
// evaluated exactly, so that every "=" and "≈" can be checked against the exact values. Numbers are
// p + q·√r (Surd); the sheet only ever adds or multiplies numbers under the same root, divides by
// rationals and takes square roots of rationals, and anything else is refused with an exception,
// so that a line the reader cannot follow fails the test rather than pass unchecked.
#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/exact_number.h"
#include "solution/solution_steps.h"
#include "analysis/surd.h"

namespace orvik::sheet_reading {

// --- exact arithmetic on p + q·√r -----------------------------------------------------------------

inline mpq_class rational_root(const mpq_class& square)
{
    mpz_class num, den;
    mpz_sqrt(num.get_mpz_t(), square.get_num_mpz_t());
    mpz_sqrt(den.get_mpz_t(), square.get_den_mpz_t());
    return mpq_class(num, den);
}

// y written over x's root: p + (q·t)·√(x.r) when y.r = t²·x.r.
inline Surd over_root_of(const Surd& y, const Surd& x)
{
    if (y.is_rational() || x.is_rational() || y.r() == x.r())
        return y;
    const mpq_class ratio = y.r() / x.r();
    if (!is_rational_square(ratio))
        throw std::invalid_argument("numbers under different roots");
    return Surd(y.p(), mpq_class(y.q() * rational_root(ratio)), x.r());
}

inline Surd plus(const Surd& x, const Surd& y)
{
    if (x.is_rational())
        return y + x.p();
    const Surd z = over_root_of(y, x);
    return Surd(x.p() + z.p(), x.q() + z.q(), x.r());
}

inline Surd negated(const Surd& x)
{
    return x * mpq_class(-1);
}

inline Surd times(const Surd& x, const Surd& y)
{
    if (y.is_rational())
        return x * y.p();
    if (x.is_rational())
        return y * x.p();
    const Surd z = over_root_of(y, x);
    return Surd(x.p() * z.p() + x.q() * z.q() * x.r(), x.p() * z.q() + x.q() * z.p(), x.r());
}

inline Surd divided(const Surd& x, const Surd& y)
{
    if (!y.is_rational() || y.p() == 0)
        throw std::invalid_argument("division by a root or by zero");
    return x * mpq_class(1 / y.p());
}

inline Surd square_root(const Surd& x)
{
    if (!x.is_rational() || sgn(x.p()) < 0)
        throw std::invalid_argument("root of a root or of a negative number");
    return Surd(0, 1, x.p());
}

// Equal values: as p + q√r with √r irrational, equal parts once written over the same root.
inline bool same_value(const Surd& x, const Surd& y)
{
    if (x.is_rational() != y.is_rational())
        return false;
    if (x.is_rational())
        return x.p() == y.p();
    return x.p() == y.p() && sgn(x.q()) == sgn(y.q()) && x.q() * x.q() * x.r() == y.q() * y.q() * y.r();
}

// --- reading a formula's plain text ---------------------------------------------------------------

// UTF-8 signs in ASCII stand-ins: "−" is "-", "·" is "*", "√" is "r", "²" and "³" are powers, "±"
// is "~"; the subscript of x₀ goes, so that "2x₀ − 2" reads as a line in its variable.
inline std::string in_ascii(const std::string& text)
{
    static const std::pair<std::string, std::string> signs[] = {{"−", "-"},  {"·", "*"},  {"√", "r"}, {"±", "~"},
                                                                {"²", "^2"}, {"³", "^3"}, {"₀", ""}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            out += text[at++];
            continue;
        }
        const auto sign = std::find_if(std::begin(signs), std::end(signs),
                                       [&](const auto& s) { return text.compare(at, s.first.size(), s.first) == 0; });
        if (sign == std::end(signs)) {
            out += text[at++];
            continue;
        }
        out += sign->second;
        at += sign->first.size();
    }
    return out;
}

// A recursive-descent reader of sums, products, quotients, unary signs, powers, roots and
// parentheses over decimal numbers; "2r3" (2√3) and "2(3)" multiply. Exponent notation ("1e-05")
// only where `exponents` allows it: the title writes it, the sheet must not.
class ExpressionReader {
public:
    ExpressionReader(std::string ascii, bool exponents)
        : text(std::move(ascii))
        , exponents(exponents)
    {
    }

    Surd whole()
    {
        const Surd value = sum();
        skip_spaces();
        if (at < text.size())
            throw std::invalid_argument("unread rest \"" + text.substr(at) + "\" in \"" + text + "\"");
        return value;
    }

private:
    Surd sum()
    {
        Surd value = product();
        while (true) {
            skip_spaces();
            if (take('+'))
                value = plus(value, product());
            else if (take('-'))
                value = plus(value, negated(product()));
            else
                return value;
        }
    }

    Surd product()
    {
        Surd value = signed_factor();
        while (true) {
            skip_spaces();
            if (take('*'))
                value = times(value, signed_factor());
            else if (take('/'))
                value = divided(value, signed_factor());
            else if (at < text.size() && (text[at] == 'r' || text[at] == '('))
                value = times(value, signed_factor());
            else
                return value;
        }
    }

    Surd signed_factor()
    {
        skip_spaces();
        if (take('-'))
            return negated(signed_factor());
        if (take('+'))
            return signed_factor();
        return power();
    }

    Surd power()
    {
        Surd value = atom();
        while (take('^')) {
            const bool negative = take('-');
            const std::size_t start = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
                ++at;
            if (at == start)
                throw std::invalid_argument("a power without its exponent in \"" + text + "\"");
            const long exponent = std::stol(text.substr(start, at - start));
            Surd raised = mpq_class(1);
            for (long i = 0; i < exponent; ++i)
                raised = times(raised, value);
            value = negative ? divided(mpq_class(1), raised) : raised;
        }
        return value;
    }

    Surd atom()
    {
        skip_spaces();
        if (take('(')) {
            const Surd value = sum();
            skip_spaces();
            if (!take(')'))
                throw std::invalid_argument("unclosed parenthesis in \"" + text + "\"");
            return value;
        }
        if (take('r'))
            return square_root(power());
        return number();
    }

    Surd number()
    {
        const std::size_t start = at;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.'))
            ++at;
        if (exponents && at < text.size() && text[at] == 'e') {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-'))
                ++at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
                ++at;
        }
        const std::optional<mpq_class> value = exact_of_text(text.substr(start, at - start));
        if (!value)
            throw std::invalid_argument("no number at \"" + text.substr(start) + "\" in \"" + text + "\"");
        return *value;
    }

    bool take(char c)
    {
        skip_spaces();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    void skip_spaces()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }

    std::string text;
    bool exponents;
    std::size_t at = 0;
};

// The value of an expression in ASCII stand-ins, without "~".
inline Surd value_of(const std::string& ascii, bool exponents = false)
{
    return ExpressionReader(ascii, exponents).whole();
}

// A number shown as a plain decimal ("-6.12", "5"), and how many places it has; nothing for
// anything else.
struct ShownDecimal {
    mpq_class value;
    int places = 0;
};

inline std::optional<ShownDecimal> plain_decimal(std::string ascii)
{
    while (!ascii.empty() && ascii.front() == ' ')
        ascii.erase(0, 1);
    while (!ascii.empty() && ascii.back() == ' ')
        ascii.pop_back();
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    // A term after an operation: "+ 0.54", "- 0.54".
    if (ascii.size() > 1 && ascii.front() == '-' && ascii[1] == ' ')
        ascii.erase(1, 1);
    while (!ascii.empty() && ascii.front() == ' ')
        ascii.erase(0, 1);
    if (ascii.find_first_not_of("-0123456789.") != std::string::npos)
        return std::nullopt;
    const std::optional<mpq_class> value = exact_of_text(ascii);
    if (!value)
        return std::nullopt;
    const std::size_t point = ascii.find('.');
    return ShownDecimal{*value, point == std::string::npos ? 0 : static_cast<int>(ascii.size() - point - 1)};
}

// Whether the value lies within half a unit of the shown decimal's last place.
inline bool rounds_to(const Surd& value, const ShownDecimal& shown)
{
    mpz_class unit_den;
    mpz_ui_pow_ui(unit_den.get_mpz_t(), 10, static_cast<unsigned long>(shown.places));
    const mpq_class half(mpz_class(1), mpz_class(2 * unit_den));
    return compare(value, mpq_class(shown.value - half)) >= 0 && compare(value, mpq_class(shown.value + half)) <= 0;
}

// --- one side of an "=" or "≈" ---------------------------------------------------------------------

// The numbers one form shows, in the order of SolutionLine::values, and for each whether it is
// shown as a plain decimal.
struct ReadForm {
    std::vector<Surd> values;
    std::vector<std::optional<ShownDecimal>> decimals;

    void add(const std::string& ascii, bool exponents)
    {
        values.push_back(value_of(ascii, exponents));
        decimals.push_back(plain_decimal(ascii));
    }
};

inline std::string trimmed(std::string text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Only numbers, operations, roots, powers, parentheses and the letters `also` allows.
inline bool is_numeric(const std::string& ascii, const std::string& also, bool exponents)
{
    const std::string allowed = "0123456789.+-*/r^() " + also + (exponents ? "e" : "");
    return ascii.find_first_not_of(allowed) == std::string::npos;
}

// A coefficient in front of a variable: "" and "+" are 1, "-" is −1; a trailing "·" goes.
inline void add_coefficient(ReadForm& form, std::string ascii, bool exponents)
{
    ascii = trimmed(ascii);
    if (!ascii.empty() && ascii.back() == '*')
        ascii.pop_back();
    ascii = trimmed(ascii);
    if (ascii.empty() || ascii == "+")
        ascii = "1";
    else if (ascii == "-")
        ascii = "-1";
    form.add(ascii, exponents);
}

inline void add_constant(ReadForm& form, const std::string& ascii, bool exponents)
{
    form.add(trimmed(ascii).empty() ? "0" : ascii, exponents);
}

inline std::optional<ReadForm> read_point(std::string ascii, bool exponents)
{
    const std::size_t open = ascii.find('(');
    if (open == std::string::npos || ascii.back() != ')')
        return std::nullopt;
    // A capital letter, with a subscript digit or not: "V", "T₁".
    const std::string name = ascii.substr(0, open);
    if (name.empty() || name[0] < 'A' || name[0] > 'Z' ||
        std::any_of(name.begin() + 1, name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::nullopt;
    const std::string inside = ascii.substr(open + 1, ascii.size() - open - 2);
    const std::size_t semicolon = inside.find(';');
    if (semicolon == std::string::npos || !is_numeric(inside, ";", exponents))
        return std::nullopt;
    ReadForm form;
    form.add(inside.substr(0, semicolon), exponents);
    form.add(inside.substr(semicolon + 1), exponents);
    return form;
}

// m·x + q; a form without x is a line of slope 0.
inline std::optional<ReadForm> read_line(const std::string& ascii, bool exponents)
{
    const std::size_t x = ascii.find('x');
    if (!is_numeric(ascii, "x", exponents) || (x != std::string::npos && ascii.find('x', x + 1) != std::string::npos))
        return std::nullopt;
    ReadForm form;
    if (x == std::string::npos) {
        form.add("0", exponents);
        form.add(ascii, exponents);
        return form;
    }
    add_coefficient(form, ascii.substr(0, x), exponents);
    add_constant(form, ascii.substr(x + 1), exponents);
    return form;
}

// a·x^2 + b·x + c.
inline std::optional<ReadForm> read_quadratic(const std::string& ascii, bool exponents)
{
    const std::size_t square = ascii.find("x^2");
    if (!is_numeric(ascii, "x", exponents) || square == std::string::npos)
        return std::nullopt;
    ReadForm form;
    add_coefficient(form, ascii.substr(0, square), exponents);
    const std::string rest = ascii.substr(square + 3);
    const std::size_t x = rest.find('x');
    if (x == std::string::npos) {
        form.add("0", exponents);
        add_constant(form, rest, exponents);
    } else {
        add_coefficient(form, rest.substr(0, x), exponents);
        add_constant(form, rest.substr(x + 1), exponents);
    }
    return form;
}

// The two values of a "±": the one with "−" first.
inline std::optional<ReadForm> read_pair(const std::string& ascii)
{
    const std::size_t sign = ascii.find('~');
    if (sign == std::string::npos || !is_numeric(ascii, "~", false))
        return std::nullopt;
    ReadForm form;
    for (const char branch : {'-', '+'}) {
        std::string one = ascii;
        one[sign] = branch;
        form.add(one, false);
    }
    return form;
}

// The numbers of a form (plain text) as a line stating `stated` shows them; nothing when the form
// is written in letters ("b² − 4ac", "y").
inline std::optional<ReadForm> read_form(const std::string& text, SolutionLine::Stated stated, bool exponents = false)
{
    using Stated = SolutionLine::Stated;
    const std::string ascii = trimmed(in_ascii(text));
    if (ascii.empty())
        return std::nullopt;
    switch (stated) {
    case Stated::pair:
        return read_pair(ascii);
    case Stated::point:
        return read_point(ascii, exponents);
    case Stated::line:
        return read_line(ascii, exponents);
    case Stated::quadratic:
        return read_quadratic(ascii, exponents);
    case Stated::number:
    case Stated::nothing:
        break;
    }
    if (!is_numeric(ascii, "", exponents))
        return std::nullopt;
    ReadForm form;
    form.add(ascii, exponents);
    return form;
}

// A line's plain text cut at its links: each form with the link before it ("" for the first,
// "=", "≈", "⇒"). ", cioè " and "; esattamente " introduce an equal form.
struct Form {
    std::string link;
    std::string text;
};

inline std::vector<Form> forms_of(const std::string& chain)
{
    static const std::pair<std::string, std::string> separators[] = {{" = ", "="},
                                                                     {" ≈ ", "≈"},
                                                                     {" ⇒ ", "⇒"},
                                                                     {", cioè ", "="},
                                                                     {"; esattamente ", "="}};
    std::vector<Form> forms;
    std::string link;
    std::size_t start = 0;
    while (true) {
        std::size_t at = std::string::npos;
        const std::pair<std::string, std::string>* found = nullptr;
        for (const auto& separator : separators) {
            const std::size_t here = chain.find(separator.first, start);
            if (here < at) {
                at = here;
                found = &separator;
            }
        }
        if (!found) {
            forms.push_back({link, chain.substr(start)});
            return forms;
        }
        forms.push_back({link, chain.substr(start, at - start)});
        link = found->second;
        start = at + found->first.size();
    }
}

// --- equations in letters and numbers ---------------------------------------------------------------

// The name at `at`: an ASCII letter or "Δ", then a subscript ("x_P", "x_T1", "x₀", "m₁") or a prime
// ("Δ′"); empty when none starts there.
inline std::string name_at(const std::string& text, std::size_t at)
{
    std::size_t end = at;
    if (std::isalpha(static_cast<unsigned char>(text[at])))
        end = at + 1;
    else if (text.compare(at, 2, "Δ") == 0)
        end = at + 2;
    else
        return "";
    if (end < text.size() && text[end] == '_') {
        ++end;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
    }
    // Subscript digits ₀…₉ are E2 82 80…89; the prime ′ is E2 80 B2.
    while (end + 2 < text.size() && static_cast<unsigned char>(text[end]) == 0xE2 &&
           ((static_cast<unsigned char>(text[end + 1]) == 0x82 && static_cast<unsigned char>(text[end + 2]) >= 0x80 &&
             static_cast<unsigned char>(text[end + 2]) <= 0x89) ||
            (static_cast<unsigned char>(text[end + 1]) == 0x80 && static_cast<unsigned char>(text[end + 2]) == 0xB2)))
        end += 3;
    return text.substr(at, end - at);
}

inline std::string written_exactly(const Surd& value)
{
    std::string text = "(" + value.p().get_str();
    if (!value.is_rational())
        text += " + " + value.q().get_str() + "*r(" + value.r().get_str() + ")";
    return text + ")";
}

// The side of an equation with every name replaced by its value in `values`, then evaluated; a name
// without a value is refused.
template <typename Values>
Surd side_value(const std::string& side, const Values& values)
{
    std::string numbers;
    for (std::size_t at = 0; at < side.size();) {
        const std::string name = name_at(side, at);
        if (name.empty()) {
            numbers += side[at++];
            continue;
        }
        const auto value = values.find(name);
        if (value == values.end())
            throw std::invalid_argument("no value for \"" + name + "\" in \"" + side + "\"");
        numbers += written_exactly(value->second);
        at += name.size();
    }
    return value_of(in_ascii(numbers));
}

// left − right of an equation "left = right" for the values; nothing for a text that is not one
// equation.
template <typename Values>
std::optional<Surd> equation_value(const std::string& equation, const Values& values)
{
    const std::size_t is = equation.find(" = ");
    if (is == std::string::npos || equation.find(" = ", is + 1) != std::string::npos)
        return std::nullopt;
    return plus(side_value(equation.substr(0, is), values), negated(side_value(equation.substr(is + 3), values)));
}

} // namespace orvik::sheet_reading
