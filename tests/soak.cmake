# The soak test: a few hundred seeded games against both opponents, with the
# board checked after every think tick and every move.
add_test(NAME velmora-soak
  COMMAND velmora-match --games 300 --opponent both --check --quiet)
set_tests_properties(velmora-soak PROPERTIES TIMEOUT 600 LABELS soak)
