#pragma once
// What sets one of the computer's levels apart, in one row: its name, how
// it plays (the step machine, or a search), what the search may read of the
// player's pieces, how its playouts play the player, how it scores them and
// whether it grows a tree over the player's replies.
// Each level's row lives in the level's own file (StepMachinePlayer,
// StrongPlayer, FairPlayer); the search reads the row, never the level.
#include <memory>
#include <span>

#include "game/GameState.h"
#include "platform/files/CoreText.h"

namespace velmora {

class ComputerPlayer;

// How a searching level runs its search: within the tick (without a
// window), or on a worker thread polled on the ticks (the window's, so that
// the clock, the menus and resigning stay quick).
enum class SearchRun { InTick, OnWorker };

struct LevelSettings {
  ComputerLevel level = ComputerLevel::Standard;
  const char* name = "";  // the match runner's, the settings' and the statistics' word for it
  // The level menu's item and its status tip (translated in "LevelMenu"),
  // which tells whether the level looks under the player's tiles.
  const char* caption = "";
  const char* tip = "";
  // The player of this level.
  std::unique_ptr<ComputerPlayer> (*make)(SearchRun run) = nullptr;

  // The rest is read by the search alone.
  // The player's types on the board; without them only what the computer
  // has seen (ComDeduce), dealt anew in every playout.
  bool readsHiddenTypes = false;
  // What a playout's win loses for each ply it takes.
  int winPlyDiscount = 1;
  // A row nearer the landing for every transport, in the judged position.
  int advanceWeight = 0;
  // The most of its playouts, in hundredths, that play the player as one
  // who holds the channels and waits (computer/PlayoutRun.cpp); none plays
  // the player so.
  int holderShare = 0;
  // Plies of both sides' replies the search grows a tree over
  // (computer/SearchTree.h); 0: flat playouts over the candidates.
  int treePlies = 0;
};

// Each level's row, in its own file.
extern const LevelSettings kStandardLevel;
extern const LevelSettings kStrongLevel;
extern const LevelSettings kFairLevel;

// Every level's row, in the order of ComputerLevel.
std::span<const LevelSettings* const> AllLevels();
// The row of the level; the standard one's for a value of no level.
const LevelSettings& LevelSettingsOf(ComputerLevel level);

}  // namespace velmora
