#pragma once
// The inverse problems on the command line: the problem is the one whose values are named.
#include "analysis/coefficient_set.h"
#include "analysis/parabola_problems.h"
#include "plot/showing.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

class PlotWindow;

// Whether the name is a value of one of the problems ("Ax", "Vy", "k", "h").
bool is_problem_value_name(const QString& name);

// Whether the arguments name a line (m=, q=, mt=): then a, b and c are that problem's values too.
bool names_a_line(const QStringList& arguments);

// One value of a problem as the command line gave it: its name and its number's text as
// read_printed_number gives it, empty for an empty value.
struct NamedText {
    QString name;
    std::string text;
};

// The problem whose values these are; an error line when the names are not exactly one problem's,
// when a value is empty, or when a, b or c are given too (`coefficients_given`).
QString read_problem(const std::vector<NamedText>& values, bool coefficients_given,
                     std::optional<ProblemGivens>& problem);

// The names of every problem, for the help and the errors: "Ax Ay Bx By Cx Cy | Vx Vy Px Py | …".
QString problem_names();

// Solves the problem and opens the plot window of the parabola found, with the other values
// (Xo1 … Yp2) of `others`; nullptr with the reason, in Italian, when it finds none the program
// can draw.
PlotWindow* open_problem_window(const ProblemGivens& givens, const CoefficientSet& others, QString& refusal,
                                Showing showing = Showing::on_screen);

// The reason the program gives when a found parabola's numbers are beyond those it draws with.
inline constexpr const char* beyond_the_numbers = "Numeri troppo grandi o troppo piccoli per il programma";

} // namespace orvik
