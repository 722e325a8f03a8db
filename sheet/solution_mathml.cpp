#include "sheet/solution_mathml.h"
#include "sheet/table_mathml.h"

#include "sheet/solution_html.h"

namespace orvik {

// Its own namespace: the sheet's files are built as one unit, and the rich-text page has helpers of
// the same names.
namespace web {

namespace {

// The page's style. The MathML is what one sees and what a screen reader reads, but not what one
// copies: a selection takes the plain text kept beside each formula, which only the copy sees.
const char* const page_style = R"(
body { font-family: 'DejaVu Sans', 'Liberation Sans', sans-serif; font-size: 11pt; color: #000000; background-color: #ffffff; max-width: 48em; margin: 1em auto; padding: 0 1em; }
h1 { font-size: 15pt; color: #004400; margin: 0 0 0.4em 0; }
h2 { font-size: 12.5pt; color: #004400; margin: 1em 0 0.3em 0; }
p.line { margin: 0.2em 0 0.2em 1em; line-height: 1.6; }
span.result math { color: #004400; font-weight: bold; }
span.shown { user-select: none; -webkit-user-select: none; }
math { font-size: 1.05em; }
span.copy { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); clip-path: inset(50%); white-space: pre; }
)";

void append_escaped(std::string& out, const std::string& text)
{
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

std::string escaped(const std::string& text)
{
    std::string out;
    append_escaped(out, text);
    return out;
}

std::string element(const std::string& name, const std::string& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the UTF-8 character that begins with `lead`.
std::size_t character_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return 2;
}

// A formula written as MathML nodes, one after another: a power or a subscript takes the node
// before it as its base.
class MathWriter {
public:
    void add(const Formula& formula)
    {
        for (const MathPiece& piece : formula)
            add(piece);
    }

    std::string row() const
    {
        std::string out;
        for (const std::string& node : nodes)
            out += node;
        return nodes.size() == 1 ? out : element("mrow", out);
    }

private:
    void add(const MathPiece& piece)
    {
        switch (piece.kind) {
            case MathPiece::Kind::text: add_text(piece.text); break;
            case MathPiece::Kind::variable:
                for (const char c : piece.text)
                    nodes.push_back(element("mi", escaped(std::string(1, c))));
                break;
            case MathPiece::Kind::power: attach("msup", piece.text); break;
            case MathPiece::Kind::subscript: attach("msub", piece.text); break;
            case MathPiece::Kind::fraction:
                nodes.push_back(element("mfrac", row_of(piece.over) + row_of(piece.under)));
                break;
            case MathPiece::Kind::root: nodes.push_back(element("msqrt", row_of(piece.over))); break;
            case MathPiece::Kind::system: nodes.push_back(system_of(piece.rows)); break;
            case MathPiece::Kind::table: nodes.push_back(table_mathml(piece.cells, row_of)); break;
        }
    }

    static std::string row_of(const Formula& formula)
    {
        MathWriter inner;
        inner.add(formula);
        return inner.nodes.empty() ? "<mrow></mrow>" : inner.row();
    }

    // A brace on the left of a table of one equation a row, aligned on the left.
    static std::string system_of(const std::vector<Formula>& rows)
    {
        std::string table;
        for (const Formula& r : rows)
            table += element("mtr", element("mtd", row_of(r)));
        return element("mrow", R"(<mo stretchy="true">{</mo><mtable columnalign="left">)" + table + "</mtable>");
    }

    // A raised or lowered text on the node before it: digits as a number, letters as identifiers.
    void attach(const char* kind, const std::string& text)
    {
        std::string base = "<mrow></mrow>";
        if (!nodes.empty()) {
            base = nodes.back();
            nodes.pop_back();
        }
        MathWriter script;
        script.add_text(text);
        nodes.push_back(std::string("<") + kind + ">" + base + script.row() + "</" + kind + ">");
    }

    // Upright text: numbers as <mn>, letters and Δ (with a prime) as <mi>, every other sign as an
    // operator; spaces go, MathML spaces operators itself.
    void add_text(const std::string& text)
    {
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            if (c == ' ') {
                ++at;
            } else if (is_digit(c) || (c == '.' && at + 1 < text.size() && is_digit(text[at + 1]))) {
                const std::size_t start = at;
                while (at < text.size() && (is_digit(text[at]) || text[at] == '.'))
                    ++at;
                nodes.push_back(element("mn", text.substr(start, at - start)));
            } else if (is_letter(c)) {
                nodes.push_back(element("mi", std::string(1, c)));
                ++at;
            } else {
                const std::size_t length = character_length(static_cast<unsigned char>(c));
                std::string sign = text.substr(at, length);
                at += length;
                if (sign == "Δ") {
                    if (text.compare(at, std::string("′").size(), "′") == 0) {
                        sign += "′";
                        at += std::string("′").size();
                    }
                    nodes.push_back(R"(<mi mathvariant="normal">)" + sign + "</mi>");
                } else {
                    nodes.push_back(element("mo", escaped(sign)));
                }
            }
        }
    }

    std::vector<std::string> nodes;
};

// A formula as one sees it (MathML) and as one copies it (its plain text).
std::string formula_html(const Formula& formula, const char* css_class = nullptr)
{
    const std::string shown = R"(<span class="shown">)" + formula_mathml(formula) + "</span>";
    const std::string copied = R"(<span class="copy" aria-hidden="true">)" + escaped(plain_text(formula)) + "</span>";
    if (!css_class)
        return shown + copied;
    return std::string(R"(<span class=")") + css_class + R"(">)" + shown + copied + "</span>";
}

// Words with formulas inside: the words as text, each run of pieces that are not upright text as one
// inline formula.
std::string words_html(const Formula& words)
{
    std::string out;
    Formula run;
    const auto flush = [&] {
        if (!run.empty())
            out += formula_html(run);
        run.clear();
    };
    for (const MathPiece& piece : words) {
        if (piece.kind == MathPiece::Kind::text) {
            flush();
            append_escaped(out, piece.text);
        } else {
            run.push_back(piece);
        }
    }
    flush();
    return out;
}

std::string line_html(const SolutionLine& line)
{
    if (!line.words.empty())
        return R"(<p class="line">)" + words_html(line.words) + "</p>\n";
    std::string html = R"(<p class="line">)" + formula_html(line.formula);
    if (!line.substitution.empty())
        html += " " + formula_html(line.substitution);
    if (!line.result.empty())
        html += " " + formula_html(line.result, "result");
    return html + "</p>\n";
}

std::string step_html(int number, const SolutionStep& step)
{
    std::string html = "<section>\n" + element("h2", escaped(step_heading(number, step))) + "\n";
    for (const SolutionLine& line : step.lines)
        html += line_html(line);
    return html + "</section>\n";
}

} // namespace

} // namespace web

std::string formula_mathml(const Formula& formula)
{
    web::MathWriter writer;
    writer.add(formula);
    return R"(<math xmlns="http://www.w3.org/1998/Math/MathML">)" + writer.row() + "</math>";
}

std::string solution_web_page(const std::vector<SolutionStep>& steps)
{
    const std::string title = sheet_title;
    std::string html = "<!DOCTYPE html>\n"
                       R"(<html xmlns="http://www.w3.org/1999/xhtml" lang="it" xml:lang="it">)"
                       "\n<head>\n"
                       R"(<meta charset="utf-8" />)"
                       "\n<title>" +
                       title + "</title>\n<style>" + web::page_style + "</style>\n</head>\n<body>\n" +
                       web::element("h1", title) + "\n";
    int number = 0;
    for (const SolutionStep& step : steps)
        html += web::step_html(++number, step);
    return html + "</body>\n</html>\n";
}

} // namespace orvik
