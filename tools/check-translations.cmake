# Runs lupdate over the Qt side's sources into a copy of each .ts under
# WORK_DIR and fails when the copy holds a text without a finished
# translation: a text in the code that the file does not have yet.
# cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<repository> -DWORK_DIR=<folder> -P check-translations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB sources ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h)
file(GLOB translations ${SOURCE_DIR}/ui/translations/*.ts)
set(failed "")
foreach(ts ${translations})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  execute_process(COMMAND ${LUPDATE} ${sources} -I ${SOURCE_DIR} -source-language ja_JP -no-obsolete
      -locations none -ts ${WORK_DIR}/${name}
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
