# Installs into a temporary prefix and starts the installed program from
# another folder on a virtual screen (tools/install-test.sh).
add_test(NAME install-and-start
  COMMAND ${CMAKE_SOURCE_DIR}/tools/install-test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(install-and-start PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS install)
# tools/install-deps.sh on a system without dpkg and apt-get.
add_test(NAME install-deps-without-apt COMMAND ${CMAKE_SOURCE_DIR}/tools/install-deps-test.sh)
set_tests_properties(install-deps-without-apt PROPERTIES TIMEOUT 60 LABELS install)
