/*
 * Sets one version's pages for the students: a heading with lines to fill in, then each exercise
 * with blank room to work and, where a drawing is asked, a squared grid. Positions are kept in
 * points by the PageFlow, which each helper moves further down; only the grid lines are drawn
 * directly, converted by on_device.
 */
#include "app/page_flow.h"
#include "app/worksheet_pages.h"

#include <QPainter>
#include <QPen>

namespace orvik {

namespace {

constexpr double work_room = 120;             // points left blank under a statement to work in
constexpr double grid_height = 170;           // of the grid where a drawing is asked
constexpr double grid_square = 72 / 25.4 * 5; // 5 mm, as squared paper

QString student_text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The title and the version's name share one line. The room the title used up is given back as
// negative space, so if it took 20 points the flow goes back up by 20 and the name is set at the
// right of the same line.
void heading(PageFlow& flow, const ClassTest& test, const TestVersion& version)
{
    const double top = flow.room();
    flow.text(student_text(test.title), PageFlow::face(16, true));
    flow.space(-(top - flow.room()));
    flow.text(student_text(version.name), PageFlow::face(16, true), 0, Qt::AlignRight);
    flow.space(14);
    flow.text("Nome e cognome ______________________________    Classe ________    Data ____________",
              PageFlow::face(11));
    flow.space(18);
}

// A blank grid of 5 mm squares, in light grey, for the drawing.
// The pages after the first: the title and the version only.
void continued_heading(PageFlow& flow, const ClassTest& test, const TestVersion& version)
{
    flow.text(student_text(test.title + " - " + version.name), PageFlow::face(10));
    flow.space(12);
}

void draw_grid(PageFlow& flow, const QRectF& area)
{
    QPainter& painter = flow.painter();
    // Only whole squares are drawn. A square is about 14.17 points, so a height of 170 gives
    // 11.99, cut to 11 rows, and the grid ends about 14 points above the bottom of its area.
    const int columns = static_cast<int>(area.width() / grid_square);
    const int rows = static_cast<int>(area.height() / grid_square);
    const QRectF grid(area.x(), area.y(), columns * grid_square, rows * grid_square);
    painter.save();
    // A pen of width 0 is Qt's cosmetic pen, whose thickness does not follow the painter's
    // scaling.
    painter.setPen(QPen(QColor(170, 170, 170), 0));
    // Up to and including `columns`, since the last square needs its closing line: 11 rows take 12
    // lines.
    for (int i = 0; i <= columns; ++i) {
        const double x = grid.x() + i * grid_square;
        painter.drawLine(flow.on_device(QRectF(x, grid.top(), 0, grid.height())).topLeft(),
                         flow.on_device(QRectF(x, grid.bottom(), 0, 0)).topLeft());
    }
    for (int j = 0; j <= rows; ++j) {
        const double y = grid.y() + j * grid_square;
        painter.drawLine(flow.on_device(QRectF(grid.left(), y, 0, 0)).topLeft(),
                         flow.on_device(QRectF(grid.right(), y, 0, 0)).topLeft());
    }
    painter.restore();
}

QString exercise_heading(std::size_t index)
{
    return "Esercizio " + QString::number(index + 1);
}

void draw_exercise(PageFlow& flow, const Exercise& e, std::size_t index)
{
    const QFont title = PageFlow::face(12, true), body = PageFlow::face(11);
    QStringList statement;
    for (const std::string& unit : e.statement_units)
        statement.append(student_text(unit));
    // Measured with the same texts and fonts as are set below, and before anything is drawn, so
    // that statement, work room and grid stay on one page. The fixed part is 132 points, or 302
    // with a grid.
    const double needed = flow.text_height(exercise_heading(index), title) + flow.units_height(statement, body) +
                          work_room + (e.drawing ? grid_height : 0) + 12;
    flow.make_room(needed);
    flow.text(exercise_heading(index), title);
    flow.space(3);
    flow.units(statement, body);
    flow.space(work_room);
    if (e.drawing)
        draw_grid(flow, flow.take(grid_height));
    flow.space(12);
}

} // namespace

bool draw_student_pages(PageFlow& flow, const ClassTest& test, const TestVersion& version,
                        const std::function<void()>& exercise_done)
{
    // The first heading is for the version's opening page, the second for those that follow. Both
    // refer to `test` and `version` without copying them, so these must last as long as pages are
    // being added.
    if (!flow.begin_page([&](PageFlow& f) { heading(f, test, version); },
                         [&](PageFlow& f) { continued_heading(f, test, version); }))
        return false;
    for (std::size_t i = 0; i < version.exercises.size(); ++i) {
        draw_exercise(flow, version.exercises[i], i);
        exercise_done();
    }
    return !flow.failed();
}

} // namespace orvik
