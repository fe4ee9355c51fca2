/*
 * Turns an ended game's state into a small summary and adds summaries up into a tally.
 * BeginGameSummary clears the end and the move counts that SummaryOf later copies, so a summary
 * must be taken before the next start. TallyOf depends on the order of its games, since runs of
 * wins are counted along it.
 */
#include "game/GameSummary.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace velmora {
namespace {

void Count(ResultCounts& c, Outcome o) {
  ++c.played;
  if (o == Outcome::Won) ++c.won;
  if (o == Outcome::Lost) ++c.lost;
  if (o == Outcome::Drawn) ++c.drawn;
}

}  // namespace

void BeginGameSummary(GameState& s, bool playerFirst) {
  s.EndedBy = EndRule::None;
  s.PlayerFirst = playerFirst;
  s.PlayerMoves = s.ComMoves = 0;
}

GameSummary SummaryOf(const GameState& s, std::string date) {
  GameSummary g;
  g.rule = s.EndedBy;
  g.playerFirst = s.PlayerFirst;
  g.playerMoves = s.PlayerMoves;
  g.comMoves = s.ComMoves;
  g.takeBacks = s.Record.takeBacks > 0;
  // By name alone: the build's copy and the installed one are the same file.
  g.dataFile = std::filesystem::path(s.DataPath).filename().string();
  g.date = std::move(date);
  // Taken from the record because RestartComputerTurn may already have overwritten s.Level with
  // the level chosen for the next game.
  g.level = s.Record.level;
  return g;
}

Tally TallyOf(std::span<const GameSummary> games, const GameChoice& choice) {
  Tally t;
  double moves = 0;
  int streak = 0;
  for (const GameSummary& g : games) {
    const Outcome o = OutcomeOf(g.rule);
    if (o == Outcome::None || !choice.Takes(g)) continue;
    // The index stays in range because an unknown rule reads as Outcome::None and was skipped
    // above.
    ++t.byRule[static_cast<std::size_t>(g.rule)];
    if (o == Outcome::Abandoned) continue;
    Count(t.all, o);
    Count(g.playerFirst ? t.first : t.second, o);
    moves += static_cast<double>(g.playerMoves + g.comMoves);
    if (g.takeBacks) ++t.withTakeBacks;
    // A draw or a loss ends a run of wins.
    streak = o == Outcome::Won ? streak + 1 : 0;
    if (streak > t.longestWinStreak) t.longestWinStreak = streak;
  }
  // With no game counted the mean stays 0 instead of dividing by zero.
  if (t.all.played > 0) t.meanMoves = moves / t.all.played;
  return t;
}

std::vector<std::string> DataFilesOf(std::span<const GameSummary> games) {
  std::vector<std::string> files;
  for (const GameSummary& g : games)
    if (std::find(files.begin(), files.end(), g.dataFile) == files.end())
      files.push_back(g.dataFile);
  return files;
}

}  // namespace velmora
