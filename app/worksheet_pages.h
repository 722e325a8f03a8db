#pragma once
#include "analysis/class_test.h"

namespace orvik {

class PageFlow;
class VectorPainter;

// One version's pages for the students, from a new page on.
bool draw_student_pages(PageFlow& flow, const ClassTest& test, const TestVersion& version,
                        const std::function<void()>& exercise_done);

// One version's answer key, from a new page on: each page headed "Soluzioni - Fila A".
bool draw_key_pages(PageFlow& flow, VectorPainter& painter, const ClassTest& test, const TestVersion& version,
                    const std::function<void()>& exercise_done);

} // namespace orvik
