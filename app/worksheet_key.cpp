/*
 * Sets one version's answer key: for each exercise its heading, statement and results, then the
 * worked solution drawn by draw_worked_solution. All of it moves down the same PageFlow, so the
 * order of calls is the order on paper.
 */
#include "solution/exercise_solution.h"
#include "app/page_flow.h"
#include "app/worksheet_pages.h"
#include "app/worksheet_solution.h"

namespace orvik {

namespace {

QString key_text(const std::string& text)
{
    return QString::fromStdString(text);
}

void key_heading(PageFlow& flow, const ClassTest& test, const TestVersion& version)
{
    flow.text(key_text("Soluzioni - " + version.name), PageFlow::face(14, true));
    flow.text(key_text(test.title), PageFlow::face(10));
    flow.space(12);
}

// Answers are joined on one line with a separator only between them: "a" and "b" give "a;   b",
// and no answers give an empty text.
QString results_text(const Exercise& e)
{
    QString text;
    for (const ExerciseAnswer& answer : e.answers)
        text += (text.isEmpty() ? "" : ";   ") + key_text(answer.text);
    return text;
}

void draw_results(PageFlow& flow, const Exercise& e, std::size_t index)
{
    const QFont title = PageFlow::face(12, true), small = PageFlow::face(9), body = PageFlow::face(11, true);
    const QString heading = "Esercizio " + QString::number(index + 1);
    const QString results = "Risultati: " + results_text(e);
    // Room is asked for the whole block at once, to keep a heading with its results. Of the extra
    // 40 points, 14 are the gaps below and 26 are left over.
    flow.make_room(flow.text_height(heading, title) + flow.text_height(key_text(e.statement), small) +
                   flow.text_height(results, body) + 40);
    flow.text(heading, title);
    flow.space(2);
    flow.text(key_text(e.statement), small);
    flow.space(4);
    flow.text(results, body);
    flow.space(8);
}

} // namespace

bool draw_key_pages(PageFlow& flow, VectorPainter& painter, const ClassTest& test, const TestVersion& version,
                    const std::function<void()>& exercise_done)
{
    if (!flow.begin_page([&](PageFlow& f) { key_heading(f, test, version); }))
        return false;
    for (std::size_t i = 0; i < version.exercises.size(); ++i) {
        const Exercise& e = version.exercises[i];
        draw_results(flow, e, i);
        draw_worked_solution(flow, painter, e);
        flow.space(14);
        exercise_done();
    }
    // draw_worked_solution returns nothing, so a page that failed inside it can be told only from
    // the flow.
    return !flow.failed();
}

} // namespace orvik
