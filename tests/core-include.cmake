# A file of the core that includes a Qt header, or one of ui/, platform/ or
# the tests, does not build: the core's include path holds none of them but
# the game's files below it (platform/files/). A check of the compiler's
# path, it runs nothing the sanitizers could watch: the plain tree alone
# runs it.
if(NOT VELMORA_SANITIZE)
  add_test(NAME core-include-path-admits-only-the-core
    COMMAND ${CMAKE_SOURCE_DIR}/tools/check-core-include.sh ${CMAKE_CXX_COMPILER}
      "$<TARGET_PROPERTY:velmora-core,INCLUDE_DIRECTORIES>"
      "$<TARGET_PROPERTY:velmora-files,INTERFACE_INCLUDE_DIRECTORIES>"
    COMMAND_EXPAND_LISTS)
  set_tests_properties(core-include-path-admits-only-the-core PROPERTIES TIMEOUT 60 LABELS unit
    COST 150)
endif()
