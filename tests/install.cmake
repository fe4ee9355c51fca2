# Installs into a temporary prefix and starts the installed program from
# another folder on a virtual screen (tools/install-test.sh).
add_test(NAME install-and-start
  COMMAND ${CMAKE_SOURCE_DIR}/tools/install-test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(install-and-start PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS install
  COST 150)
# tools/install-deps.sh on a system without dpkg and apt-get.
add_test(NAME install-deps-without-apt COMMAND ${CMAKE_SOURCE_DIR}/tools/install-deps-test.sh)
set_tests_properties(install-deps-without-apt PROPERTIES TIMEOUT 60 LABELS install)
# The Debian package, checked and started from a throw-away root
# (tools/package-test.sh); the sanitizer build packages nothing.
if(NOT VELMORA_SANITIZE)
  add_test(NAME package-check-and-start
    COMMAND ${CMAKE_SOURCE_DIR}/tools/package-test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
  set_tests_properties(package-check-and-start PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
    LABELS install COST 300)
endif()
# --help and --version print and end without a display: Qt's X platform
# with no DISPLAY would fail if they opened a window.
foreach(option help version)
  add_test(NAME command-line-${option} COMMAND $<TARGET_FILE:velmora> --${option})
  set_tests_properties(command-line-${option} PROPERTIES TIMEOUT 30 LABELS install
    ENVIRONMENT "DISPLAY=;QT_QPA_PLATFORM=xcb;WAYLAND_DISPLAY="
    PASS_REGULAR_EXPRESSION "^Velmora ${PROJECT_VERSION_MAJOR}\\.${PROJECT_VERSION_MINOR}\\.${PROJECT_VERSION_PATCH}\n")
endforeach()
