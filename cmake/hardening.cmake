# The programs are compiled and linked with the flags Debian builds its packages with, as
# dpkg-buildflags gives them with every hardening feature: fortified C library calls, the stack
# protector, and a read-only relocation table bound at start-up (relro and bindnow). The build type
# keeps its own optimisation and debug information, and paths stay as they are, so only -g, -O and
# the file-prefix map are left out. Fortification needs optimisation, which only a plain Debug build
# lacks; test code, compiled unoptimised, undoes it (tests/CMakeLists.txt).
option(ORVIK_HARDEN "Compile and link with the hardening flags of dpkg-buildflags" ON)
if(NOT ORVIK_HARDEN)
  return()
endif()
find_program(ORVIK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ORVIK_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found (package dpkg-dev): the programs are built without hardening")
  return()
endif()

function(orvik_debian_flags variable kind)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ORVIK_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT ORVIK_SANITIZE)
    list(FILTER flags EXCLUDE REGEX "_FORTIFY_SOURCE")
  endif()
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

orvik_debian_flags(orvik_cppflags CPPFLAGS)
orvik_debian_flags(orvik_cxxflags CXXFLAGS)
orvik_debian_flags(orvik_ldflags LDFLAGS)
add_compile_options(${orvik_cppflags} ${orvik_cxxflags})
add_link_options(${orvik_ldflags})
