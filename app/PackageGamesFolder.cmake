# Run by CPack on the staged files before it builds the package: the program
# moves from usr/bin to usr/games, as Debian's games have it. It finds its data
# as before, from ../share/velmora beside its folder.
file(GLOB_RECURSE staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/velmora"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/velmora")
foreach(program ${staged_programs})
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/velmora")
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
if(NOT staged_programs)
  message(FATAL_ERROR "velmora: no staged program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
