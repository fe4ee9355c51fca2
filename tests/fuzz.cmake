# A short, bounded run of every fuzz target when clang is present: one build
# of the fuzz tree first, then each target on its own for its seconds, side by
# side. Their cost puts them at the head of the run, so that they are done
# long before the rest.
find_program(VELMORA_CLANGXX clang++)
if(VELMORA_CLANGXX AND NOT VELMORA_SANITIZE)
  set(VELMORA_FUZZ_SECONDS 15)
  set(VELMORA_FUZZ_BUILD ${CMAKE_BINARY_DIR}/fuzz-build)
  add_test(NAME fuzz-build
    COMMAND ${CMAKE_SOURCE_DIR}/tools/run-fuzzers.sh --build-only ${VELMORA_FUZZ_SECONDS}
      ${VELMORA_FUZZ_BUILD})
  set_tests_properties(fuzz-build PROPERTIES
    TIMEOUT 900 LABELS fuzz FIXTURES_SETUP fuzz-build COST 1000)
  # The record target starts from today's records too: the test that writes
  # them from seeded games runs before it.
  add_test(NAME fuzz-record-seeds
    COMMAND velmora-match-tests --gtest_filter=RecordSeeds.TodaysGamesAreWrittenAsSeedsAndEachReadsAndGoesOn)
  set_tests_properties(fuzz-record-seeds PROPERTIES
    TIMEOUT 300 LABELS fuzz FIXTURES_SETUP record-seeds COST 1000
    ENVIRONMENT "VELMORA_RECORD_SEEDS_OUT=${CMAKE_BINARY_DIR}/fuzz-seeds/record")
  file(GLOB VELMORA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzz.cpp)
  foreach(source ${VELMORA_FUZZ_SOURCES})
    get_filename_component(target ${source} NAME_WE)
    add_test(NAME fuzz-${target}
      COMMAND ${CMAKE_SOURCE_DIR}/tools/run-fuzzers.sh --no-build ${VELMORA_FUZZ_SECONDS}
        ${VELMORA_FUZZ_BUILD} ${target})
    set_tests_properties(fuzz-${target} PROPERTIES
      TIMEOUT 300 LABELS fuzz FIXTURES_REQUIRED fuzz-build COST 900)
    if(target STREQUAL "RecordFuzz")
      set_tests_properties(fuzz-${target} PROPERTIES FIXTURES_REQUIRED "fuzz-build;record-seeds")
    endif()
  endforeach()
endif()
