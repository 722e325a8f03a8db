/*
 * Runs another program under a time limit and collects its exit code and output. The other
 * functions go through run_tool: tool_output adds the demand for success, and pdf_text the
 * arguments for pdftotext.
 */
#include "tool_run.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace orvik::testing {

ToolRun run_tool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    if (process.waitForFinished(tool_time_limit_ms)) {
        if (process.exitStatus() == QProcess::NormalExit)
            run.exit_code = process.exitCode();
    } else if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString tool_output(const QString& tool, const QStringList& arguments)
{
    const ToolRun run = run_tool(tool, arguments);
    EXPECT_EQ(run.exit_code, 0) << tool.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                                << run.err.toStdString();
    return run.out;
}

QString pdf_text(const QString& path)
{
    return tool_output("pdftotext", {"-enc", "UTF-8", path, "-"});
}

} // namespace orvik::testing
