# The release: "cmake --build BUILD --target package" (or cpack in BUILD).
# Windows: meshprep-<version>-windows-x64.zip with the programs, the README,
# a quick start, the example inputs and run-examples.cmd, which runs every
# program on them from a console.
# Elsewhere: meshprep-<version>-linux-x64.tar.gz and the Debian package
# meshprep_<version>_<architecture>.deb, both with the programs in bin, their
# manual pages in share/man/man1 and the README and copyright notice in
# share/doc/meshprep; the Debian package installs them under /usr.
set(CPACK_PACKAGE_NAME meshprep)
set(CPACK_PACKAGE_VENDOR "Mesh preparation suite developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "console programs that prepare finite-element models")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(SUITE_PLATFORM windows)
  configure_file(release/QUICKSTART-windows.txt.in QUICKSTART-windows.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES README.md ${CMAKE_BINARY_DIR}/QUICKSTART-windows.txt release/run-examples.cmd
          DESTINATION .)
  install(DIRECTORY examples/ DESTINATION examples PATTERN run.sh EXCLUDE)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME meshprep-${PROJECT_VERSION}-${SUITE_PLATFORM}-x64)
  include(CPack)
  return()
endif()

set(SUITE_PLATFORM linux)
set(SUITE_DOC_DIR share/doc/${CPACK_PACKAGE_NAME})
install(FILES README.md release/copyright DESTINATION ${SUITE_DOC_DIR})
set(CPACK_PACKAGE_FILE_NAME meshprep-${PROJECT_VERSION}-${SUITE_PLATFORM}-x64)
set(CPACK_GENERATOR TGZ)

# The Debian package installs under /usr (CPack's default for it) and takes
# its dependencies from the libraries the programs are linked with
# (dpkg-shlibdeps, of Debian's dpkg-dev); without that tool only the tar.gz
# is made.
set(SUITE_PACKAGE_MAINTAINER "Mesh preparation suite developers <meshprep@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")
find_program(SUITE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SUITE_DPKG_SHLIBDEPS)
  list(APPEND CPACK_GENERATOR DEB)
else()
  message(STATUS "dpkg-shlibdeps (Debian package dpkg-dev) not found: no .deb package")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUITE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary above is the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Eleven small programs for preparing finite-element models from surface and
volume meshes: they import Amira exports (HyperMesh ASCII and surface files)
to LS-DYNA keyword files, OFF and BYU, create and edit elements in keyword
files (new shells, part numbers and thicknesses, renumbering, solid layers
grown on shells), and convert OFF to BYU, keyword nodes to a NIKE node deck
and VTK normals to a plain list.")
include(CPack)
