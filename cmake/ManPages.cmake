# The manual pages: man/PROGRAM.1.in for each program, made into
# BUILD/man/PROGRAM.1 by GenerateManPage.cmake.
# On POSIX systems they are installed into share/man/man1, compressed where
# gzip is at hand ("gzip -9n": no name, no time stamp, so the same page
# gives the same bytes), as Debian wants them; man reads either form.
# Windows has no man: there the pages are written as HTML by mandoc (Debian
# package mandoc) into BUILD/manual with an index page (HtmlManual.cmake),
# and installed into manual/.
if(NOT WIN32)
  find_program(SUITE_GZIP gzip)
endif()
set(SUITE_MAN_DIR ${CMAKE_BINARY_DIR}/man)
file(GLOB common_passages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/common/*.roff)
set(SUITE_MAN_PAGES "")
set(roff_pages "")
foreach(program ${SUITE_PROGRAMS})
  set(source ${PROJECT_SOURCE_DIR}/man/${program}.1.in)
  set(page ${SUITE_MAN_DIR}/${program}.1)
  set(commands COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${page}
                       -DCOMMON=${PROJECT_SOURCE_DIR}/man/common -DVERSION=${PROJECT_VERSION}
                       -P ${PROJECT_SOURCE_DIR}/cmake/GenerateManPage.cmake)
  set(installed ${page})
  set(outputs ${page})
  if(SUITE_GZIP)
    set(installed ${page}.gz)
    list(APPEND outputs ${installed})
    list(APPEND commands COMMAND ${SUITE_GZIP} -9nkf ${page})
  endif()
  add_custom_command(OUTPUT ${outputs} ${commands}
    DEPENDS ${source} ${common_passages} ${PROJECT_SOURCE_DIR}/cmake/GenerateManPage.cmake
    COMMENT "Writing the manual page ${program}.1"
    VERBATIM)
  list(APPEND SUITE_MAN_PAGES ${installed})
  list(APPEND roff_pages ${page})
endforeach()

if(NOT WIN32)
  add_custom_target(manual_pages ALL DEPENDS ${SUITE_MAN_PAGES})
  install(FILES ${SUITE_MAN_PAGES} DESTINATION share/man/man1)
  return()
endif()

find_program(SUITE_MANDOC mandoc)
if(NOT SUITE_MANDOC)
  message(WARNING "mandoc (Debian package mandoc) not found: the zip will hold no manual pages")
  return()
endif()
set(html_dir ${CMAKE_BINARY_DIR}/manual)
set(html_pages ${html_dir}/index.html)
foreach(program ${SUITE_PROGRAMS})
  list(APPEND html_pages ${html_dir}/${program}.html)
endforeach()
add_custom_command(OUTPUT ${html_pages}
  COMMAND ${CMAKE_COMMAND} -DMANDOC=${SUITE_MANDOC} "-DPAGES=${roff_pages}"
          -DOUTPUT_DIR=${html_dir} -DVERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/HtmlManual.cmake
  DEPENDS ${roff_pages} ${PROJECT_SOURCE_DIR}/cmake/HtmlManual.cmake
  COMMENT "Writing the manual pages as HTML"
  VERBATIM)
add_custom_target(manual_pages ALL DEPENDS ${html_pages})
install(FILES ${html_pages} DESTINATION manual)
