# The soak test: 300 seeded games against each opponent, with the board
# checked after every think tick and every move. Each opponent's seeds are
# played in parts, so that no one long case ends the run: three of 100, and
# ten of 30 against the careful player, which weighs every move it has.
foreach(opponent random capture standard oneply human careful blockade)
  if(opponent STREQUAL "careful")
    set(part 30)
  else()
    set(part 100)
  endif()
  foreach(first RANGE 1 300 ${part})
    add_test(NAME velmora-soak-${opponent}-from-${first}
      COMMAND velmora-match --games ${part} --seed ${first} --opponent ${opponent} --check --quiet)
    set_tests_properties(velmora-soak-${opponent}-from-${first} PROPERTIES
      TIMEOUT 600 LABELS soak COST 100)
  endforeach()
endforeach()
