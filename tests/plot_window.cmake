# The plot window: the view the sliders set, opening, control panel, view update, commands, colours,
# export, the tick labels and the sound.
orvik_add_test(plot_window_test GUI EXCLUDE "PartialRedrawAtHighDensity.*" "SmallScreen.*" "WindowCopy.*"
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/plot_view_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_opening_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_update_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_colours_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_export_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_storm_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_lifetime_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_picture_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_redraw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_pictures_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_hidpi_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_ticks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_sound_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_keyboard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_reading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_problem_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_points_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_saved_speech_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_title_speech_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_window_copy_test.cpp
  LIBS orvik_plot)
# The redraws on screens of device pixel ratio 2 and 1.5: the same program, its high-density case alone.
orvik_split_test(plot_window_test plot_window_hidpi_test "PartialRedrawAtHighDensity.*" QT_SCALE_FACTOR=2)
orvik_split_test(plot_window_test plot_window_ratio_1_5_test "PartialRedrawAtHighDensity.*" QT_SCALE_FACTOR=1.5)
# The window copy counts the toolkit's pool threads, which an earlier test may have left idle: the
# same program, that case alone in a fresh process.
orvik_split_test(plot_window_test plot_window_copy_test "WindowCopy.*" "")
# The windows on a screen of 1920 x 1080 pixels at a scale of 2, too small for them as they are.
orvik_split_test(plot_window_test plot_window_small_screen_test "SmallScreen.*"
  "QT_SCALE_FACTOR=2;QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/full_hd_screen.json")
# Key "h" playing the sound, with a sound server of the test's own: a program of its own, since the
# toolkit looks for audio outputs once a process.
orvik_add_test(plot_window_playback_test GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/plot_window_playback_test.cpp LIBS orvik_plot)
# The title and the control panel's texts whole and apart at every window size.
orvik_add_test(plot_window_fit_test GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/plot_window_fit_test.cpp LIBS orvik_plot)
