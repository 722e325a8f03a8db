# The worked solution's sources, read by its own build and by the fuzz targets' (fuzz/), which
# compile the same files with clang and libFuzzer's instrumentation.
set(orvik_solution_sources
  written_formula.cpp
  solution_numbers.cpp
  solution_lines.cpp
  solution_steps.cpp
  solution_curve_steps.cpp
  solution_tangent_steps.cpp
  solution_point_steps.cpp
  problem_steps.cpp
  exercise_solution.cpp
  line_problem_steps.cpp
  value_table_steps.cpp
)
list(TRANSFORM orvik_solution_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
