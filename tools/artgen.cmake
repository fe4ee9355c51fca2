# velmora-artgen draws the game's pictures into assets/:
#   QT_QPA_PLATFORM=offscreen build/velmora-artgen assets
add_executable(velmora-artgen ${CMAKE_CURRENT_LIST_DIR}/artgen.cpp)
target_link_libraries(velmora-artgen PRIVATE velmora-platform Qt6::Gui)
target_include_directories(velmora-artgen PRIVATE ${CMAKE_SOURCE_DIR})
