/*
 * Turns a short markup into a formula made of pieces, and turns such a formula back into one line
 * of plain text. MarkupReader walks the markup once, calling itself for the insides of fractions
 * and roots, and draws the values in order from one shared list. Adjacent upright text is merged
 * as pieces are added, and the plain-text side relies on that to recognise a single number. Plain
 * text is built from the inside out: the parts of a fraction or root are flattened first, then
 * inspected to decide on parentheses.
 */
#include "solution/written_formula.h"

#include <initializer_list>
#include <stdexcept>

namespace orvik {

namespace {

// Plain ranges rather than the library's character tests: the bytes of a UTF-8 sign may be
// negative as char, and must never count as letters.
bool is_latin_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_decimal_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Adds upright text, joined to the piece before when that is upright text too.
void add_text(Formula& formula, const std::string& text)
{
    if (text.empty())
        return;
    // Merging matters beyond tidiness: plain_root takes a radicand for a number only if it is one
    // text piece, so "12" must not arrive as "1" and "2".
    if (!formula.empty() && formula.back().kind == MathPiece::Kind::text)
        formula.back().text += text;
    else
        formula.push_back(MathPiece{MathPiece::Kind::text, text, {}, {}, {}});
}

// Takes one byte, not one whole sign. The bytes of "−" or "Δ" come one after the other and land in
// the same text piece, which makes the sign whole again.
void add_character(Formula& formula, char c)
{
    if (formula.empty() || formula.back().kind != MathPiece::Kind::text)
        formula.push_back(MathPiece{MathPiece::Kind::text, {}, {}, {}, {}});
    formula.back().text += c;
}

void append(Formula& formula, MathPiece piece)
{
    if (piece.kind == MathPiece::Kind::text)
        add_text(formula, piece.text);
    else
        formula.push_back(std::move(piece));
}

// One pass over a markup text; the values are taken in the order their "%" signs stand.
class MarkupReader {
public:
    // Keeps a reference to the markup but owns the values, so the markup must outlive the reader.
    MarkupReader(const std::string& markup, std::vector<Formula> values)
        : markup(markup)
        , values(std::move(values))
    {
    }

    Formula read_words()
    {
        Formula formula;
        while (pos < markup.size()) {
            if (markup[pos] == '$') {
                ++pos;
                for (MathPiece& piece : read_math("$"))
                    append(formula, std::move(piece));
                // read_math stops in front of the "$", so it is stepped over here; otherwise it
                // would open a new segment.
                ++pos; // the closing "$"
            } else {
                read_upright(formula);
            }
        }
        return formula;
    }

    // Reads up to (not over) one of the stop characters, or to the end.
    Formula read_math(const char* stops)
    {
        Formula formula;
        // The stops are tested before anything else, and each nested call has its own: in
        // "{√{5}|2}" the first "}" ends the root and the "|" ends the upper part. With no stops
        // given, reading goes on to the end, and a stray "|" or "}" is plain text.
        while (pos < markup.size() && std::string(stops).find(markup[pos]) == std::string::npos) {
            const char c = markup[pos];
            if (is_latin_letter(c))
                formula.push_back(MathPiece{MathPiece::Kind::variable, read_while(is_latin_letter), {}, {}, {}});
            else if (c == '^')
                formula.push_back(read_power());
            else if (c == '{')
                formula.push_back(read_fraction());
            else if (c == '_')
                formula.push_back(read_subscript());
            else if (starts_root())
                formula.push_back(read_root());
            else
                read_upright(formula);
        }
        return formula;
    }

private:
    // A value or one character of text.
    void read_upright(Formula& formula)
    {
        const char c = markup[pos++];
        if (c != '%') {
            add_character(formula, c);
            return;
        }
        // The value's pieces are already built and are not read as markup, so a "%" or "{" inside
        // a value stays as it is. Its text may merge with the text before it: "(" and the value
        // "5" become "(5".
        for (MathPiece& piece : take_value())
            append(formula, std::move(piece));
    }

    std::string read_while(bool (*belongs)(char))
    {
        const std::size_t start = pos;
        while (pos < markup.size() && belongs(markup[pos]))
            ++pos;
        return markup.substr(start, pos - start);
    }

    // A run of digits is taken whole, so "x^12" has exponent 12; failing digits, a single byte is
    // taken, so "^n" works. A "%" here is that character and draws no value.
    MathPiece read_power()
    {
        ++pos; // "^"
        std::string exponent = read_while(is_decimal_digit);
        if (exponent.empty() && pos < markup.size())
            exponent = markup.substr(pos++, 1);
        return MathPiece{MathPiece::Kind::power, exponent, {}, {}, {}};
    }

