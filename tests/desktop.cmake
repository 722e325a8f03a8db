# Orvik as a desktop application: its Debian package, the same files from `cmake --install`, and the
# README's pictures of the real program.
add_test(NAME desktop_package_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME desktop_install_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME desktop_screenshots_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/screenshots_test.sh $<TARGET_FILE:orvik>)
set_tests_properties(desktop_package_test desktop_install_test desktop_screenshots_test PROPERTIES TIMEOUT 300)
# A second build of a built tree finds every file its first one configured.
add_test(NAME desktop_second_build_test COMMAND ${CMAKE_CURRENT_LIST_DIR}/second_build_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(desktop_second_build_test PROPERTIES TIMEOUT 120)
