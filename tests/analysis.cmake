# Tests of the analysis library: the values, their texts, the derivative, the title, the worked
# solution's steps, and the inputs found by the fuzz targets in fuzz/. One program: they share the
# library and nothing else.
orvik_add_test(analysis_test EXCLUDE "DerivativeState.*"
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/analysis_number_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_exact_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_parabola_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_tangent_property_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_formula_texts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_symbolic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_derivative_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_derivative_state_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_title_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_solution_numbers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_solution_steps_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_fuzz_regression_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_audio_trace_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_problems_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_problem_title_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_problem_steps_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_class_test_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_line_problems_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_value_table_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/analysis_explore_texts_test.cpp
  LIBS orvik_solution orvik_sound orvik_analysis)
# The derivative's state from the start of a process: the same program, that case alone in a fresh one.
orvik_split_test(analysis_test analysis_derivative_state_test "DerivativeState.*" "")
