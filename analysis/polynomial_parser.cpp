/*
 * Turns the text of an expression in x into an expanded polynomial, or throws
 * std::invalid_argument naming the position of the trouble. The lexer hands out one token at a
 * time, and the parser keeps a single token of lookahead that each grammar method leaves on the
 * first token it did not consume. Polynomials are computed on the way back up the recursion, with
 * no syntax tree in between. Nesting depth and a work budget are shared by the whole parse, and
 * arithmetic is charged to the budget before it is carried out.
 */
#include "analysis/polynomial_parser.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "analysis/exact_number.h"
#include "analysis/size_limits.h"

namespace orvik {

namespace {

// Takes a 0-based index and reports it 1-based. As it never returns, callers can end a switch or a
// function with it and need no return value there.
[[noreturn]] void fail(std::size_t index, const std::string& reason)
{
    throw std::invalid_argument("position " + std::to_string(index + 1) + " (counting from 1): " + reason);
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string character_name(char c)
{
    if (c >= 0x21 && c <= 0x7e)
        return std::string("'") + c + "'";
    char code[8];
    // The cast through unsigned char keeps a byte above 0x7f from being sign-extended where char
    // is signed: 0xC3 prints as 0xC3, not as 0xFFFFFFC3.
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    return std::string("character ") + code;
}

enum class TokenKind { number, x, plus, minus, times, power, open, close, end };

// The text is a view into the parsed expression, so a token must not outlive it.
struct Token {
    TokenKind kind = TokenKind::end;
    std::size_t index = 0;  // where it starts in the text, from 0
    std::string_view text;
};

// Splits the text into tokens, one at a time.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Token next()
    {
        while (at_ < text_.size() && is_blank(text_[at_]))
            ++at_;
        // The position does not move here, so asking again at the end gives the end token again.
        if (at_ == text_.size())
            return {TokenKind::end, at_, {}};
        const char c = text_[at_];
        if (is_digit(c) || c == '.')
            return number();
        if (is_letter(c))
            return name();
        // Must be tested before the single '*' below, or "x**2" would become two multiplication
        // signs.
        if (c == '*' && at_ + 1 < text_.size() && text_[at_ + 1] == '*')
            return take(TokenKind::power, 2);
        switch (c) {
        case '*': return take(TokenKind::times, 1);
        case '+': return take(TokenKind::plus, 1);
        case '-': return take(TokenKind::minus, 1);
        case '(': return take(TokenKind::open, 1);
        case ')': return take(TokenKind::close, 1);
        default: fail(at_, "unexpected " + character_name(c));
        }
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;

    Token take(TokenKind kind, std::size_t length)
    {
        const Token token{kind, at_, text_.substr(at_, length)};
        at_ += length;
        return token;
    }

    std::size_t skip_digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && is_digit(text_[at_]))
            ++at_;
        return at_ - start;
    }

    // digits [. digits] [e [sign] digits], with at least one digit before the exponent part.
    Token number()
    {
        const std::size_t start = at_;
        // Digits on both sides of the point are counted together, so "5." and ".5" are numbers and
        // a lone "." is not.
        std::size_t digits = skip_digits();
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            digits += skip_digits();
        }
        if (digits == 0)
            fail(start, "'.' without digits");
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (skip_digits() == 0)
                fail(at_, "number " + std::string(text_.substr(start, at_ - start)) + " has an exponent without digits");
        }
        return {TokenKind::number, start, text_.substr(start, at_ - start)};
    }

    Token name()
    {
        const std::size_t start = at_;
        // The whole word is taken before it is compared, so "x2" is reported as one unknown name
        // and not read as x followed by 2.
        while (at_ < text_.size() && (is_letter(text_[at_]) || is_digit(text_[at_])))
            ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        if (word != "x")
            fail(start, "unknown name '" + std::string(word) + "' (the only variable is x)");
        return {TokenKind::x, start, word};
    }
};

std::string token_name(const Token& token)
{
    if (token.kind == TokenKind::end)
        return "the end of the expression";
    return "'" + std::string(token.text) + "'";
}

// The exact value of digits * 10^exponent, digits being '0' to '9' only.
mpq_class decimal_value(std::string_view digits, long long exponent)
{
    // Leading zeros carry nothing, trailing ones only shift the exponent.
    const std::size_t first = digits.find_first_not_of('0');
    // Zero leaves before the exponent is checked, so "0e999999999" is accepted.
    if (first == std::string_view::npos)
        return 0;
    const std::size_t last = digits.find_last_not_of('0');
    // For "12.00" the digits are "1200" and the exponent -2; two trailing zeros bring it to 0 and
    // leave "12".
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);
    // A value within the bound has no more significant digits than bits, and a power of ten no
    // further from zero: anything beyond is refused before its value is made.
    const auto bound = static_cast<long long>(max_number_bits);
    if (digits.size() > max_number_bits || exponent > bound || exponent < -bound)
        throw SizeLimitExceeded("number of more than " + std::to_string(max_number_bits) + " bits");
    mpq_class value{mpz_class(std::string(digits), 10)};
    if (exponent >= 0)
        value *= power_of_ten(static_cast<unsigned long>(exponent));
    else
        value /= power_of_ten(static_cast<unsigned long>(-exponent));
    // The test above is only a coarse one, as a decimal digit can take more than three bits; this
    // one measures the finished fraction.
    check_size_limit(value);
    return value;
}

