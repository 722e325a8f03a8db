# The analysis library's sources, read by its own build and by the fuzz targets' (fuzz/), which
# compile the same files with clang and libFuzzer's instrumentation.
set(orvik_analysis_sources
  number_text.cpp
  exact_number.cpp
  surd.cpp
  exact_analysis.cpp
  parabola_problems.cpp
  parabola_analysis.cpp
  equation_texts.cpp
  formula_texts.cpp
  coefficient_texts.cpp
  title.cpp
  polynomial.cpp
  polynomial_parser.cpp
  polynomial_derivative.cpp
  polynomial_printer.cpp
  derivative.cpp
  simplified_surd.cpp
  sampling.cpp
  seeded_random.cpp
  exercise_texts.cpp
  nice_exercises.cpp
  exercise_answers.cpp
  class_test.cpp
  line_problems.cpp
  explore_texts.cpp
)
list(TRANSFORM orvik_analysis_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
