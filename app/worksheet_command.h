#pragma once
// `orvik --worksheet FILE.pdf [--count N] [--versions V] [--seed S] [--kinds LIST] [--title TEXT]`:
// a class test in parallel versions with its answer key, written as one PDF.
#include <QCommandLineOption>
#include <QString>
#include <optional>

#include "analysis/class_test.h"

class QCommandLineParser;

namespace orvik {

struct WorksheetOptions {
    QCommandLineOption worksheet{"worksheet",
                                 "Write a class test to FILE (.pdf): each version's pages for the students, "
                                 "then the answer key with every exercise worked out, and exit.",
                                 "FILE"};
    QCommandLineOption count{
        "count",
        "With --worksheet: exercises in each version, 1 to " + QString::number(most_exercises) + " (default 4).", "N"};
    QCommandLineOption versions{"versions",
                                "With --worksheet: versions of the test, \"Fila A\" to \"Fila Z\", 1 to " +
                                    QString::number(most_versions) + " (default 2).",
                                "V"};
    QCommandLineOption seed{"seed",
                            "With --worksheet: the number the exercises are made from; the same seed makes "
                            "the same file (default: a new one, written on the output).",
                            "S"};
    QCommandLineOption kinds{"kinds",
                             "With --worksheet: the kinds of exercise, taken in turn, separated by commas: " +
                                 QString::fromStdString(kind_names_text()) + " (default: a mix of all).",
                             "LIST"};
    QCommandLineOption title{"title", "With --worksheet: the test's title (default \"Verifica sulla parabola\").",
                             "TEXT"};
};

void describe_worksheet(QCommandLineParser& parser, const WorksheetOptions& options);

// Whether the command line asks for a class test, or gives one of its options.
bool wants_worksheet(const QCommandLineParser& parser, const WorksheetOptions& options);

// What the command line asks for; `error` says why it cannot be read (a usage error).
struct WorksheetRequest {
    QString file;
    ClassTestRequest test;
    bool seed_given = false;
    QString error;
};
WorksheetRequest read_worksheet_request(const QCommandLineParser& parser, const WorksheetOptions& options);

// A seed for a test that was given none: a new one each time.
std::uint64_t new_seed();

// Writes the test the command line asks for: 0 when written, 1 when the file could not be written,
// 2 for a usage error; each failure one line on the error output.
int run_worksheet(const QCommandLineParser& parser, const WorksheetOptions& options);

} // namespace orvik
