/*
 * Works out from the names alone which inverse problem the name=value arguments describe, and
 * turns its values into a plot window. The names given must match one problem's field names
 * exactly, so the user never states the kind of problem. read_problem returns an error text, or an
 * empty text once the givens are filled in. open_problem_window then solves those givens and opens
 * the window.
 */
#include "app/command_problem.h"

#include "plot/plot_window.h"

#include <set>
#include <string>
#include <vector>

namespace orvik {

namespace {

std::set<std::string> names_of(const ProblemDescription& d)
{
    std::set<std::string> names;
    for (const ProblemField& f : d.fields)
        names.insert(f.name);
    return names;
}

// Sets are compared, so the order typed does not matter: k, Fy, Fx finds the same problem as Fx,
// Fy, k. One name short or one too many matches nothing and gives null.
const ProblemDescription* problem_named_by(const std::vector<NamedText>& values)
{
    std::set<std::string> given;
    for (const NamedText& value : values)
        given.insert(value.name.toStdString());
    for (const ProblemDescription& d : parabola_problems())
        if (names_of(d) == given)
            return &d;
    return nullptr;
}

} // namespace

bool is_problem_value_name(const QString& name)
{
    for (const ProblemDescription& d : parabola_problems())
        if (names_of(d).count(name.toStdString()))
            return true;
    return false;
}

bool names_a_line(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // Without a "=" section gives back the whole text, so a bare m would pass the name test;
        // the contains test rules it out.
        const QString name = argument.section('=', 0, 0);
        if (argument.contains('=') && (name == "m" || name == "q" || name == "mt"))
            return true;
    }
    return false;
}

QString problem_names()
{
    QStringList problems;
    for (const ProblemDescription& d : parabola_problems()) {
        QStringList fields;
        for (const ProblemField& f : d.fields)
            fields << QString::fromStdString(f.name);
        problems << fields.join(' ');
    }
    return problems.join(" | ");
}

QString read_problem(const std::vector<NamedText>& values, bool coefficients_given,
                     std::optional<ProblemGivens>& problem)
{
    QStringList names;
    for (const NamedText& value : values)
        names << value.name;
    if (coefficients_given)
        return "a, b, c are not given with a problem's values (" + names.join(", ") + "): give the one or the other";
    const ProblemDescription* d = problem_named_by(values);
    if (!d)
        return names.join(", ") + " are not the values of one problem: give all of one of " + problem_names();
    std::vector<std::string> texts;
    // The problem's field order, not the order typed, decides the order of texts, because
    // givens_of_texts receives them without their names.
    for (const ProblemField& field : d->fields) {
        for (const NamedText& value : values) {
            if (value.name.toStdString() != field.name)
                continue;
            if (value.text.empty())
                return value.name + "= is empty: a problem needs every one of its values";
            texts.push_back(value.text);
        }
    }
    problem = givens_of_texts(d->kind, texts);
    if (!problem)
        return names.join(", ") + " cannot be read exactly";
    return {};
}

PlotWindow* open_problem_window(const ProblemGivens& givens, const CoefficientSet& others, QString& refusal,
                                Showing showing)
{
    const ProblemSolution solution = solve_problem(givens);
    // refusal is written only on the two paths that return null.
    if (!solution.found()) {
        refusal = QString::fromStdString(solution.refusal);
        return nullptr;
    }
    PlotWindow* window = PlotWindow::open(solution, others, showing);
    if (!window)
        refusal = beyond_the_numbers;
    return window;
}

} // namespace orvik
