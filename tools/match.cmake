# velmora-match: headless games of the computer player against simple
# opponents, on the game's own core library.
add_library(velmora-matchplay STATIC ${CMAKE_SOURCE_DIR}/tools/match/MatchPlay.cpp
  ${CMAKE_SOURCE_DIR}/tools/match/Mirror.cpp ${CMAKE_SOURCE_DIR}/tools/match/PlayerView.cpp
  ${CMAKE_SOURCE_DIR}/tools/match/Threats.cpp ${CMAKE_SOURCE_DIR}/tools/match/Careful.cpp
  ${CMAKE_SOURCE_DIR}/tools/match/Blockade.cpp)
target_include_directories(velmora-matchplay PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(velmora-matchplay PUBLIC velmora-core)

add_executable(velmora-match ${CMAKE_SOURCE_DIR}/tools/match/MatchMain.cpp)
target_link_libraries(velmora-match PRIVATE velmora-matchplay)
# The data file copied beside the program in the build folder.
target_compile_definitions(velmora-match PRIVATE
  VELMORA_MATCH_DATA="${CMAKE_BINARY_DIR}/data/easydata.dat")
add_dependencies(velmora-match velmora-assets)
