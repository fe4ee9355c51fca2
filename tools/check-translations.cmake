# Runs lupdate over the sources of every text (the core's marked ones among
# them) into a copy of each .ts under WORK_DIR and fails when the copy holds
# a text without a finished translation: a text in the code that the file
# does not have yet, or one reworded since its English was written.
# cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository> -DWORK_DIR=<folder> -P check-translations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(VELMORA_ROOT ${SOURCE_DIR})
include(${SOURCE_DIR}/tools/translation-sources.cmake)
file(GLOB translations ${SOURCE_DIR}/ui/translations/*.ts)
set(failed "")
foreach(ts ${translations})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  execute_process(COMMAND ${LUPDATE} ${VELMORA_TEXT_SOURCES} -I ${SOURCE_DIR} ${VELMORA_LUPDATE_OPTIONS}
      -ts ${WORK_DIR}/${name}
    RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${WORK_DIR}/${name} text)
  # A ";" (of an entity) would split CMake's lists.
  string(REPLACE ";" "" text "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" missing "${text}")
  foreach(m ${missing})
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${m}")
    string(APPEND failed "  ${name}: ${source}\n")
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Texts without a finished translation (run `cmake --build build "
    "--target update_translations` and translate them in the .ts):\n${failed}")
endif()
