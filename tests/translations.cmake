# The English translation covers the code as it stands: lupdate run over the
# sources into a copy of the .ts finds no text that the file lacks (a new or
# changed text comes out unfinished). The file itself is checked for finished
# translations by the ui tests (TranslationFile).
find_package(Qt6 COMPONENTS LinguistTools)
if(TARGET Qt6::lupdate)
  add_test(NAME translations-cover-the-sources
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
      -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-check
      -P ${CMAKE_SOURCE_DIR}/tools/check-translations.cmake)
  set_tests_properties(translations-cover-the-sources PROPERTIES TIMEOUT 120 LABELS unit)
endif()
# lupdate sees only the marked texts: a Japanese text of the core left
# unmarked is found here.
add_test(NAME core-texts-are-marked
  COMMAND ${CMAKE_SOURCE_DIR}/tools/check-core-texts.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(core-texts-are-marked PROPERTIES TIMEOUT 60 LABELS unit)
