# The figure layer: areas, curves, title, controls, events, hover cursor, sampling and the media.
find_package(ZLIB REQUIRED)   # the PNG encoder's test reads the stored rows back
orvik_add_test(figure_test GUI EXCLUDE "FigurePngAtRatioTwo.*"
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/figure_math_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_area_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_title_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_events_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_slider_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_radio_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_hover_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_export_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_agg_stroke_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_sampling_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_hidpi_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_tick_labels_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_media_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_whole_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_png_bytes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_text_boundaries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_speech_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/figure_message_scope_test.cpp
  LIBS orvik_figure orvik_media orvik_access orvik_labels orvik_messages orvik_analysis orvik_test_support Qt6::Svg ZLIB::ZLIB)
# The figure on a screen of device pixel ratio 2: the same program, its high-density cases alone.
orvik_split_test(figure_test figure_hidpi_test "FigurePngAtRatioTwo.*" QT_SCALE_FACTOR=2)
