#pragma once
// Other programs run by tests (the poppler tools on a PDF, xdotool, Orvik itself) and what they wrote.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvik::testing {

// How long any program a test runs may take. A slow machine or a sanitizer build takes a few
// seconds at most; a program still running after this one has hung, and is ended.
inline constexpr int tool_time_limit_ms = 60000;

struct ToolRun {
    int exit_code = -1;   // -1 when it did not start, crashed, or was ended at the time limit
    QString out, err;     // its standard output and error, as UTF-8
};

// Runs `program` (a path, or a name looked up on PATH) to its end, within tool_time_limit_ms.
ToolRun run_tool(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The standard output of a tool that has to succeed: a tool that fails or hangs fails the running
// test, with its error output.
QString tool_output(const QString& tool, const QStringList& arguments);

// The text of a PDF file as pdftotext extracts it: pages end in a form feed.
QString pdf_text(const QString& path);

} // namespace orvik::testing
