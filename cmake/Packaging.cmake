# The release: "cmake --build BUILD --target package" (or cpack in BUILD).
# Windows: meshprep-<version>-windows-x64.zip with the programs, the manual
# pages as HTML, a Windows README, the licence and the change log (text
# files with CR LF line ends), the example inputs and run-examples.cmd, which
# runs every program on them from a console.
# Elsewhere: meshprep-<version>-linux-x64.tar.gz and the Debian package
# meshprep_<version>-<revision>_<architecture>.deb, both with the programs in
# bin, their manual pages in share/man/man1 and the README in
# share/doc/meshprep; there the tar.gz has the licence and the change log as
# they are, the Debian package its copyright and change log in Debian's
# formats, made from them. The Debian package installs under /usr.
set(CPACK_PACKAGE_NAME meshprep)
set(CPACK_PACKAGE_VENDOR "Mesh preparation suite developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "console programs that prepare finite-element models")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(SUITE_PLATFORM windows)
  # The zip's text files end their lines in CR LF, as Windows' own editors
  # write them.
  configure_file(release/README-windows.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(CHANGELOG.md CHANGELOG.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
                ${CMAKE_BINARY_DIR}/CHANGELOG.txt release/run-examples.cmd DESTINATION .)
  install(DIRECTORY examples/ DESTINATION examples PATTERN run.sh EXCLUDE)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME meshprep-${PROJECT_VERSION}-${SUITE_PLATFORM}-x64)
  include(CPack)
  return()
endif()

set(SUITE_PLATFORM linux)
set(SUITE_DOC_DIR share/doc/${CPACK_PACKAGE_NAME})
install(FILES README.md DESTINATION ${SUITE_DOC_DIR})
install(FILES LICENSE CHANGELOG.md DESTINATION ${SUITE_DOC_DIR} COMPONENT archive)
# Each package takes the files of every package and those of its own
# component (archive or debian).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageContents.cmake)
set(CPACK_PACKAGE_FILE_NAME meshprep-${PROJECT_VERSION}-${SUITE_PLATFORM}-x64)
set(CPACK_GENERATOR TGZ)

# The Debian package installs under /usr (CPack's default for it) and takes
# its dependencies from the libraries the programs are linked with
# (dpkg-shlibdeps, of Debian's dpkg-dev); without that tool only the tar.gz
# is made. Its version is the suite's with a Debian revision, so its change
# log is changelog.Debian.gz.
set(SUITE_PACKAGE_MAINTAINER "Mesh preparation suite developers <meshprep@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")
set(SUITE_DEBIAN_REVISION 1)
find_program(SUITE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT SUITE_DPKG_SHLIBDEPS OR NOT SUITE_GZIP)
  message(STATUS "dpkg-shlibdeps (Debian package dpkg-dev) or gzip not found: no .deb package")
  include(CPack)
  return()
endif()
list(APPEND CPACK_GENERATOR DEB)

set(debian_dir ${CMAKE_BINARY_DIR}/debian)
add_custom_command(OUTPUT ${debian_dir}/copyright ${debian_dir}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
          -DTEMPLATE=${PROJECT_SOURCE_DIR}/release/copyright.in -DOUTPUT=${debian_dir}/copyright
          -P ${PROJECT_SOURCE_DIR}/cmake/DebianCopyright.cmake
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/CHANGELOG.md
          -DOUTPUT=${debian_dir}/changelog.Debian -DPACKAGE=${CPACK_PACKAGE_NAME}
          -DVERSION=${PROJECT_VERSION} -DREVISION=${SUITE_DEBIAN_REVISION}
          "-DMAINTAINER=${SUITE_PACKAGE_MAINTAINER}"
          -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMAND ${SUITE_GZIP} -9nf ${debian_dir}/changelog.Debian
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/release/copyright.in
          ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/DebianCopyright.cmake
          ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMENT "Writing the Debian package's copyright and change log"
  VERBATIM)
add_custom_target(debian_files ALL DEPENDS ${debian_dir}/copyright ${debian_dir}/changelog.Debian.gz)
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.Debian.gz
        DESTINATION ${SUITE_DOC_DIR} COMPONENT debian)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SUITE_DEBIAN_REVISION})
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
