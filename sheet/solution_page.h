#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "analysis/solution_steps.h"
#include "figure/outcome.h"

namespace orvik {

class Figure;

// One A4 page in PDF, portrait: the figure above, drawn exactly as in a PDF of the figure alone, and
// the worked solution below in two columns, set from the same HTML as the solution window and set
// smaller when it would not fit; vector throughout, its texts kept as text. Or why the page could not
// be drawn.
Outcome<QByteArray> solution_pdf(Figure& figure, const std::vector<SolutionStep>& steps);

} // namespace orvik
