# Writes the Debian package's copyright file, in Debian's machine-readable
# format, from the suite's LICENSE:
#   cmake -DLICENSE=LICENSE -DTEMPLATE=release/copyright.in -DOUTPUT=copyright
#         -P DebianCopyright.cmake
# The template's @COPYRIGHT@ becomes the holder of LICENSE's "Copyright (c)"
# line and @LICENSE_TEXT@ the licence's terms, from "Permission is hereby
# granted" on, each line indented by one blank and each empty line a " .".
cmake_minimum_required(VERSION 3.16)
foreach(required LICENSE TEMPLATE OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "DebianCopyright.cmake needs -D${required}=...")
  endif()
endforeach()

file(READ "${LICENSE}" licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n")
  message(FATAL_ERROR "${LICENSE}: no line 'Copyright (c) YEAR HOLDER'")
endif()
set(COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission is hereby granted" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${LICENSE}: no 'Permission is hereby granted'")
endif()
string(SUBSTRING "${licence}" ${start} -1 terms)
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " LICENSE_TEXT " ${terms}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
