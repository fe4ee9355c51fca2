# A short, bounded run of every fuzz target when clang is present.
find_program(VELMORA_CLANGXX clang++)
if(VELMORA_CLANGXX AND NOT VELMORA_SANITIZE)
  add_test(NAME fuzz-smoke
    COMMAND ${CMAKE_SOURCE_DIR}/tools/run-fuzzers.sh 15 ${CMAKE_BINARY_DIR}/fuzz-build)
  set_tests_properties(fuzz-smoke PROPERTIES TIMEOUT 1200 RUN_SERIAL TRUE LABELS fuzz)
endif()
