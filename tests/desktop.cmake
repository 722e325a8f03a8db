# Orvik as a desktop application: its Debian package, the same files from `cmake --install`, and the
# README's pictures of the real program.
add_test(NAME desktop_package_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME desktop_install_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR})
# The pictures' curves are compared within their tolerance against the ones Qt alone drew (stroke_tolerance.h).
add_executable(picture_tolerance ${CMAKE_CURRENT_LIST_DIR}/picture_tolerance.cpp)
target_compile_options(picture_tolerance PRIVATE ${ORVIK_TEST_OPTIONS})
target_link_libraries(picture_tolerance PRIVATE Qt6::Gui)
add_test(NAME desktop_screenshots_test
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/screenshots_test.sh $<TARGET_FILE:orvik> $<TARGET_FILE:picture_tolerance>)
set_tests_properties(desktop_package_test desktop_install_test desktop_screenshots_test PROPERTIES TIMEOUT 300)

# The faces the windows and files are drawn with, Qt's own texts in Italian, windows inside the screen.
orvik_add_test(desktop_toolkit_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/desktop_fonts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_italian_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_screen_fit_test.cpp
  LIBS orvik_app orvik_italian orvik_screen_fit)
# The fonts' test asks fontconfig itself which configuration is in force.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(desktop_toolkit_test PRIVATE PkgConfig::FONTCONFIG)
# A second build of a built tree finds every file its first one configured.
add_test(NAME desktop_second_build_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/second_build_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(desktop_second_build_test PROPERTIES TIMEOUT 120)
