/*
 * Turns a game state into one computer move: a root built from the state and level yields
 * candidates, a tree search or flat playouts pick one, and its cells become columns and rows.
 * Choosing only reads the state; drawing a seed changes it.
 */
#include "computer/Search.h"

#include "computer/SearchCandidates.h"
#include "computer/SearchRoot.h"
#include "computer/SearchRunner.h"
#include "computer/SearchTree.h"

namespace velmora {

std::uint64_t NextSearchSeed(GameState& s) {
  playout::Rng r(s.SearchDraws);
  // The output is stored as the next call's starting state, so equal states yield the same run of
  // seeds.
  s.SearchDraws = r.Next();
  return s.SearchDraws;
}

SearchChoice ChooseSearchMove(const GameState& s, ComputerLevel level, std::uint64_t seed,
                              const SearchSettings& settings) {
  return ChooseSearchMove(s, LevelSettingsOf(level), seed, settings);
}

SearchChoice ChooseSearchMove(const GameState& s, const LevelSettings& level, std::uint64_t seed,
                              const SearchSettings& settings) {
  SearchChoice choice;
  const search::Root root = search::MakeRoot(s, level);
  const search::Candidates candidates = search::CandidatesOf(root, s, settings.candidates);
  if (candidates.moves.empty()) return choice;
  const std::vector<playout::Move>& moves = candidates.moves;
  // Stays 0 for a landing, which is not counted as scored.
  if (!candidates.landing) choice.candidates = static_cast<int>(moves.size());
  std::size_t best = 0;
  // A lone candidate is played unsearched, leaving index 0 and zero playouts.
  if (moves.size() > 1) {
    const search::Outcome run = root.level->treePlies > 0
                                    ? search::RunTree(root, moves, seed, settings)
                                    : search::RunPlayouts(root, moves, seed, settings);
    best = static_cast<std::size_t>(run.best);
    choice.playouts = run.playouts;
  }
  choice.found = true;
  choice.sx = playout::ColumnOf(moves[best].from);
  choice.sy = playout::RowOf(moves[best].from);
  choice.dx = playout::ColumnOf(moves[best].to);
  choice.dy = playout::RowOf(moves[best].to);
  return choice;
}

}  // namespace velmora
