# Seeded whole games of the computer player, pinned: a change in its play
# shows as a changed outcome, move count or move digest.
add_executable(velmora-match-tests ${CMAKE_SOURCE_DIR}/tests/match/PinnedGamesTest.cpp)
target_link_libraries(velmora-match-tests PRIVATE velmora-matchplay GTest::gtest_main)
velmora_test_build(velmora-match-tests)
target_compile_definitions(velmora-match-tests PRIVATE
  VELMORA_MATCH_DATA="${CMAKE_BINARY_DIR}/data/easydata.dat"
  VELMORA_MATCH_DATA_EN="${CMAKE_BINARY_DIR}/data/easydata-en.dat")
add_dependencies(velmora-match-tests velmora-assets)
# Whole games, some hundred a case: among the longest cases, started early.
gtest_discover_tests(velmora-match-tests PROPERTIES TIMEOUT 60 LABELS unit COST 150
  DISCOVERY_TIMEOUT 60)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/GameCopyTest.cpp)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/DeductionSoundnessTest.cpp)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/EnglishDataFileTest.cpp)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/MirrorTest.cpp)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/RecordReplayTest.cpp)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/SearchGamesTest.cpp)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/RecordLevelsTest.cpp)
target_compile_definitions(velmora-match-tests PRIVATE
  VELMORA_RECORD_SEEDS="${CMAKE_SOURCE_DIR}/fuzz/corpus/record"
  VELMORA_WRITTEN_RECORD_SEEDS="${CMAKE_BINARY_DIR}/record-seeds-check")
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/SeedRangeTest.cpp)
target_sources(velmora-match-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/match/YardstickTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/TextBoard.cpp)
