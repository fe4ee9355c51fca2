# The soak test: a few hundred seeded games against each opponent, with the
# board checked after every think tick and every move.
add_test(NAME velmora-soak
  COMMAND velmora-match --games 300 --opponent all --check --quiet)
set_tests_properties(velmora-soak PROPERTIES TIMEOUT 600 LABELS soak)
