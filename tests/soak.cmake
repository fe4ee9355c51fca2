# The soak test: 300 seeded games against each opponent, with the board
# checked after every think tick and every move. Each opponent's seeds are
# played in three parts of 100, so that no one long case ends the run.
foreach(opponent random capture standard oneply human careful blockade)
  foreach(first 1 101 201)
    add_test(NAME velmora-soak-${opponent}-from-${first}
      COMMAND velmora-match --games 100 --seed ${first} --opponent ${opponent} --check --quiet)
    set_tests_properties(velmora-soak-${opponent}-from-${first} PROPERTIES
      TIMEOUT 600 LABELS soak COST 100)
  endforeach()
endforeach()
