#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace orvik {

// A formula as it is written on paper, in pieces that every medium can set in its own way: a page
// raises exponents and stacks fractions, a plain text writes them on one line.
struct MathPiece {
    enum class Kind {
        text,      // upright: numbers, operators, words
        variable,  // a letter or a run of letters, set in italics
        power,     // `text` raised as an exponent
        fraction,  // `over` stacked on `under`
        subscript, // `text` lowered as a subscript: x₀, x_P
        root,      // √ with its bar over the radicand `over`
        system,    // a brace on the left of `rows`, one equation a row
        table,     // a grid of `cells`, row by row, its first row the heading, ruled
    };
    Kind kind = Kind::text;
    std::string text;
    std::vector<MathPiece> over, under;
    std::vector<std::vector<MathPiece>> rows;
    std::vector<std::vector<std::vector<MathPiece>>> cells{}; // of a table
};

using Formula = std::vector<MathPiece>;

// Reads a formula written in a short markup (UTF-8):
//   letters a-z, A-Z       variables ("ac" is one run, set in italics)
//   ^2  ^n                 the next character, or the run of digits, as an exponent
//   {over|under}           a fraction; both parts in the same markup
//   _0  _P  _{P1}          the next character, or the run of digits, or the text in braces, lowered
//                          as a subscript (upright, as it stands)
//   √{radicand}            a root with its bar over the radicand, in the same markup; a "√" not
//                          followed by "{" stays a sign ("√Δ" reads as a sign and a letter)
//   %                      the next value of `values`, upright and as it stands (a number text)
//   anything else          upright, as it stands ("−", "·", "(", "Δ", spaces)
// math("Δ = b^2 − 4ac"), math("{−%|2·%}", {"(-2)", "1"}), math("y − y_P = m(x − x_P)"), math("√{%}", {"5"}).
Formula math(const std::string& markup, std::initializer_list<std::string> values = {});

// Words with formulas inside: upright text, with each "$...$" segment read by `math` and each
// "%" replaced by the next value. Also reads the title's own texts ("$y=$4.00$x$-12.00").
Formula words(const std::string& markup, std::initializer_list<std::string> values = {});

// The same with formulas as the values, so that a value can hold a fraction or a power:
// math_with("V(%; %)", {x, y}).
Formula math_with(const std::string& markup, std::vector<Formula> values);
Formula words_with(const std::string& markup, std::vector<Formula> values);

// Upright text as it stands, "%" and "$" included; nothing for an empty text.
Formula upright(const std::string& text);

// "(" formula ")".
Formula in_parentheses(Formula formula);

// The parts one after the other, as one formula.
Formula joined(std::initializer_list<Formula> parts);

// A brace on the left of the rows, one equation a row: system({math("y = x^2"), math("y = 2x")}).
Formula system(std::vector<Formula> rows);

// A table of the cells, row by row, the first row its heading: table({{math("x"), math("y")}, …}).
Formula table(std::vector<std::vector<Formula>> cells);

// The same formula with every hyphen-minus "-" written as the minus sign "−" (U+2212), numbers
// included, as a page sets mathematics: "-4" and "x − 4" then show one sign.
Formula with_true_minus(Formula formula);
std::string with_true_minus(const std::string& text);

// The formula on one line of plain text, as it reads when copied: "b²", "(1 − Δ)/(4·1)", "−b/2a",
// "x₀", "x_P", "√5", "√(1 + 4m)", "{ y = x²; y = 2x }", a table "x = −1, y = 0; x = 0, y = −3".
std::string plain_text(const Formula&);

} // namespace orvik
