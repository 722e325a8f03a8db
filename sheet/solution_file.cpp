/*
 * Builds the whole page in memory before the file is written, then returns the write's outcome
 * unchanged.
 */
#include "sheet/solution_file.h"

#include "sheet/solution_mathml.h"

namespace orvik {

WriteOutcome write_solution_html(const QString& path, const std::vector<SolutionStep>& steps)
{
    return write_whole_file(path, QByteArray::fromStdString(solution_web_page(steps)));
}

} // namespace orvik
