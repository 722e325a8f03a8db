# The sheet in HTML, in its window and on the PDF page, with real plot windows.
orvik_add_test(sheet_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sheet_html_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_page_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_reading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_speech_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_accessible_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_exercises_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_typesetting_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_paper_figure_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_web_page_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sheet_value_table_test.cpp
  LIBS orvik_plot orvik_sheet orvik_test_support)
