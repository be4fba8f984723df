# Run by cpack before each Linux package (CPACK_PROJECT_CONFIG_FILE): the
# package holds the files of every package, which are in CMake's default
# component, and those of its own: the tar.gz the licence and change log as
# the suite has them (archive), the Debian package its copyright and change
# log in Debian's formats (debian).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(own debian)
else()
  set(own archive)
endif()
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build)
list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 project)
set(CPACK_INSTALL_CMAKE_PROJECTS "${build};${project};Unspecified;/;${build};${project};${own};/")
