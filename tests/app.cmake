# Tests of the entry window, the program's lifecycle, the web-view helper and the image folder.
orvik_add_test(app_field_text_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_field_text_test.cpp
  LIBS orvik_app)

# The entry window driven with real key and mouse events.
orvik_add_test(app_entry_window_test GUI
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/app_entry_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_entry_typing_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_entry_get_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/app_ok_button_test.cpp
  LIBS orvik_app)

# The event loop of the program with its windows.
orvik_add_test(app_lifecycle_test GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_lifecycle_test.cpp
  LIBS orvik_app)
