#pragma once
// A game record as a file: line-based UTF-8 text with a version line
// (docs/record-format.md). The record of a game still being played also
// carries everything it takes to go on with it exactly.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"

namespace velmora {

inline constexpr const char* kRecordMagic = "velmora-record";
// The version written; every earlier one still reads.
inline constexpr int kRecordVersion = 3;
// A record of a game at the move cap with a full log stays far below this.
inline constexpr std::size_t kMaxRecordBytes = 8u * 1024u * 1024u;

struct SavedGame {
  GameRecord record;
  bool resumable = false;  // the game was still being played: `state` goes on with it
  GameState state;         // with resumable, the fields ResumeGame takes over
  std::string draws;       // the random source as it stood, when the platform told it
};

// The record of the game in `s` (its notes taken down up to now); while the
// game is being played, also its whole state to go on from and `draws`.
std::string WriteSavedGame(const GameState& s, const std::string& draws);

// Reads a record. Anything else is refused with the line and what was
// expected there, in `why`; nothing of it is then used.
bool ReadSavedGame(std::string_view text, SavedGame& out, std::string& why);

// The saved game going on in `s`, a state as start-up leaves it (tables,
// settings, pictures' paths): the game's own fields and the record come
// from the file, the four options too. `saved` must be resumable.
void ResumeGame(const SavedGame& saved, GameState& s);

// Each line of the record as its fields name it ("type T RANGE COUNT NAME"),
// the version line first, in the order they stand: for the format's description.
std::vector<std::string> RecordLineForms();

// True while a game of `s` is being played and has a record to go on with.
bool GameInProgress(const GameState& s);

}  // namespace velmora
