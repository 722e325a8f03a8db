#pragma once
// The class test as one PDF file: each version's pages for the students, then the answer key.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

#include "analysis/class_test.h"
#include "media/outcome.h"

namespace orvik {

// Told after each exercise is set, on the students' pages or in the key: how many of `total`.
using WorksheetProgress = std::function<void(int done, int total)>;

// A4 pages: for each version a heading (the title, "Fila A", lines for name and class) and its
// exercises, each with room to work and a blank grid where a drawing is asked; then for each
// version its key ("Soluzioni - Fila A"): every exercise's results, its worked solution and its
// figure. Each version and each key begins a page. The same test gives the same bytes: the file's
// date is `worksheet_date`. Or why the pages could not be drawn.
Outcome<QByteArray> worksheet_pdf(const ClassTest& test, const WorksheetProgress& progress = {});

// The same file written to `path`, whole or not at all.
Outcome<> write_worksheet_pdf(const QString& path, const ClassTest& test, const WorksheetProgress& progress = {});

// The width of the pages' text area, in points.
double worksheet_text_points();

// The date the file states: SOURCE_DATE_EPOCH's when it is set to a number of seconds, otherwise
// one made from the seed, so that the file is made again byte for byte.
QDateTime worksheet_date(std::uint64_t seed);

} // namespace orvik
