#pragma once
// A recorded game played again by the game's own rules: from its starting
// position, each recorded move goes through ExecuteMove, so that the board,
// the log and the end come out as they did when it was played.
#include <string>
#include <vector>

#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/HeadlessPlatform.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

// The position the recorded game started from, on `base` (a state as
// start-up leaves it) with the record's tables, board, options and log.
GameState ReplayStart(const GameRecord& r, const GameState& base);

// Plays one recorded move, its notes first. False, with `why`, when the
// record does not fit the position: its piece is not on its source, the
// destination is out of its reach, or the battle came out otherwise.
bool ReplayMove(GameState& s, Platform& p, const RecordedMove& m, MoveReport& report,
                std::string& why);

// The only question a move asks is the draw offer after a long stall: the
// player said Yes only where the record ends in that draw, on its last move.
Answer DrawAnswerAt(const GameRecord& r, std::size_t move);

// What a replay shows at each step: the position and the notes, and the
// log entry the step's move wrote (frame 0 is the start, before any move).
struct ReplayFrame {
  BoardArray ban{};
  std::array<std::array<Integer, 13>, 13> notes{};
  std::string entry;
};

// Every frame of the game. A record that does not fit gives the frames up
// to where it breaks, and `why`: the move's number and why it does not fit.
inline constexpr const char* kMoveNumberedText = VELMORA_TEXT("CoreText", "%1手目: %2");
std::vector<ReplayFrame> ReplayFrames(const GameRecord& r, const GameState& base,
                                      HeadlessPlatform& p, std::string& why);

// The entry a move put on top of the log: what `after` has before the part
// it keeps of `before` (the oldest entries may have been dropped).
std::string NewLogEntry(const std::string& before, const std::string& after);

}  // namespace velmora
