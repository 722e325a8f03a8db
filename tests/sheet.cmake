# The worked solution: its steps (pure), and the sheet in HTML, in its window and on the PDF page.
orvik_add_test(analysis_solution_steps_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/analysis_solution_steps_test.cpp
  LIBS orvik_analysis)
