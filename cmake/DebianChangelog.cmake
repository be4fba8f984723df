# Writes the Debian package's change log from CHANGELOG.md:
#   cmake -DSOURCE=CHANGELOG.md -DOUTPUT=changelog.Debian -DPACKAGE=meshprep
#         -DVERSION=X.Y.Z -DREVISION=N "-DMAINTAINER=Name <address>"
#         -P DebianChangelog.cmake
# CHANGELOG.md holds one section per release, newest first, each headed
# "## X.Y.Z (YYYY-MM-DD)" and made of items that start with "- " and go on
# in lines indented by two blanks. Each section becomes one entry in
# Debian's format (deb-changelog(5)), version X.Y.Z-REVISION, its items as
# "  * " items, dated at noon UTC of the release day. The newest section must
# be the suite's own VERSION.
cmake_minimum_required(VERSION 3.16)
foreach(required SOURCE OUTPUT PACKAGE VERSION REVISION MAINTAINER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "DebianChangelog.cmake needs -D${required}=...")
  endif()
endforeach()

# "Mon, 04 Jan 2027 12:00:00 +0000" for 2027-01-04: the day of the week by
# Sakamoto's method.
function(debian_date iso result)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso}")
  if(NOT matched)
    message(FATAL_ERROR "${SOURCE}: the date '${iso}' is not YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday
       "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${result} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 12:00:00 +0000"
      PARENT_SCOPE)
endfunction()

# The text is handled as one string, never as a list, so that semicolons
# and brackets in it stay as written.
file(READ "${SOURCE}" rest)
string(FIND "${rest}" "\n## " start)
if(start EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: no release heading '## X.Y.Z (YYYY-MM-DD)'")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${rest}" ${start} -1 rest)
set(text "")
set(newest "")
while(NOT rest STREQUAL "")
  # The heading, then the release's items up to the next heading.
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} heading)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" ${end} -1 rest)
  string(FIND "${rest}" "\n## " next)
  if(next EQUAL -1)
    set(items "\n${rest}")
    set(rest "")
  else()
    math(EXPR next "${next} + 1")
    string(SUBSTRING "${rest}" 0 ${next} items)
    string(SUBSTRING "${rest}" ${next} -1 rest)
    set(items "\n${items}")
  endif()
  if(NOT heading MATCHES "^## ([0-9]+[.][0-9]+[.][0-9]+) [(]([0-9-]+)[)]$")
    message(FATAL_ERROR "${SOURCE}: not a release heading '## X.Y.Z (YYYY-MM-DD)': '${heading}'")
  endif()
  set(version ${CMAKE_MATCH_1})
  debian_date("${CMAKE_MATCH_2}" date)
  if(newest STREQUAL "")
    set(newest ${version})
  endif()
  string(REGEX REPLACE "\n\n+" "\n" items "${items}")
  string(REGEX MATCH "\n([^- \n]|-[^ ]| [^ ])[^\n]*" stray "${items}")
  if(stray)
    message(FATAL_ERROR "${SOURCE}: not an item of release ${version}: '${stray}'")
  endif()
  string(REPLACE "\n  " "\n    " items "${items}")
  string(REPLACE "\n- " "\n  * " items "${items}")
  string(STRIP "${items}" items)
  string(APPEND text "${PACKAGE} (${version}-${REVISION}) unstable; urgency=medium\n\n  ${items}\n\n"
                     " -- ${MAINTAINER}  ${date}\n")
  if(NOT rest STREQUAL "")
    string(APPEND text "\n")
  endif()
endwhile()
if(NOT newest STREQUAL VERSION)
  message(FATAL_ERROR "${SOURCE}: the newest release is '${newest}', not the suite's ${VERSION}")
endif()
file(WRITE "${OUTPUT}" "${text}")
