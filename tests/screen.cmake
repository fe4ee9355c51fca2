# The real program on a virtual screen (Debian's xvfb): screenshots at
# start-up and after a random placement, and a game played by keys alone,
# checked by velmora-screencheck.
# The screenshots go to the build folder (screenshots/). The program runs in
# the C locale, so that it speaks Japanese whatever the developer's locale.
set(VELMORA_C_LOCALE "LANG=C.UTF-8;LC_ALL=;LC_MESSAGES=;LANGUAGE=")
add_executable(velmora-screencheck ${CMAKE_SOURCE_DIR}/tools/ScreenCheck.cpp)
target_link_libraries(velmora-screencheck PRIVATE Qt6::Gui)
target_include_directories(velmora-screencheck PRIVATE ${CMAKE_SOURCE_DIR})
add_test(NAME screen-start-and-random-placement
  COMMAND ${CMAKE_SOURCE_DIR}/tools/screen-test.sh $<TARGET_FILE:velmora>
    $<TARGET_FILE:velmora-screencheck> ${CMAKE_SOURCE_DIR}/assets/easydata.dat
    ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screen-start-and-random-placement PROPERTIES
  TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS screen ENVIRONMENT "${VELMORA_C_LOCALE}" COST 150)
add_test(NAME screen-keyboard-game
  COMMAND ${CMAKE_SOURCE_DIR}/tools/screen-keys-test.sh $<TARGET_FILE:velmora>
    $<TARGET_FILE:velmora-screencheck> ${CMAKE_SOURCE_DIR}/assets/easydata.dat
    ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screen-keyboard-game PROPERTIES
  TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS screen ENVIRONMENT "${VELMORA_C_LOCALE}" COST 150)
add_test(NAME screen-game-to-its-end-and-replay
  COMMAND ${CMAKE_SOURCE_DIR}/tools/screen-replay-test.sh $<TARGET_FILE:velmora>
    $<TARGET_FILE:velmora-screencheck> ${CMAKE_BINARY_DIR}/screenshots)
set_tests_properties(screen-game-to-its-end-and-replay PROPERTIES
  TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS screen ENVIRONMENT "${VELMORA_C_LOCALE}" COST 150)
