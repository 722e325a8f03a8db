#include "sheet/solution_file.h"

#include <QSaveFile>

#include "sheet/solution_html.h"

namespace orvik {

WriteOutcome write_solution_html(const QString& path, const std::vector<SolutionStep>& steps)
{
    const std::string html = solution_html(steps);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteOutcome::failed(file.errorString());
    // A failed write makes the commit fail too, and the temporary file goes with the QSaveFile.
    file.write(html.data(), static_cast<qint64>(html.size()));
    if (!file.commit())
        return WriteOutcome::failed(file.errorString());
    return WriteOutcome::done();
}

} // namespace orvik
