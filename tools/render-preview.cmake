# velmora-render-preview: draws sample positions and the result table to PNG
# files, to look at the board drawing without playing.
add_executable(velmora-render-preview ${CMAKE_CURRENT_LIST_DIR}/RenderPreview.cpp)
target_link_libraries(velmora-render-preview PRIVATE velmora-ui)
