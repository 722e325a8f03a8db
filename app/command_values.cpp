/*
 * Turns a parsed command line into a CommandRequest, or into the one reason why it cannot be done.
 * describe_command_line must first make the options known to the parser; after parsing,
 * read_request hands the same CommandOptions to a row of small readers, which check the arguments
 * and fill the request or return a Failure. read_values sorts each name=value argument either into
 * the CoefficientSet, through a table of slots, or into the list from which read_problem picks a
 * problem. no_parabola_reason serves later, for values that were read well but give no parabola to
 * draw.
 */
#include "app/command_values.h"

#include "analysis/exact_number.h"
#include "app/command_problem.h"
#include "app/printed_number.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace orvik {

namespace {

// Goes into two messages: the one for an unknown name continues it with the list from
// problem_names(), the one for a missing name ends with it as it stands.
constexpr char value_names[] = "a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2, or a problem's";

// Why a value's text gives no number, after the value itself ("a=2x", "--x-range 1e999").
QString refusal(PrintedNumber::Reading reading)
{
    // Callers come here only with a reading other than read; that case merely leaves the switch
    // for the general text at the end.
    switch (reading) {
    case PrintedNumber::Reading::read:
        break;
    case PrintedNumber::Reading::not_a_number:
        return "is not a number: write it like 2, -0.49, 1,5 or 2.5e+3";
    case PrintedNumber::Reading::exponent_too_large:
        return "has an exponent outside " + QString::number(-max_text_exponent) + " to " +
               QString::number(max_text_exponent);
    case PrintedNumber::Reading::too_large:
        return "is too large: the largest number Orvik reads is about 1.8e308";
    case PrintedNumber::Reading::too_small:
        return "is too close to 0: the smallest number Orvik reads besides 0 is about 4.9e-324";
    }
    return "is not a number";
}

// Where one named value goes: a, b and c always have one, the other six may be left out.
struct ValueSlot {
    // The pointers lead into the CoefficientSet given to slots_of, so a slot is usable only while
    // that set lives. Exactly one of required and optional is non-null, and set relies on it.
    const char* name;
    std::string* typed;
    double* required = nullptr;
    std::optional<double>* optional = nullptr;