// The value of a number token: the digits without the point, shifted by the exponent part and by
// the count of digits after the point.
Number number_value(const Token& token)
{
    const std::string_view text = token.text;
    const std::size_t exponent_at = text.find_first_of("eE");
    const std::string_view written = text.substr(0, exponent_at);
    const std::size_t point = written.find('.');

    // "1.25e3" gives the digits "125" and the exponent -2 + 3 = 1, so 1250. Without a point or an
    // exponent part, npos makes substr take all that is there.
    std::string digits(written.substr(0, point));
    long long exponent = 0;
    if (point != std::string_view::npos) {
        const std::string_view fraction = written.substr(point + 1);
        digits += fraction;
        exponent -= static_cast<long long>(fraction.size());
    }
    if (exponent_at != std::string_view::npos) {
        // Read the exponent saturated: anything beyond a billion is out of range anyway.
        std::string_view part = text.substr(exponent_at + 1);
        // The lexer guarantees at least one digit after the 'e', so the part is never empty, even
        // once its sign is removed.
        const bool negative = part.front() == '-';
        if (part.front() == '+' || part.front() == '-')
            part.remove_prefix(1);
        long long value = 0;
        for (const char d : part)
            value = std::min(value * 10 + (d - '0'), 1'000'000'000LL);
        exponent += negative ? -value : value;
    }
    // The way it is written decides, not the value: "2.0" and "2e0" are decimal although they are
    // whole, which also bars them as exponents.
    const bool is_decimal = point != std::string_view::npos || exponent_at != std::string_view::npos;
    return {decimal_value(digits, exponent), is_decimal};
}

// Recursive descent over
//   expression := term (("+" | "-") term)*
//   term       := signed ("*" signed)*
//   signed     := ("+" | "-")* power
//   power      := primary ["**" signed]
//   primary    := number | "x" | "(" expression ")"
// expanding as it goes.
class Parser {
public:
    // Loads the first token, which the grammar methods expect to find in current_.
    explicit Parser(std::string_view text) : lexer_(text) { advance(); }

    Polynomial whole_text()
    {
        Polynomial p = expression();
        // Catches what the grammar leaves over, such as the x in "2x", since there is no implied
        // multiplication, or a stray ')'.
        if (current_.kind != TokenKind::end)
            fail(current_.index, "expected an operator or the end of the expression, found " + token_name(current_));
        return p;
    }

private:
    Lexer lexer_;
    Token current_;
    int depth_ = 0;
    std::size_t work_left_ = max_work;

    void advance() { current_ = lexer_.next(); }

    // Runs one step of arithmetic, turning a bound it meets into an error at the given place.
    template <typename Step>
    decltype(auto) within_limits(std::size_t index, Step step)
    {
        try {
            return step();
        } catch (const SizeLimitExceeded& e) {
            fail(index, e.what());
        }
    }

    // Parentheses and exponents nest by recursion; a bound keeps the stack small.
    class Nesting {
    public:
        Nesting(Parser& parser, std::size_t index) : depth_(parser.depth_)
        {
            // If this throws, the destructor does not run and the depth stays raised; the error
            // ends the whole parse, so the count is not used again.
            if (++depth_ > max_nesting)
                fail(index, "nested more than " + std::to_string(max_nesting) + " levels deep");
        }
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    Polynomial expression()
    {
        Polynomial sum = term();
        while (current_.kind == TokenKind::plus || current_.kind == TokenKind::minus) {
            // A copy, because advance() overwrites current_ while the operator's position is still
            // needed for errors.
            const Token op = current_;
            advance();
            const Polynomial right = term();
            // The sum is folded from the left, so "1-2-3" is (1-2)-3 = -4, and each step is paid
            // for before it runs.
            charge(addition_work(sum, right), op.index);
            within_limits(op.index, [&] {
                if (op.kind == TokenKind::plus)
                    sum += right;
                else
                    sum -= right;
            });
        }
        return sum;
    }

    Polynomial term()
    {
        Polynomial product = signed_power();
        while (current_.kind == TokenKind::times) {
            const Token op = current_;
            advance();
            product = multiply(product, signed_power(), op.index);
        }
        return product;
    }

    Polynomial signed_power()
    {
        bool negative = false;
        // A loop, not recursion, so a long run of signs uses no stack. The sign is applied after
        // the power is taken, which makes -x**2 equal to -(x**2).
        while (current_.kind == TokenKind::plus || current_.kind == TokenKind::minus) {
            if (current_.kind == TokenKind::minus)
                negative = !negative;
            advance();
        }
        Polynomial p = power();
        return negative ? -p : p;
    }

    Polynomial power()
    {
        Polynomial base = primary();
        if (current_.kind != TokenKind::power)
            return base;
        const Token op = current_;
        advance();
        const std::size_t exponent_index = current_.index;
        Polynomial exponent;
        {
            const Nesting nesting(*this, exponent_index);
            // Reading the exponent through signed_power() groups powers from the right, so 2**3**2
            // is 2**9 = 512. It also lets "x**-1" through to exponent_value(), which explains the
            // refusal.
            exponent = signed_power();
        }
        return raise(std::move(base), exponent_value(exponent, exponent_index), op.index);
    }

    Polynomial primary()
    {
        const Token token = current_;
        switch (token.kind) {
        case TokenKind::number:
            advance();
            return within_limits(token.index, [&] { return Polynomial::constant(number_value(token)); });
        case TokenKind::x:
            advance();
            return Polynomial::variable();
        case TokenKind::open: {
            // Held until the matching ')' has been consumed, so the depth counts parentheses still
            // open, together with the exponents being read.
            const Nesting nesting(*this, token.index);
            advance();
            Polynomial inside = expression();
            if (current_.kind != TokenKind::close)
                fail(current_.index, "expected ')' to close the '(' at position " + std::to_string(token.index + 1) +
                                         ", found " + token_name(current_));
            advance();
            return inside;
        }
        default:
            fail(token.index, "expected a number, x or '(', found " + token_name(token));
        }
    }

    // Every addition and product is paid from one budget per expression, so that no text, however
    // long, keeps the program busy for long.
    void charge(std::size_t work, std::size_t index)
    {
        // Compared before subtracting, since the unsigned budget would wrap round to a huge value.
        if (work > work_left_)
            fail(index, "expression too large to expand");
        work_left_ -= work;
    }

    Polynomial multiply(const Polynomial& p, const Polynomial& q, std::size_t index)
    {
        charge(multiplication_work(p, q), index);
        return within_limits(index, [&] { return p * q; });
    }

    // A power must stay a polynomial: its exponent a whole, non-negative integer constant.
    static unsigned exponent_value(const Polynomial& exponent, std::size_t index)
    {
        // Must come first, as constant_term() would silently ignore the higher terms.
        if (!exponent.is_constant())
            fail(index, "exponent containing x: the result is not a polynomial");
        const Number n = exponent.constant_term();
        // A zero carries no kind, so x**0.0 passes as the integer 0 and gives 1.
        if (n.is_decimal)
            fail(index, "exponent written as a decimal number: only integer exponents are supported");
        if (sgn(n.value) < 0)
            fail(index, "negative exponent: the result is not a polynomial");
        if (n.value.get_den() != 1)
            fail(index, "exponent is not a whole number: the result is not a polynomial");
        // Compared as an exact value, so a huge exponent is refused here and not cut down to its
        // low bits by get_ui().
        if (n.value > max_power_exponent)
            fail(index, "exponent above " + std::to_string(max_power_exponent));
        return static_cast<unsigned>(n.value.get_num().get_ui());
    }

    // base^exponent by repeated squaring; 0^0 is 1, as in the usual notation.
    Polynomial raise(Polynomial base, unsigned exponent, std::size_t index)
    {
        // The final degree is known in advance: x**3 to the power 4 has degree 12. One that is too
        // high is refused before any product is formed.
        if (!base.is_constant() && base.degree() * exponent > max_degree)
            fail(index, "polynomial of degree above " + std::to_string(max_degree));
        Polynomial result = Polynomial::constant({1, false});
        while (exponent != 0) {
            // For exponent 5, the result takes base, the base is squared twice to base^4, and the
            // last bit makes base^5.
            if (exponent % 2 == 1)
                result = multiply(result, base, index);
            exponent /= 2;
            // Squaring after the last bit would spend budget on an unused value and could break
            // the degree bound: x**5 would go on to form x**8.
            if (exponent != 0)
                base = multiply(base, base, index);
        }
        return result;
    }
};

} // namespace

Polynomial parse_polynomial(std::string_view text)
{
    // A new parser for each call gives every expression its own full budget and a depth of 0. The
    // returned polynomial owns its numbers and keeps no view of the text.
    return Parser(text).whole_text();
}

} // namespace orvik
