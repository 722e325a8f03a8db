# The figure layer: areas, curves, title, controls, events, hover cursor and label placement.
orvik_add_test(plot_figure_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_math_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_area_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_title_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_slider_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_radio_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_hover_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_figure_export_test.cpp
  LIBS orvik_plot)
# The figure on a screen of device pixel ratio 2.
orvik_add_test(plot_figure_hidpi_test GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plot_figure_hidpi_test.cpp
  LIBS orvik_plot)
set_property(TEST plot_figure_hidpi_test APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=2)
