#pragma once
#include "analysis/class_test.h"

namespace orvik {

class PageFlow;
class VectorPainter;

// An exercise's worked solution and its figure on paper, set where the flow stands and on the pages
// after it as it needs.
void draw_worked_solution(PageFlow& flow, VectorPainter& painter, const Exercise& exercise);

} // namespace orvik
