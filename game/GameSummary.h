#pragma once
// A finished game in a few figures, and the tally over many of them.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/EndRules.h"
#include "game/GameState.h"

namespace velmora {

struct GameSummary {
  EndRule rule = EndRule::None;
  bool playerFirst = false;
  Long playerMoves = 0, comMoves = 0;
  std::string dataFile;                           // the data file's name, without its folder
  bool takeBacks = false;                         // moves were taken back during the game
  std::string date;                               // when it ended, as the caller writes dates
  ComputerLevel level = ComputerLevel::Standard;  // the computer's level in that game
  bool operator==(const GameSummary&) const = default;
};

// A game starts (or goes on from a loaded position): its summary starts
// afresh, and the end of the game before is forgotten.
void BeginGameSummary(GameState& s, bool playerFirst);
// The summary of the game that has just ended (or was just resigned).
GameSummary SummaryOf(const GameState& s, std::string date);

struct ResultCounts {
  int played = 0, won = 0, lost = 0, drawn = 0;
  bool operator==(const ResultCounts&) const = default;
};

struct Tally {
  ResultCounts all, first, second;  // every game; moving first; moving second
  std::array<int, kEndRuleCount> byRule{};
  double meanMoves = 0;      // both sides' moves per game
  int longestWinStreak = 0;  // wins in a row, in the order the games were played
  int withTakeBacks = 0;
};

// Which games a tally takes: of one data file or all, of one level or all.
struct GameChoice {
  std::optional<std::string> dataFile;
  std::optional<ComputerLevel> level;
  bool Takes(const GameSummary& g) const {
    return (!dataFile || g.dataFile == *dataFile) && (!level || g.level == *level);
  }
};

// The tally of the games chosen. Games that have not ended do not count; an
// abandoned one counts only in byRule: it is no game played to a result, and
// breaks no run of wins.
Tally TallyOf(std::span<const GameSummary> games, const GameChoice& choice = {});
// The data files of the games, each once, in the order of their first game.
std::vector<std::string> DataFilesOf(std::span<const GameSummary> games);

}  // namespace velmora
