# Tests of the entry window, the reading of numbers, the program's lifecycle, the web-view helper and the
# image folder.
orvik_add_test(app_field_text_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app_field_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_printed_number_test.cpp
  LIBS orvik_field_text)
orvik_add_test(app_info_address_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_info_address_test.cpp
  LIBS orvik_webview_setup)
# The bundled information page against the plot window's table of keys.
orvik_add_test(app_info_page_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_info_page_test.cpp
  LIBS Qt6::Core)
orvik_layer(app_info_page_test plot)
target_compile_definitions(app_info_page_test PRIVATE ORVIK_INFO_PAGE="${CMAKE_SOURCE_DIR}/webview/info/index.html")
orvik_add_test(app_browser_setup_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_browser_setup_test.cpp
  LIBS orvik_webview_setup Qt6::Core)
orvik_add_test(app_image_folder_test GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_image_folder_test.cpp
  LIBS orvik_app)

# The entry window driven with real key and mouse events.
orvik_add_test(app_entry_window_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app_entry_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_entry_typing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_entry_get_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_entry_access_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_field_reading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_ok_button_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_problems_window_test.cpp
  LIBS orvik_app orvik_access)

# The event loop of the program with its windows.
orvik_add_test(app_lifecycle_test GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_lifecycle_test.cpp
  LIBS orvik_app)

# "Apri Browser" with the real web-view helper, which lands beside the test in bin/.
# The test serves pages of its own to the helper.
find_package(Qt6 REQUIRED COMPONENTS Network)
add_executable(app_openweb_alone ${CMAKE_CURRENT_LIST_DIR}/app_openweb_alone.cpp)
target_link_libraries(app_openweb_alone PRIVATE orvik_app Qt6::Test)
# The helper's window built for the tests alone: it reports what it shows and closes.
add_executable(orvik-webview-probe ${CMAKE_CURRENT_LIST_DIR}/webview_probe.cpp)
orvik_layer(orvik-webview-probe webview)
target_link_libraries(orvik-webview-probe PRIVATE orvik_webview_parts Qt6::Test)
set_target_properties(orvik-webview-probe PROPERTIES AUTOMOC ON)
orvik_add_test(app_openweb_test GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_openweb_test.cpp
  LIBS orvik_app orvik_webview_setup Qt6::Network orvik_test_support)
target_compile_definitions(app_openweb_test PRIVATE ORVIK_INFO_HOST="${ORVIK_INFO_HOST}")
orvik_layer(app_openweb_test webview)
add_dependencies(app_openweb_test orvik-webview orvik-webview-probe app_openweb_alone)

# The real program on a virtual display with real X input; starts its own Xvfb.
orvik_add_test(app_real_display_test GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_real_display_test.cpp)
# Linked here, not in LIBS: a test with LIBS reuses the figure tests' precompiled headers, whose
# QCustomPlot this one, linking none of the program, cannot see.
target_link_libraries(app_real_display_test PRIVATE orvik_test_support)
add_dependencies(app_real_display_test orvik)

# Figures out of a window: the command line, run as the real program, and Ctrl+S, Ctrl+P and F1 in a
# plot window with the real file and print dialogs.
orvik_add_test(app_figure_output_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app_command_line_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_command_line_limits_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_output_keys_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_export_libraries_test.cpp
  LIBS orvik_app orvik_test_support)
add_dependencies(app_figure_output_test orvik)

# The real program with a real screen-reader client: AT-SPI on its own accessibility bus, then the
# keyboard alone; starts its own Xvfb and D-Bus session, and ends within a minute and a half.
add_test(NAME app_screen_reader_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/screen_reader_test.sh $<TARGET_FILE:orvik>)
set_tests_properties(app_screen_reader_test PROPERTIES TIMEOUT 120)
# The same program heard through Orca itself, speaking into a file through speech-dispatcher.
add_test(NAME app_orca_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/orca_test.sh $<TARGET_FILE:orvik>)
set_tests_properties(app_orca_test PROPERTIES TIMEOUT 90)

# The class test: `orvik --worksheet` run as the real program, its file read back with poppler's tools,
# and the dialog of the problems window that writes the same file.
orvik_add_test(app_worksheet_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app_worksheet_command_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_worksheet_dialog_test.cpp
  LIBS orvik_app orvik_sheet orvik_test_support)
add_dependencies(app_worksheet_test orvik)
# The window "Orvik - esplora" and its sweep written as an animated GIF.
find_package(GIF REQUIRED)
orvik_add_test(app_explore_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app_explore_window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_explore_export_test.cpp
  LIBS orvik_app orvik_test_support GIF::GIF)
add_dependencies(app_explore_test orvik)