    // Text and number are written together, so the text kept is that of the number beside it. The
    // method can be const because it changes what the pointers lead to, not the pointers.
    void set(const PrintedNumber& number) const
    {
        *typed = number.text;
        if (required)
            *required = number.value;
        else
            *optional = number.value;
    }
};

std::array<ValueSlot, 9> slots_of(CoefficientSet& v)
{
    TypedTexts& t = v.typed;
    return {{{"a", &t.a, &v.a}, {"b", &t.b, &v.b}, {"c", &t.c, &v.c},
             {"Xo1", &t.Xo1, nullptr, &v.Xo1}, {"Xo2", &t.Xo2, nullptr, &v.Xo2},
             {"Xp1", &t.Xp1, nullptr, &v.Xp1}, {"Yp1", &t.Yp1, nullptr, &v.Yp1},
             {"Xp2", &t.Xp2, nullptr, &v.Xp2}, {"Yp2", &t.Yp2, nullptr, &v.Yp2}}};
}

// The slot is returned as a copy, since the table lives only as long as the loop; its pointers
// still reach into values. The match is exact, so xo1 finds nothing.
std::optional<ValueSlot> slot_named(const QString& name, CoefficientSet& values)
{
    for (const ValueSlot& slot : slots_of(values)) {
        if (name == slot.name)
            return slot;
    }
    return std::nullopt;
}

// Each name=value argument. An empty value is a field left empty: a, b and c stay 0, as the entry
// window writes them, and the others stay not given.
Outcome<> read_values(const QStringList& arguments, CoefficientSet& values, std::optional<ProblemGivens>& problem)
{
    values.typed.a = values.typed.b = values.typed.c = "0";
    QStringList seen;
    std::vector<NamedText> problem_values;
    bool coefficients_given = false;
    // Settled over all the arguments before the loop, because a may come before m: in a=1 b=-2
    // c=-3 m=2 q=1 the a is met first and must already count as a value of the line's problem.
    const bool line = names_a_line(arguments);
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf('=');
        if (equals < 0)
            return Failure{"\"" + argument + "\" is not name=value"};
        const QString name = argument.left(equals);
        const QString text = argument.mid(equals + 1);
        if (name.isEmpty())
            return Failure{"\"" + argument + "\" has no name before \"=\" (the names are " + value_names +
                           ")"};
        if (seen.contains(name))
            return Failure{name + " is given twice"};
        seen.append(name);
        // When a line is named, a, b and c get no slot and go to problem_values, while a name that
        // belongs to no problem still finds its slot. Without a line, a goes to values.a.
        const std::optional<ValueSlot> slot =
            line && is_problem_value_name(name) ? std::nullopt : slot_named(name, values);
        if (!slot && !is_problem_value_name(name))
            return Failure{"unknown value " + name + " (the names are " + value_names + " " + problem_names() + ")"};
        // An empty a= counts as given too, so a= next to Ax=0 is refused by read_problem. When a
        // line is named, a has no slot and this stays false.
        coefficients_given = coefficients_given || (slot && (name == "a" || name == "b" || name == "c"));
        const PrintedNumber number = read_printed_number(text.toStdString());
        // The reading of an empty text is ignored: a slot is then left as it was, and a problem's
        // value is passed on as an empty string, which read_problem refuses by name.
        if (!text.isEmpty() && number.reading != PrintedNumber::Reading::read)
            return Failure{argument + " " + refusal(number.reading)};
        if (!slot)
            problem_values.push_back({name, text.isEmpty() ? std::string() : number.text});
        else if (!text.isEmpty())
            slot->set(number);
    }
    // Returns before the test on a below, because with a problem the coefficients are still to be
    // found and values.a is still 0.
    if (!problem_values.empty()) {
        const QString refused = read_problem(problem_values, coefficients_given, problem);
        if (!refused.isEmpty())
            return Failure{refused};
        return {};
    }
    // Catches a typed a=0 as well as an a that was left empty or not given, since both stay 0.
    if (values.a == 0)
        return Failure{"a must not be 0: y = bx + c is no parabola"};
    return {};
}

Outcome<> read_size(const QCommandLineParser& parser, const QCommandLineOption& option, QSize& size)
{
    // Leaving the option out is no failure: size keeps the 700 by 700 the request starts with.
    if (!parser.isSet(option))
        return {};
    if (parser.value(option).isEmpty())
        return Failure{"--size is empty: give WxH in pixels, such as 700x700"};
    // At most five digits keep toInt within range. A text that does not match counts as 0 by 0, so
    // the one range test refuses both kinds: 12x gives 0 and 0, and 20000x700 gives a width above
    // 10000.
    const QRegularExpressionMatch match =
        QRegularExpression("^([0-9]{1,5})x([0-9]{1,5})$").match(parser.value(option));
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > largest_figure_side || height > largest_figure_side)
        return Failure{"--size " + parser.value(option) + ": give WxH in pixels, each from 1 to " +
                       QString::number(largest_figure_side)};
    size = QSize(width, height);
    return {};
}

Outcome<> read_slider(const QCommandLineParser& parser, const QCommandLineOption& option, double low, double high,
                    std::optional<double>& value)
{
    // value stays empty when the option is absent, which keeps "not given" apart from a given 0.
    if (!parser.isSet(option))
        return {};
    const QString name = "--" + option.names().constFirst();
    const QString text = parser.value(option);
    if (text.isEmpty())
        return Failure{name + " is empty: give a number from " + QString::number(low) + " to " +
                       QString::number(high)};
    const PrintedNumber number = read_printed_number(text.toStdString());
    if (number.reading != PrintedNumber::Reading::read)
        return Failure{name + " " + text + " " + refusal(number.reading)};
    // Both ends are allowed: with -30 to 30, 30 passes and 30.5 does not. The negated form would
    // also refuse a NaN, for which both comparisons are false.
    if (!(number.value >= low && number.value <= high))
        return Failure{name + " " + text + " is outside " + QString::number(low) + " to " +
                       QString::number(high)};
    value = number.value;
    return {};
}

