# Writes one manual page: cmake -DSOURCE=man/NAME.1.in -DOUTPUT=NAME.1
# -DCOMMON=man/common -DVERSION=X.Y.Z -P GenerateManPage.cmake
# The page's source is roff (man macros); in it @VERSION@ stands for the
# suite's version and @NAME@ for the text of COMMON/NAME.roff, the passages
# that several pages share.
cmake_minimum_required(VERSION 3.16)
foreach(required SOURCE OUTPUT COMMON VERSION)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "GenerateManPage.cmake needs -D${required}=...")
  endif()
endforeach()

set(known VERSION)
file(GLOB passages "${COMMON}/*.roff")
foreach(passage ${passages})
  get_filename_component(name "${passage}" NAME_WE)
  file(READ "${passage}" text)
  string(REGEX REPLACE "\n$" "" "${name}" "${text}")
  list(APPEND known "${name}")
endforeach()

file(READ "${SOURCE}" page)
# Only the version and the passages are put in: any other placeholder is a
# mistake in the page.
string(REGEX MATCHALL "@[A-Za-z0-9_]+@" placeholders "${page}")
foreach(placeholder ${placeholders})
  string(REGEX REPLACE "^@(.*)@$" "\\1" name "${placeholder}")
  if(NOT name IN_LIST known)
    message(FATAL_ERROR "${SOURCE}: ${placeholder} names no passage in ${COMMON}")
  endif()
endforeach()
string(CONFIGURE "${page}" page @ONLY)
file(WRITE "${OUTPUT}" "${page}")
