# Installs into a temporary prefix and starts the installed program from
# another folder on a virtual screen (tools/install-test.sh).
add_test(NAME install-and-start
  COMMAND ${CMAKE_SOURCE_DIR}/tools/install-test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(install-and-start PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77)