Outcome<> read_file(const QCommandLineParser& parser, const CommandOptions& o, CommandRequest& request)
{
    if (!parser.isSet(o.export_file))
        return Failure{"--export FILE is needed to make a figure without windows"};
    request.file = parser.value(o.export_file);
    if (request.file.isEmpty())
        return Failure{"--export is empty: give the name of the file to write, such as figure." +
                       outputs().front().extension()};
    const bool solution = parser.isSet(o.solution);
    // The pointer is null when no output fits the file name. The two tests after it tell a file
    // that cannot hold a solution from an unknown extension, and the code below them may then use
    // the pointer.
    request.output = output_of(request.file, solution);
    if (!request.output && solution)
        return Failure{request.file + ": --solution writes " + kinds_said(OutputContent::solution, &Output::said)};
    if (!request.output)
        return Failure{request.file + ": unknown extension, use " +
                       extensions_said({OutputContent::figure, OutputContent::sound})};
    // A size or an ambient would change nothing heard: said, rather than taken and left unused.
    if (request.output->refuses_size_and_ambient) {
        for (const QCommandLineOption* seen_only : {&o.size, &o.dark})
            if (parser.isSet(*seen_only))
                return Failure{request.file + ": --" + seen_only->names().constFirst() + " is for pictures; " +
                               request.output->said() + " has no size or ambient"};
    }
    return {};
}

// An option with a value given twice would leave one of the two unheard, as a value named twice would.
Outcome<> given_twice(const QCommandLineParser& parser, const CommandOptions& o)
{
    // value() gives the last of several, so --x-range 1 --x-range 2 would silently mean 2. The
    // options that take no value are not listed: repeating them asks for the same thing.
    for (const QCommandLineOption* option : {&o.export_file, &o.size, &o.x_range, &o.x_scale, &o.y_range, &o.y_scale}) {
        if (parser.values(*option).size() > 1)
            return Failure{"--" + option->names().constFirst() + " is given twice"};
    }
    return {};
}

} // namespace

QString export_help()
{
    return "Write the figure to FILE (" + extensions_said({OutputContent::figure}) + "), or its sound to " +
           kinds_said(OutputContent::sound, &Output::a_file) + ", and exit.";
}

// Makes one sentence for each output that holds a solution. It runs while a CommandOptions is
// being built, as the description of its solution option.
QString solution_help()
{
    QStringList kinds;
    for (const Output& output : outputs()) {
        if (output.content == OutputContent::solution)
            kinds << "With " + output.a_file() + ": " + output.help + ".";
    }
    return kinds.join(' ');
}

