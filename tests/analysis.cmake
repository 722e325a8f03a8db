# Tests of the analysis library: the values, their texts, the derivative and the title.
foreach(name
    analysis_number_text_test
    analysis_parabola_test
    analysis_tangent_property_test
    analysis_formula_texts_test
    analysis_symbolic_test
    analysis_derivative_test
    analysis_derivative_state_test
    analysis_title_test)
  orvik_add_test(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp LIBS orvik_analysis)
endforeach()

# Inputs found by the fuzz targets in fuzz/.
orvik_add_test(analysis_fuzz_regression_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analysis_fuzz_regression_test.cpp
  LIBS orvik_analysis)
