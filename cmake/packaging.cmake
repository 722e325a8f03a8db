# A Debian package of the installed program: `cpack -G DEB` in the build folder (scripts/package).
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VENDOR "Orvik")
set(CPACK_PACKAGE_CONTACT "Orvik developers <orvik@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for the quadratic function y = ax^2 + bx + c")
# Line breaks keep the control file's description within the usual 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "\
Orvik plots the parabola y = ax^2 + bx + c for the coefficients a student
types, with the tangent lines at two given abscissas and through two given
points, and a title that states the equation, its derivative, the vertex, the
focus, the axis and the directrix. Sliders move and scale the view, and the
figure can be recoloured, marked and saved as a PNG image.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt 6 with its X11 platform plugin, QCustomPlot, Qt WebEngine) follow from the programs'
# links; the fonts the windows are laid out with do not, as they are found by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")

include(CPack)
