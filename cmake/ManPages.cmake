# The manual pages: man/PROGRAM.1.in for each program, made into
# BUILD/man/PROGRAM.1 by GenerateManPage.cmake and installed into
# share/man/man1. Where gzip is at hand they are installed compressed
# ("gzip -9n": no name, no time stamp, so the same page gives the same
# bytes), as Debian wants them; man reads either form.
find_program(SUITE_GZIP gzip)
set(SUITE_MAN_DIR ${CMAKE_BINARY_DIR}/man)
file(GLOB common_passages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/common/*.roff)
set(SUITE_MAN_PAGES "")
foreach(program ${SUITE_PROGRAMS})
  set(source ${PROJECT_SOURCE_DIR}/man/${program}.1.in)
  set(page ${SUITE_MAN_DIR}/${program}.1)
  set(commands COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${page}
                       -DCOMMON=${PROJECT_SOURCE_DIR}/man/common -DVERSION=${PROJECT_VERSION}
                       -P ${PROJECT_SOURCE_DIR}/cmake/GenerateManPage.cmake)
  set(installed ${page})
  if(SUITE_GZIP)
    set(installed ${page}.gz)
    list(APPEND commands COMMAND ${SUITE_GZIP} -9nkf ${page})
  endif()
  add_custom_command(OUTPUT ${installed} ${page} ${commands}
    DEPENDS ${source} ${common_passages} ${PROJECT_SOURCE_DIR}/cmake/GenerateManPage.cmake
    COMMENT "Writing the manual page ${program}.1"
    VERBATIM)
  list(APPEND SUITE_MAN_PAGES ${installed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${SUITE_MAN_PAGES})
install(FILES ${SUITE_MAN_PAGES} DESTINATION share/man/man1)
