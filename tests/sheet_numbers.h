#pragma once
// Numbers on the sheet, for the tests that look for one split across two lines: what the tests take
// for one number, and sheets whose numbers would split where a line or a column ends.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "solution/solution_steps.h"
#include "support/values.h"

namespace orvik::testing {

// One number as a reader takes it in: digits with their point and exponent, a root, the sign and the
// parentheses around them, and "≈ " in front: "(-0.75)", "-5.619", "1.23e+06", "−√3", "≈ 5.46". The
// digits that end a name ("P2", "Xo1") belong to the name.
inline const QRegularExpression& number_pattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"((?:(?<![\p{L}\d.])|(?=[-−(≈]))(?:≈[ \x{00A0}])?[-−]?\(?[-−]?)"   // not in a name; "≈ ", sign, "("
        R"(√?\d+(?:\.\d+)?(?:e[-+]?\d+)?(?:√\d+(?:\.\d+)?)?\)?)"));       // digits, exponent, root, ")"
    return pattern;
}

// The text as a reader sees it: without the word joiners (U+2060) that hold a number together.
inline QString as_seen(QString text)
{
    return text.remove(QChar(0x2060));
}

// Whether a line that ends at `pos` of `text` ends inside a number.
inline bool ends_inside_a_number(const QString& text, qsizetype pos)
{
    const QString before = as_seen(text.left(pos));
    const QString whole = before + as_seen(text.mid(pos));
    auto found = number_pattern().globalMatch(whole);
    while (found.hasNext()) {
        const auto number = found.next();
        if (number.capturedStart() < before.size() && before.size() < number.capturedEnd())
            return true;
    }
    return false;
}

// The numbers of a text, word by word, sorted: two texts with the same numbers, each whole, give the
// same list.
inline QStringList numbers_in(const QString& text)
{
    QStringList numbers;
    static const QRegularExpression space(QStringLiteral(R"([\s\x{00A0}]+)"));
    for (const QString& word : as_seen(text).split(space, Qt::SkipEmptyParts)) {
        auto found = number_pattern().globalMatch(word);
        while (found.hasNext())
            numbers << found.next().captured();
    }
    numbers.sort();
    return numbers;
}

// Values whose sheets are full of long numbers: large and small values, negative ones in
// parentheses, exponents, and every tangent.
inline std::vector<testing_values::Values> long_number_values()
{
    using testing_values::Values;
    return {
        Values{.a = 1, .b = 9876543.21, .c = 0, .Xp1 = 1, .Yp1 = 9876544.21},
        Values{.a = -0.02, .b = 1.5, .c = -3.25, .Xo1 = 12.5, .Xo2 = -7.75, .Xp1 = 3.3, .Yp1 = 40.1, .Xp2 = -2.2,
               .Yp2 = -5.6},
        Values{.a = 1234567, .b = 0.00001, .c = -1000000, .Xo1 = -123.456, .Xo2 = 0.001, .Xp1 = 1000, .Yp1 = -5e6,
               .Xp2 = 0, .Yp2 = 1},
        Values{.a = -0.75, .b = -5.619, .c = 1.23e6, .Xo1 = -98765.4321, .Xp1 = -0.75, .Yp1 = 2e6},
    };
}

// A sheet in the exact forms a solution may show beside decimals: roots, fractions, values
// rounded with "≈", and numbers that begin a cell.
inline std::vector<SolutionStep> exact_forms_sheet()
{
    SolutionLine roots;
    roots.formula = math("x = {−b ± √Δ|2a}");
    roots.substitution = math("= {−(-4) ± √%|2·1}", {"48"});
    roots.result = math("= 2 ± 2√3 ≈ 5.46 ; 2 − 2√3 ≈ -1.46");
    SolutionLine halves;
    halves.formula = math("y = {1.5|2}x − √3");
    halves.substitution = math("= {1.25 − 0.75|-0.5}·(-0.75) − -√3");
    halves.result = math("≈ % ; % ; %", {"-1.732050807568877", "1.23e+06", "(-5.619)"});
    SolutionLine said;
    said.words = words("Il valore è circa ≈ 123456.789 e $x$ = -0.000123, cioè 1.23e+06 volte (-0.75): "
                       "$y$ = -5.619$x^2$ + 12345.6789$x$ − 2√3.");
    return {{"Radici esatte", {roots, halves, said}}, {"Valori ≈ 5.46", {said, halves, roots}}};
}

} // namespace orvik::testing
