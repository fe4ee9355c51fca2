# libFuzzer targets, built in their own clang build (tools/run-fuzzers.sh).
add_compile_options(-fsanitize=fuzzer-no-link)
# The libraries under test were made before this file is read, and the
# fuzzer needs their coverage, not only that of the fuzz targets.
target_compile_options(velmora-core PRIVATE -fsanitize=fuzzer-no-link)
target_compile_options(velmora-platform PRIVATE -fsanitize=fuzzer-no-link)
file(GLOB VELMORA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzz.cpp)
foreach(src ${VELMORA_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  # Only the pictures need Qt; the other targets play the core alone.
  if(name STREQUAL "PictureFuzz")
    target_link_libraries(${name} PRIVATE velmora-platform)
  else()
    target_link_libraries(${name} PRIVATE velmora-core)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  endif()
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  # The shipped data file gives the fleet that loading checks against.
  target_compile_definitions(${name} PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endforeach()
