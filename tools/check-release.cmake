# The project's version is written in CMakeLists.txt alone; the build writes
# it into the code and the manual page. The changelog and the AppStream
# metadata keep the history of releases by hand: their newest entries must
# name that version and one day, and the manual page must carry both.
# Usage: cmake -DVERSION=X.Y.Z -DSOURCE=<source folder> -DMANUAL=<built velmora.6>
#        -P tools/check-release.cmake
include(${SOURCE}/app/Release.cmake)
set(failed FALSE)
macro(expect what got want)
  if("${got}" STREQUAL "${want}")
    message(STATUS "ok   ${what}: ${got}")
  else()
    message(SEND_ERROR "FAIL ${what} is \"${got}\", not \"${want}\"")
  endif()
endmacro()

velmora_release_of(${SOURCE}/app/changelog logged day)
expect("the changelog's top entry" "${logged}" "${VERSION}")
if(day STREQUAL "")
  message(SEND_ERROR "FAIL the changelog's top entry has no day that can be read")
endif()

file(READ ${SOURCE}/app/io.github.velmora.Velmora.metainfo.xml meta)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" _ "${meta}")
expect("the metadata's newest release" "${CMAKE_MATCH_1}" "${VERSION}")
expect("the metadata's newest release day" "${CMAKE_MATCH_2}" "${day}")

file(STRINGS ${MANUAL} title REGEX "^\\.TH " LIMIT_COUNT 1)
expect("the manual page's title" "${title}"
  ".TH VELMORA 6 \"${day}\" \"Velmora ${VERSION}\" \"Games\"")
