# The programs that play the core without a window load no Qt library (ldd).
set(VELMORA_HEADLESS_PROGRAMS $<TARGET_FILE:velmora-match>)
foreach(program velmora-bench DataFileFuzz PlacementFileFuzz StartupFuzz)
  if(TARGET ${program})
    list(APPEND VELMORA_HEADLESS_PROGRAMS $<TARGET_FILE:${program}>)
  endif()
endforeach()
add_test(NAME headless-programs-link-no-qt
  COMMAND ${CMAKE_SOURCE_DIR}/tools/check-links-no-qt.sh ${VELMORA_HEADLESS_PROGRAMS})
set_tests_properties(headless-programs-link-no-qt PROPERTIES TIMEOUT 60 LABELS unit)
