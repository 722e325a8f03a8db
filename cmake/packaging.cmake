# What a distribution wants beside the programs: the manual page, the machine-readable copyright file
# and the Debian changelog (the menu entry, icons and AppStream metainfo are in desktop/). Then a Debian
# package of the installed program: `cpack -G DEB` in the build folder (scripts/package).
set(ORVIK_DEBIAN_RELEASE 1)
set(ORVIK_DEBIAN_VERSION ${PROJECT_VERSION}-${ORVIK_DEBIAN_RELEASE})
set(orvik_packaging_source ${CMAKE_SOURCE_DIR}/packaging)
set(orvik_packaging_build ${CMAKE_BINARY_DIR}/packaging)
find_program(GZIP gzip REQUIRED)

# The maintainer signs the changelog entry, so the entry follows the ORVIK_MAINTAINER setting. It is
# configured into a folder of its own: gzip replaces the copy beside the .gz, and must never take
# the configured file with it, which every later build needs.
configure_file(${orvik_packaging_source}/changelog.Debian.in ${orvik_packaging_build}/configured/changelog.Debian @ONLY)

# Debian wants manual pages and changelogs compressed to the utmost, and without the file's name and
# time (-n), so the same sources always give the same package.
function(orvik_compress source name)
  set(copy ${orvik_packaging_build}/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
endfunction()
orvik_compress(${orvik_packaging_source}/orvik.1 orvik.1)
orvik_compress(${orvik_packaging_build}/configured/changelog.Debian changelog.Debian)

add_custom_target(orvik_distribution_files ALL
  DEPENDS ${orvik_packaging_build}/orvik.1.gz ${orvik_packaging_build}/changelog.Debian.gz)
# Building the program makes everything its install needs, as its icons are made with it.
add_dependencies(orvik orvik_distribution_files)

install(FILES ${orvik_packaging_build}/orvik.1.gz DESTINATION share/man/man1)
install(FILES ${orvik_packaging_source}/copyright ${orvik_packaging_build}/changelog.Debian.gz
        DESTINATION share/doc/orvik)
# The one lintian tag a package made outside Debian cannot help; the file says why.
install(FILES ${orvik_packaging_source}/lintian-overrides DESTINATION share/lintian/overrides RENAME orvik)

# cpack packages what the build made; it does not build the tests and benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VENDOR "Orvik")
set(CPACK_PACKAGE_CONTACT "${ORVIK_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for the quadratic function y = ax^2 + bx + c")
# Line breaks keep the control file's description within the usual 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Orvik plots the parabola y = ax^2 + bx + c for the coefficients a student
types, with the tangent lines at two given abscissas and through two given
points, and a title that states the equation, its derivative, the vertex, the
focus, the axis and the directrix. Sliders move and scale the view; the
figure can be recoloured, marked, printed and saved as PNG, SVG or PDF, with
the worked solution that leads to every number of the title. From the command
line, Orvik writes the same figures without opening a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORVIK_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries (Qt 6 with its X11 platform plugin, QCustomPlot, Qt WebEngine) follow from the
# programs' links; libpulse, opened when a sound first plays, and the fonts the windows are laid out
# with do not, as they are found by name at run time. The figure's sound plays through a PulseAudio server, which PipeWire provides too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpulse0, fonts-liberation, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, pipewire-pulse | pulseaudio")

include(CPack)
