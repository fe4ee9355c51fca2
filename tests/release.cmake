# The changelog, the AppStream metadata and the manual page name the
# project's version (tools/check-release.cmake).
add_test(NAME release-notes-name-the-version
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DSOURCE=${CMAKE_SOURCE_DIR}
    -DMANUAL=${CMAKE_BINARY_DIR}/app/velmora.6 -P ${CMAKE_SOURCE_DIR}/tools/check-release.cmake)
set_tests_properties(release-notes-name-the-version PROPERTIES TIMEOUT 30 LABELS unit)
