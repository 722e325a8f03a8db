/*
 * Turns the command line into a class test written as a PDF, or into one line of error.
 * run_worksheet has read_worksheet_request fill a request through small readers, each returning an
 * empty string when it has no complaint and a message otherwise; the request then goes through
 * make_class_test to write_worksheet_pdf. The parser must have been given the options by
 * describe_worksheet, and have processed the arguments, before the other functions question it.
 */
#include "app/worksheet_command.h"

#include "app/command_status.h"
#include "app/worksheet_pdf.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRandomGenerator>
#include <iostream>

namespace orvik {

namespace {

// Beyond this a title would not fit on its line.
constexpr int longest_title = 80;

// The options a test has no use for: a figure's.
const QStringList figure_options{"export",  "solution", "problems", "size",    "dark",   "x-range",
                                 "x-scale", "y-range",  "y-scale",  "explore", "animate"};

// `value` changes only on a good reading, so an option left out or refused leaves the request's
// own default in place. toInt fails on text such as "4.5" and on numbers too large for an int, and
// both get the same message as a number out of range.
QString whole_in(const QCommandLineParser& parser, const QCommandLineOption& option, int low, int high, int& value)
{
    if (!parser.isSet(option))
        return {};
    bool number = false;
    const int read = parser.value(option).toInt(&number);
    if (!number || read < low || read > high)
        return "--" + option.names().constFirst() + " must be a whole number from " + QString::number(low) + " to " +
               QString::number(high) + ", not \"" + parser.value(option) + "\"";
    value = read;
    return {};
}

QString read_seed(const QCommandLineParser& parser, const WorksheetOptions& o, WorksheetRequest& request)
{
    request.seed_given = parser.isSet(o.seed);
    if (!request.seed_given) {
        request.test.seed = new_seed();
        return {};
    }
    bool number = false;
    // toULongLong takes a leading plus sign, so "+5" would read as 5 and has to be refused
    // separately below.
    request.test.seed = parser.value(o.seed).toULongLong(&number);
    if (!number || parser.value(o.seed).startsWith('+'))
        return "--seed must be a whole number from 0 to 18446744073709551615, not \"" + parser.value(o.seed) + "\"";
    return {};
}

QString read_kinds(const QCommandLineParser& parser, const WorksheetOptions& o, WorksheetRequest& request)
{
    if (!parser.isSet(o.kinds))
        return {};
    const auto kinds = kinds_of_list(parser.value(o.kinds).toStdString());
    if (!kinds)
        return "--kinds names kinds of exercise among " + QString::fromStdString(kind_names_text()) +
               ", separated by commas, not \"" + parser.value(o.kinds) + "\"";
    request.test.kinds = *kinds;
    return {};
}

QString read_title(const QCommandLineParser& parser, const WorksheetOptions& o, WorksheetRequest& request)
{
    if (!parser.isSet(o.title))
        return {};
    // Spaces are trimmed and runs of them made one before the length is measured: "  A   B "
    // counts as 3 characters, and a title of spaces alone counts as empty.
    const QString title = parser.value(o.title).simplified();
    if (title.isEmpty() || title.size() > longest_title)
        return "--title must have from 1 to " + QString::number(longest_title) + " characters";
    request.test.title = title.toStdString();
    return {};
}

QString read_file(const QCommandLineParser& parser, const WorksheetOptions& o, WorksheetRequest& request)
{
    // When wants_worksheet was true, at least one other option is set here. The message names the
    // first one set in this order, and "title" is what remains.
    if (!parser.isSet(o.worksheet))
        return "--" +
               QString(parser.isSet(o.count)      ? "count"
                       : parser.isSet(o.versions) ? "versions"
                       : parser.isSet(o.seed)     ? "seed"
                       : parser.isSet(o.kinds)    ? "kinds"
                                                  : "title") +
               " is for --worksheet FILE.pdf";
    request.file = parser.value(o.worksheet);
    // The suffix is compared in lower case, so test.PDF passes too.
    if (QFileInfo(request.file).suffix().toLower() != "pdf")
        return "--worksheet writes a .pdf file, not \"" + request.file + "\"";
    return {};
}

QString nothing_else(const QCommandLineParser& parser, const WorksheetOptions& o)
{
    for (const QString& name : figure_options)
        if (parser.isSet(name))
            return "--worksheet makes a class test and takes no --" + name;
    if (!parser.positionalArguments().isEmpty())
        return "--worksheet makes its own exercises and takes no values such as " +
               parser.positionalArguments().constFirst();
    // value() gives the last of repeated values and would drop the others silently, so --count 3
    // --count 5 is refused.
    for (const QCommandLineOption* option : {&o.worksheet, &o.count, &o.versions, &o.seed, &o.kinds, &o.title})
        if (parser.values(*option).size() > 1)
            return "--" + option->names().constFirst() + " is given twice";
    return {};
}

} // namespace

void describe_worksheet(QCommandLineParser& parser, const WorksheetOptions& o)
{
    parser.addOptions({o.worksheet, o.count, o.versions, o.seed, o.kinds, o.title});
}

bool wants_worksheet(const QCommandLineParser& parser, const WorksheetOptions& o)
{
    // Any one of the six is enough: --count 3 alone still counts as asking for a test, so
    // read_file can say that --worksheet is missing.
    for (const QCommandLineOption* option : {&o.worksheet, &o.count, &o.versions, &o.seed, &o.kinds, &o.title})
        if (parser.isSet(*option))
            return true;
    return false;
}

std::uint64_t new_seed()
{
    // Short enough to copy by hand from the key's pages.
    return QRandomGenerator::global()->bounded(1000000);
}

WorksheetRequest read_worksheet_request(const QCommandLineParser& parser, const WorksheetOptions& o)
{
    WorksheetRequest request;
    // The braces run every reader, left to right, before the loop looks at the first message.
    // Their order decides which error is reported: --count 0 without --worksheet complains of the
    // missing --worksheet. Later readers still write into the request, so its other fields mean
    // something only when `error` is empty.
    for (const QString& error :
         {read_file(parser, o, request), nothing_else(parser, o),
          whole_in(parser, o.count, 1, most_exercises, request.test.count),
          whole_in(parser, o.versions, 1, most_versions, request.test.versions), read_seed(parser, o, request),
          read_kinds(parser, o, request), read_title(parser, o, request)}) {
        if (!error.isEmpty()) {
            request.error = error;
            return request;
        }
    }
    return request;
}

int run_worksheet(const QCommandLineParser& parser, const WorksheetOptions& options)
{
    const WorksheetRequest request = read_worksheet_request(parser, options);
    if (!request.error.isEmpty())
        return usage(request.error);
    const Outcome<> outcome = write_worksheet_pdf(request.file, make_class_test(request.test));
    if (!outcome.ok())
        return cannot_write(request.file, outcome.reason());
    // A seed made here is known to nobody else, so it is printed to let the same test be made
    // again.
    if (!request.seed_given)
        std::cout << "orvik: " << request.file.toStdString() << " made with --seed " << request.test.seed << std::endl;
    return exit_status::written;
}

} // namespace orvik
