#pragma once
// Every way a game is set going: a start from the game menu, a position
// loaded from a placement file, a saved game resumed and a record played
// again. Each begins as its row says, and all of them through one function.
#include <cstdint>

#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

struct SavedGame;

enum class BeginFrom : std::uint8_t {
  Menu,      // 先手 or 後手: the computer's fleet is drawn onto rows 2..5
  Position,  // a placement file with computer pieces: the side to move as it was
  Resume,    // a saved game in play goes on where it stood
  Replay,    // a record's start, to be played again move by move
};

struct GameBeginning {
  BeginFrom from = BeginFrom::Menu;
  bool playerFirst = true;             // Menu
  const SavedGame* saved = nullptr;    // Resume: a resumable one
  const GameRecord* record = nullptr;  // Replay
};

// Sets the game going on `s` (its board as the menu or the file left it; for
// a resume or a replay, a state as start-up leaves it). A game begun is in
// play, with no start offered and no stock. A new game begins its
// record, its end rules and its summary; a resume goes on with its own. Every
// game but a replay (whose end is its record's) ends at once, as a move that
// ends it does, when its side to move cannot move: false then.
bool BeginGame(GameState& s, Platform& p, const GameBeginning& how);

}  // namespace velmora
