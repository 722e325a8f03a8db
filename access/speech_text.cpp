#include "access/speech_text.h"

#include <utility>

namespace orvik {

namespace {

// Symbols said as words, each with spaces around it; the longer spellings of one symbol first.
constexpr std::pair<std::string_view, std::string_view> spoken_symbols[] = {
    {"\u2212", "meno"},            // −
    {"\u00b1", "pi\u00f9 o meno"}, // ±
    {"\u00b7", "per"},             // ·
    {"\u00d7", "per"},             // ×
    {"\u21d2", "quindi"},          // ⇒
    {"\u2192", "quindi"},          // →
    {"\u221a", "radice di"},       // √
    {"\u0394", "delta"},           // Δ
    {"\u2260", "diverso da"},      // ≠
    {"\u2264", "minore o uguale a"},
    {"\u2265", "maggiore o uguale a"},
    {"\u2032\u2032", "secondo"}, // ′′
    {"\u2033", "secondo"},       // ″
    {"\u2032", "primo"},         // ′
    {"\u00b2", "al quadrato"},
    {"\u00b3", "al cubo"},
    {"\u2080", "zero"},
    {"\u2081", "uno"},
    {"\u2082", "due"},
    {"\u2083", "tre"},
    {"\u2084", "quattro"},
    {"\u00bd", "un mezzo"},
    {"\u2248", "circa"},
    {"\u221e", "infinito"},
};

constexpr std::pair<char, std::string_view> spoken_signs[] = {
    {'-', "meno"},      {'+', "pi\u00f9"},    {'=', "uguale"}, {'/', "fratto"},
    {'<', "minore di"}, {'>', "maggiore di"}, {'*', "per"},
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One word said apart from what is next to it.
void add_word(std::string& out, std::string_view word)
{
    if (!out.empty() && out.back() != ' ' && out.back() != '(')
        out += ' ';
    out += word;
    out += ' ';
}

// A number from `at`: its digits, its decimals with a comma, their closing zeros dropped. A number
// already written with its comma stays one, so a spoken text said again is the same.
size_t add_number(std::string& out, std::string_view text, size_t at)
{
    size_t end = at;
    while (end < text.size() && is_digit(text[end]))
        ++end;
    out += text.substr(at, end - at);
    if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && is_digit(text[end + 1])) {
        size_t decimals_end = end + 1;
        while (decimals_end < text.size() && is_digit(text[decimals_end]))
            ++decimals_end;
        std::string_view decimals = text.substr(end + 1, decimals_end - end - 1);
        while (!decimals.empty() && decimals.back() == '0')
            decimals.remove_suffix(1);
        if (!decimals.empty()) {
            out += ',';
            out += decimals;
        }
        end = decimals_end;
    }
    return end;
}

// The letters right after a number, each a variable of its own: "4ac" is four times a times c.
size_t add_number_letters(std::string& out, std::string_view text, size_t at)
{
    size_t end = at;
    while (end < text.size() && is_letter(text[end]))
        ++end;
    // A longer run is a word ("10e" is not a product, nor "2nd"); three letters are the most a term has.
    if (end - at > 3)
        return at;
    for (size_t i = at; i < end; ++i)
        add_word(out, text.substr(i, 1));
    return end;
}

std::string spaces_collapsed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    // No space before a mark that closes or separates.
    std::string tidy;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && i + 1 < out.size() &&
            (out[i + 1] == ',' || out[i + 1] == ';' || out[i + 1] == ')' || out[i + 1] == ':' || out[i + 1] == '.'))
            continue;
        tidy += out[i];
    }
    return tidy;
}

} // namespace

std::string speech_text(std::string_view shown)
{
    std::string out;
    for (size_t i = 0; i < shown.size();) {
        bool said = false;
        for (const auto& [symbol, words] : spoken_symbols) {
            if (shown.substr(i, symbol.size()) == symbol) {
                add_word(out, words);
                i += symbol.size();
                said = true;
                break;
            }
        }
        if (said)
            continue;
        const char c = shown[i];
        // A digit after a letter is part of a name ("Xo1", "P2").
        if (is_digit(c) && (i == 0 || !is_letter(shown[i - 1]))) {
            if (!out.empty() && out.back() != ' ' && out.back() != '(' && out.back() != '\'')
                out += ' ';
            i = add_number(out, shown, i);
            const size_t after = add_number_letters(out, shown, i);
            if (after == i && i < shown.size() && is_letter(shown[i]))
                out += ' ';
            i = after;
            continue;
        }
        for (const auto& [sign, words] : spoken_signs) {
            if (c == sign) {
                add_word(out, words);
                said = true;
                break;
            }
        }
        if (!said)
            out += c;
        ++i;
    }
    return spaces_collapsed(out);
}

} // namespace orvik
