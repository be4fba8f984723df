# Writes the manual pages as HTML, for the Windows zip, which has no man:
#   cmake -DMANDOC=mandoc "-DPAGES=a.1;b.1" -DOUTPUT_DIR=manual -DVERSION=X.Y.Z
#         -P HtmlManual.cmake
# Each page PROGRAM.1 becomes OUTPUT_DIR/PROGRAM.html (mandoc -Thtml), and
# OUTPUT_DIR/index.html lists the pages, each with the text of its NAME
# line, linked to its page.
cmake_minimum_required(VERSION 3.16)
foreach(required MANDOC PAGES OUTPUT_DIR VERSION)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "HtmlManual.cmake needs -D${required}=...")
  endif()
endforeach()

# Text put into HTML as it reads.
function(html_text text result)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${OUTPUT_DIR}")
set(items "")
foreach(page IN LISTS PAGES)
  get_filename_component(program "${page}" NAME_WE)
  execute_process(COMMAND "${MANDOC}" -Thtml "${page}" OUTPUT_FILE "${OUTPUT_DIR}/${program}.html"
                  ERROR_VARIABLE problems RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "mandoc could not write ${page} as HTML: ${problems}")
  endif()
  # The NAME line, "program \- what it does".
  file(READ "${page}" roff)
  if(NOT roff MATCHES "\n\\.SH NAME\n[^\n]* \\\\- ([^\n]+)\n")
    message(FATAL_ERROR "${page}: no NAME line 'program \\- what it does'")
  endif()
  string(REPLACE "\\-" "-" summary "${CMAKE_MATCH_1}")
  html_text("${summary}" summary)
  string(APPEND items "<li><a href=\"${program}.html\">${program}</a>: ${summary}</li>\n")
endforeach()

file(WRITE "${OUTPUT_DIR}/index.html" "<!DOCTYPE html>
<html>
<head>
<meta charset=\"utf-8\">
<title>meshprep ${VERSION}: manual pages</title>
</head>
<body>
<h1>meshprep ${VERSION}: manual pages</h1>
<p>One page for each program of the mesh preparation suite: what it does,
its options with their defaults, the files it reads and writes, its exit
statuses with their messages, and an example.</p>
<ul>
${items}</ul>
</body>
</html>
")