    MathPiece read_subscript()
    {
        ++pos; // "_"
        std::string lowered;
        if (pos < markup.size() && markup[pos] == '{') {
            // The braces hold raw text, not markup, so the first "}" closes them: "_{P1}" lowers
            // "P1". Without braces, "_0" and "_P" follow the same rule as exponents.
            const std::size_t close = markup.find('}', pos);
            if (close == std::string::npos)
                throw std::logic_error("formula markup leaves a subscript open: " + markup);
            lowered = markup.substr(pos + 1, close - pos - 1);
            pos = close + 1;
        } else {
            lowered = read_while(is_decimal_digit);
            if (lowered.empty() && pos < markup.size())
                lowered = markup.substr(pos++, 1);
        }
        return MathPiece{MathPiece::Kind::subscript, lowered, {}, {}, {}};
    }

    bool starts_root() const
    {
        // The "{" is part of the test, so a bare "√" falls through to upright text. Near the end
        // of the markup the comparison just sees a shorter string and fails.
        return markup.compare(pos, root_sign.size() + 1, root_sign + "{") == 0;
    }

    MathPiece read_root()
    {
        pos += root_sign.size() + 1; // "√{"
        MathPiece root{MathPiece::Kind::root, {}, read_math("}"), {}, {}};
        ++pos; // "}"
        return root;
    }

    MathPiece read_fraction()
    {
        ++pos; // "{"
        // Either "|" or "}" ends the upper part, but only "}" ends the lower one, so a second "|"
        // there is text.
        MathPiece fraction{MathPiece::Kind::fraction, {}, read_math("|}"), {}, {}};
        if (pos < markup.size() && markup[pos] == '|') {
            ++pos;
            fraction.under = read_math("}");
        }
        ++pos; // "}"
        return fraction;
    }

    Formula take_value()
    {
        // A formula with more "%" than values is a mistake in the program, not in the user's input.
        if (next_value == values.size())
            throw std::logic_error("formula markup names more values than it was given: " + markup);
        // Each value is moved out and can serve only once: a number standing twice in a formula
        // must be passed twice. Values left over are ignored.
        return std::move(values[next_value++]);
    }

    // Several bytes long in UTF-8, so positions advance by its size, not by one.
    inline static const std::string root_sign = "√";

