# libFuzzer targets, built in their own clang build (tools/run-fuzzers.sh).
add_compile_options(-fsanitize=fuzzer-no-link)
file(GLOB VELMORA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*Fuzz.cpp)
foreach(src ${VELMORA_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE velmora-core velmora-platform)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