void describe_command_line(QCommandLineParser& parser, const CommandOptions& o)
{
    parser.setApplicationDescription(
        "Orvik draws the parabola y = ax^2 + bx + c with its tangent lines.\n"
        "Without arguments it opens its entry window. With --export it writes the figure of a new plot window "
        "for the values given as name=value (a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2) and exits.\n"
        "With " + kinds_said(OutputContent::sound, &Output::a_file) +
        " it writes the figure's sound instead: the parabola heard from left to right across the "
        "view, as key h plays it in a plot window.\n"
        "Instead of a, b and c, the values of one problem find the parabola, exactly (a found coefficient that "
        "is no short decimal is written as a fraction):\n"
        "  Ax= Ay= Bx= By= Cx= Cy=   through three points A, B, C\n"
        "  Vx= Vy= Px= Py=           vertex V and a point P\n"
        "  Fx= Fy= k=                focus F and directrix y = k\n"
        "  Vx= Vy= Fx= Fy=           vertex V and focus F\n"
        "  Vx= Vy= k=                vertex V and directrix y = k\n"
        "  h= Ax= Ay= Bx= By=        axis x = h and two points A, B\n"
        "A line studied against the parabola a, b, c (the worked solution shows how):\n"
        "  a= b= c= m= q=            the line y = mx + q: secant, tangent or external, where it meets the "
        "parabola, the area of the segment\n"
        "  a= b= c= mt=              the tangent of slope mt and its point of tangency\n"
        "Xo1 ... Yp2 may be added. A problem with no parabola exits with status 1 and its reason, in Italian.\n"
        "Examples: orvik --export fig.svg a=1 b=-2 c=-3 Xo1=3\n"
        "          orvik --export key.pdf --solution a=1 b=-2 c=-3 Xp1=1 Yp1=-5\n"
        "          orvik --export curve.wav --x-range -6 a=1 b=-2 c=-3\n"
        "          orvik --export found.pdf --solution Ax=0 Ay=1 Bx=3 By=2 Cx=-3 Cy=6");
    parser.addHelpOption();
    parser.addVersionOption();
    // The readers later ask the parser about these same options, so one missing from this list
    // would be unknown to it when read_request looks for it.
    parser.addOptions({o.export_file, o.solution, o.size, o.dark, o.x_range, o.x_scale, o.y_range, o.y_scale});
    parser.addOption(o.problems);
    parser.addOption(o.points);
    parser.addPositionalArgument("name=value", "The entry window's fields: a, b, c (default 0) and Xo1, Xo2, Xp1, "
                                               "Yp1, Xp2, Yp2 (default not given), or a problem's values instead of "
                                               "a, b, c. A value is a decimal number with "
                                               "an optional exponent: 2, -0.49, 1,5, 2.5e+3, 1e-05.",
                                 "[name=value ...]");
}

Outcome<CommandRequest> read_request(const QCommandLineParser& parser, const CommandOptions& o)
{
    CommandRequest request;
    // Tested before the readers run, so this reason is given whatever else stands on the command
    // line.
    if (parser.isSet(o.problems))
        return Failure{"--problems opens the problems window and takes no other argument"};
    request.view.dark = parser.isSet(o.dark);
    request.points = parser.isSet(o.points);
    // The braces run all the readers, in this order, before the loop looks at the first result, so
    // a reader must not count on an earlier one having succeeded. The first failure in the list is
    // the one told: an unknown extension comes before a bad size. The partly filled request is
    // then dropped.
    for (const Outcome<>& read : {given_twice(parser, o), read_file(parser, o, request),
                                  read_size(parser, o.size, request.size),
                                  read_slider(parser, o.x_range, -30, 30, request.view.x_range),
                                  read_slider(parser, o.x_scale, 0, 5, request.view.x_scale),
                                  read_slider(parser, o.y_range, -30, 30, request.view.y_range),
                                  read_slider(parser, o.y_scale, 0, 5, request.view.y_scale),
                                  read_values(parser.positionalArguments(), request.values, request.problem)}) {
        if (!read.ok())
            return Failure{read.reason()};
    }
    return request;
}

// Looks for the cause only, for values already known to give no parabola; whatever the two tests
// on a do not explain falls to the last text. With a=1e-309, 4a is 4e-309 and its inverse about
// 2.5e308, beyond the largest double, so a is called too small.
QString no_parabola_reason(const CoefficientSet& values)
{
    const QString a = "a=" + QString::fromStdString(values.typed.a);
    // The focus lies 1/(4a) above the vertex, and the figure works with 4a itself.
    if (!std::isfinite(1 / (4 * values.a)))
        return a + " is too small for Orvik: a must lie at least about 1.4e-309 away from 0, or the focus "
                   "would lie beyond the largest number it computes with";
    // With a=1e308 the product overflows to infinity. The test above lets it through, because 1
    // divided by infinity is 0, which is finite.
    if (!std::isfinite(4 * values.a))
        return a + " is too large for Orvik: 4a would be beyond the largest number it computes with, about 1.8e308";
    return "these values give no parabola Orvik can draw: its vertex, focus or directrix lies beyond the largest "
           "number it computes with, about 1.8e308";
}

} // namespace orvik