    const std::string& markup;
    std::size_t pos = 0;
    std::vector<Formula> values;
    std::size_t next_value = 0;
};

std::vector<Formula> as_texts(std::initializer_list<std::string> values)
{
    std::vector<Formula> formulas;
    for (const std::string& value : values)
        formulas.push_back(upright(value));
    return formulas;
}

// The parts are strings because signs such as "−" and "·" take more than one byte.
bool contains_any(const std::string& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

// A part of a fraction written on one line needs parentheses unless it is a single term.
std::string grouped(const std::string& part)
{
    std::string body = part;
    // A leading minus alone calls for no parentheses, so it is left out of the test but kept in
    // the result: "−b" stays bare, while "1 − m" becomes "(1 − m)".
    for (const char* minus : {"−", "-"})
        if (body.rfind(minus, 0) == 0)
            body = body.substr(std::string(minus).size());
    if (contains_any(body, {" ", "+", "-", "−", "·", "(", "±"}))
        return "(" + part + ")";
    return part;
}

std::string plain_power(const std::string& exponent)
{
    if (exponent == "2")
        return "²";
    if (exponent == "3")
        return "³";
    return "^" + exponent;
}

// Digits lower to their subscript characters, which copy as one word with the letter ("x₀", "T₁");
// letters have none in Unicode, so they follow an underscore, as plain mathematics writes them ("x_P").
std::string plain_subscript(const std::string& lowered)
{
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (char c : lowered) {
        // One character that is no digit sends the whole subscript to the underscore form, digits
        // included: "12" gives "₁₂", but "P1" gives "_P1".
        if (!is_decimal_digit(c))
            return "_" + lowered;
        text += digits[c - '0'];
    }
    return text;
}

// A radicand needs parentheses unless it is a number or one letter run: "√5", "√Δ", "√(1 + 4m)".
std::string plain_root(const Formula& radicand)
{
    const std::string body = plain_text(radicand);
    // "/" is refused here, though grouped allows it, because "√1/2" would read as the root of 1
    // alone. A power makes two pieces, so x² under a root gives "√(x²)".
    const bool one_number = radicand.size() == 1 && radicand[0].kind == MathPiece::Kind::text &&
                            !contains_any(body, {" ", "+", "-", "−", "·", "(", "±", "/"});
    const bool single = one_number || (radicand.size() == 1 && radicand[0].kind == MathPiece::Kind::variable);
    return "√" + (single ? body : "(" + body + ")");
}

} // namespace

// The values become upright text before the reader sees them, so nothing in them is taken for
// markup.
Formula math(const std::string& markup, std::initializer_list<std::string> values)
{
    return math_with(markup, as_texts(values));
}

Formula words(const std::string& markup, std::initializer_list<std::string> values)
{
    return words_with(markup, as_texts(values));
}

Formula math_with(const std::string& markup, std::vector<Formula> values)
{
    MarkupReader reader(markup, std::move(values));
    return reader.read_math("");
}

Formula words_with(const std::string& markup, std::vector<Formula> values)
{
    MarkupReader reader(markup, std::move(values));
    return reader.read_words();
}

Formula upright(const std::string& text)
{
    Formula formula;
    add_text(formula, text);
    return formula;
}

Formula in_parentheses(Formula formula)
{
    return joined({upright("("), std::move(formula), upright(")")});
}

// Goes through append, so upright text meeting at a seam becomes one piece: in_parentheses around
// the number 5 yields the single text "(5)".
Formula joined(std::initializer_list<Formula> parts)
{
    Formula out;
    for (const Formula& part : parts)
        for (const MathPiece& piece : part)
            append(out, piece);
    return out;
}

Formula system(std::vector<Formula> rows)
{
    return {MathPiece{MathPiece::Kind::system, {}, {}, {}, std::move(rows)}};
}

Formula table(std::vector<std::vector<Formula>> cells)
{
    MathPiece piece;
    piece.kind = MathPiece::Kind::table;
    piece.cells = std::move(cells);
    return {std::move(piece)};
}

std::string with_true_minus(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Comparing bytes is sound in UTF-8, where "-" never occurs inside a longer sign. The result
    // can outgrow the reserved size, as "−" takes more bytes than "-".
    for (char c : text) {
        if (c == '-')
            out += "−";
        else
            out += c;
    }
    return out;
}

// Reaches every nested part, exponents and subscripts included, by calling itself on them. A
// second run changes nothing, since "−" holds no "-".
Formula with_true_minus(Formula formula)
{
    for (MathPiece& piece : formula) {
        piece.text = with_true_minus(piece.text);
        piece.over = with_true_minus(std::move(piece.over));
        piece.under = with_true_minus(std::move(piece.under));
        for (Formula& row : piece.rows)
            row = with_true_minus(std::move(row));
        for (auto& cells : piece.cells)
            for (Formula& cell : cells)
                cell = with_true_minus(std::move(cell));
    }
    return formula;
}

// A system on one line: "{ 1 = a + b + c; 0 = 4a + 2b + c }".
static std::string plain_rows(const std::vector<Formula>& rows)
{
    std::string text = "{ ";
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += (i ? "; " : "") + plain_text(rows[i]);
    return text + " }";
}

// A table row by row, each cell after its heading: "x = −1, y = 0; x = 0, y = −3", as it is read.
static std::string plain_table(const std::vector<std::vector<Formula>>& cells)
{
    std::string text;
    // Row 0 supplies the headings and is not written as a row, so a table with a heading alone, or
    // none, gives an empty text. A cell beyond the last heading is written without one.
    for (std::size_t r = 1; r < cells.size(); ++r) {
        text += r > 1 ? "; " : "";
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const std::string heading = c < cells[0].size() ? plain_text(cells[0][c]) + " = " : "";
            text += (c ? ", " : "") + heading + plain_text(cells[r][c]);
        }
    }
    return text;
}

// Calls itself through the helpers for nested parts. For "{x + 1|2}" the parts flatten to "x + 1"
// and "2"; grouped finds a space in the first only, giving "(x + 1)/2".
std::string plain_text(const Formula& formula)
{
    std::string text;
    for (const MathPiece& piece : formula) {
        switch (piece.kind) {
        case MathPiece::Kind::text:
        case MathPiece::Kind::variable:
            text += piece.text;
            break;
        case MathPiece::Kind::power:
            text += plain_power(piece.text);
            break;
        case MathPiece::Kind::fraction:
            text += grouped(plain_text(piece.over)) + "/" + grouped(plain_text(piece.under));
            break;
        case MathPiece::Kind::subscript:
            text += plain_subscript(piece.text);
            break;
        case MathPiece::Kind::root:
            text += plain_root(piece.over);
            break;
        case MathPiece::Kind::system:
            text += plain_rows(piece.rows);
            break;
        case MathPiece::Kind::table:
            text += plain_table(piece.cells);
            break;
        }
    }
    return text;
}

} // namespace orvik
