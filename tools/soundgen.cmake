# velmora-soundgen synthesises the game's sounds (std only); the build runs
# it into the data folder, and they are installed beside the other files.
add_library(velmora-soundsynth STATIC ${CMAKE_CURRENT_LIST_DIR}/SoundSynth.cpp)
target_include_directories(velmora-soundsynth PUBLIC ${CMAKE_SOURCE_DIR})
add_executable(velmora-soundgen ${CMAKE_CURRENT_LIST_DIR}/soundgen.cpp)
target_link_libraries(velmora-soundgen PRIVATE velmora-soundsynth)

set(VELMORA_SOUND_DIR ${CMAKE_BINARY_DIR}/data/sounds)
set(VELMORA_SOUND_FILES move.wav won.wav lost.wav both-lost.wav landing.wav game-end.wav)
list(TRANSFORM VELMORA_SOUND_FILES PREPEND ${VELMORA_SOUND_DIR}/ OUTPUT_VARIABLE VELMORA_SOUND_PATHS)
add_custom_command(OUTPUT ${VELMORA_SOUND_PATHS}
  COMMAND velmora-soundgen ${VELMORA_SOUND_DIR}
  DEPENDS velmora-soundgen
  COMMENT "Synthesising the game's sounds")
add_custom_target(velmora-sounds ALL DEPENDS ${VELMORA_SOUND_PATHS})
add_dependencies(velmora velmora-sounds)
install(FILES ${VELMORA_SOUND_PATHS} DESTINATION ${VELMORA_DATA_DIR}/sounds)
