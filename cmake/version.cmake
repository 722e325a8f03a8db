# The program's version is written once, in project(VERSION) of CMakeLists.txt; code reads it from
# the header made here, "version/version.h", through the orvik_version target.
set(orvik_version_root ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${orvik_version_root}/version/version.h @ONLY)
add_library(orvik_version INTERFACE)
target_include_directories(orvik_version INTERFACE ${orvik_version_root})
