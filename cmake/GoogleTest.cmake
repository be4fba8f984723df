# GoogleTest for the tests, and whether they are built (SUITE_WITH_TESTS).
# SUITE_TESTS=AUTO, the default, builds them where GoogleTest is found, so a
# plain build needs only the compiler and CMake; ON requires GoogleTest, OFF
# leaves the tests out.
# A native build takes the system's package (Debian's libgtest-dev). A cross
# build has no package for its target, so it builds GoogleTest from a source
# folder passed in as SUITE_GTEST_SOURCE (Debian's googletest package
# installs one in /usr/src/googletest).
set(SUITE_TESTS AUTO CACHE STRING "Build the tests: AUTO (where GoogleTest is found), ON or OFF")
set_property(CACHE SUITE_TESTS PROPERTY STRINGS AUTO ON OFF)
set(SUITE_WITH_TESTS OFF)
if(SUITE_TESTS STREQUAL "AUTO")
  set(required "")
elseif(SUITE_TESTS)
  set(required REQUIRED)
else()
  return()
endif()

if(CMAKE_CROSSCOMPILING)
  set(SUITE_GTEST_SOURCE "" CACHE PATH "GoogleTest sources to build for the cross target")
  if(EXISTS "${SUITE_GTEST_SOURCE}/googletest/CMakeLists.txt")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${SUITE_GTEST_SOURCE} googletest EXCLUDE_FROM_ALL)
    # GoogleTest is built with its own warning settings, not the suite's.
    set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS "")
    set(SUITE_WITH_TESTS ON)
  elseif(required)
    message(FATAL_ERROR "The tests of a cross build need GoogleTest sources: "
                        "-DSUITE_GTEST_SOURCE=<folder of the googletest sources>")
  endif()
else()
  find_package(GTest ${required})
  set(SUITE_WITH_TESTS ${GTest_FOUND})
endif()
if(NOT SUITE_WITH_TESTS)
  message(STATUS "GoogleTest not found: the programs are built without their tests "
                 "(-DSUITE_TESTS=ON requires them)")
endif()
