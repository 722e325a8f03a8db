#include "app/command_values.h"

#include "app/field_text.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <utility>

namespace orvik {

namespace {

constexpr int largest_side = 10000;   // beyond this a figure would take gigabytes

// A value as a field would read it: cleaned as a key release cleans it, then read. An empty text is
// the field left empty; a text that cleaning empties is no number, an error.
std::optional<std::optional<double>> field_value(const QString& text)
{
    const std::string clean = clean_field_text(text.toStdString());
    if (!text.isEmpty() && clean.empty())
        return std::nullopt;
    return optional_value_of_text(clean);
}

QString read_values(const QStringList& arguments, CoefficientSet& values)
{
    std::array<std::pair<QString, std::optional<double>*>, 6> optional_fields{
        {{"Xo1", &values.Xo1}, {"Xo2", &values.Xo2}, {"Xp1", &values.Xp1}, {"Yp1", &values.Yp1},
         {"Xp2", &values.Xp2}, {"Yp2", &values.Yp2}}};
    const std::array<std::pair<QString, double*>, 3> required_fields{
        {{"a", &values.a}, {"b", &values.b}, {"c", &values.c}}};
    QStringList seen;
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf('=');
        if (equals < 0)
            return "\"" + argument + "\" is not name=value";
        const QString name = argument.left(equals);
        const QString text = argument.mid(equals + 1);
        if (seen.contains(name))
            return name + " is given twice";
        seen.append(name);
        const std::optional<std::optional<double>> value = field_value(text);
        bool known = false;
        for (const auto& [field, target] : required_fields) {
            if (field == name) {
                known = true;
                if (!value)
                    return name + "=" + text + " is not a number";
                *target = value->value_or(0.0);
            }
        }
        for (const auto& [field, target] : optional_fields) {
            if (field == name) {
                known = true;
                if (!value)
                    return name + "=" + text + " is not a number";
                *target = *value;
            }
        }
        if (!known)
            return "unknown value " + name + " (the names are a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2)";
    }
    if (values.a == 0)
        return "a must not be 0: y = bx + c is no parabola";
    return {};
}

QString read_size(const QCommandLineParser& parser, const QCommandLineOption& option, QSize& size)
{
    if (!parser.isSet(option))
        return {};
    const QRegularExpressionMatch match =
        QRegularExpression("^([0-9]{1,5})x([0-9]{1,5})$").match(parser.value(option));
    const int width = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || width > largest_side || height > largest_side)
        return "--size " + parser.value(option) + ": give WxH in pixels, each from 1 to " +
               QString::number(largest_side);
    size = QSize(width, height);
    return {};
}

QString read_slider(const QCommandLineParser& parser, const QCommandLineOption& option, double low, double high,
                    std::optional<double>& value)
{
    if (!parser.isSet(option))
        return {};
    const QString name = "--" + option.names().constFirst();
    const QString text = parser.value(option);
    const std::optional<std::optional<double>> number = field_value(text);
    if (!number || !*number)
        return name + " " + text + " is not a number";
    if (!(**number >= low && **number <= high))
        return name + " " + text + " is outside " + QString::number(low) + " to " + QString::number(high);
    value = *number;
    return {};
}

QString read_file(const QCommandLineParser& parser, const CommandOptions& o, CommandRequest& request)
{
    if (!parser.isSet(o.export_file))
        return "--export FILE is needed to make a figure without windows";
    request.file = parser.value(o.export_file);
    const std::optional<FigureFormat> format = format_of(request.file);
    if (parser.isSet(o.solution)) {
        if (format == FigureFormat::pdf) {
            request.output = CommandRequest::Output::solution_page;
            return {};
        }
        if (QFileInfo(request.file).suffix().toLower() == "html") {
            request.output = CommandRequest::Output::solution_html;
            return {};
        }
        return request.file + ": --solution writes a .pdf page or an .html sheet";
    }
    if (!format)
        return request.file + ": unknown extension, use .png, .svg or .pdf";
    request.format = *format;
    return {};
}

} // namespace

CommandRequest read_request(const QCommandLineParser& parser, const CommandOptions& o)
{
    CommandRequest request;
    request.view.dark = parser.isSet(o.dark);
    for (const QString& error : {read_file(parser, o, request), read_size(parser, o.size, request.size),
                                 read_slider(parser, o.x_range, -30, 30, request.view.x_range),
                                 read_slider(parser, o.x_scale, 0, 5, request.view.x_scale),
                                 read_slider(parser, o.y_range, -30, 30, request.view.y_range),
                                 read_slider(parser, o.y_scale, 0, 5, request.view.y_scale),
                                 read_values(parser.positionalArguments(), request.values)}) {
        if (!error.isEmpty()) {
            request.error = error;
            return request;
        }
    }
    return request;
}

} // namespace orvik
