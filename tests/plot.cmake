include(${CMAKE_CURRENT_LIST_DIR}/plot_figure.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/plot_window.cmake)
