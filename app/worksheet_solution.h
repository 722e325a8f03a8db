#pragma once
#include "analysis/class_test.h"

namespace orvik {

class PageFlow;
class VectorPainter;

// An exercise's worked solution and its figure on paper, set where the flow stands and on the pages
// after it as it needs.
void draw_worked_solution(PageFlow& flow, VectorPainter& painter, const Exercise& exercise);

// The width of one of the key's two columns on a text area `width` points wide.
double key_column_points(double width);

} // namespace orvik
