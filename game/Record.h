#pragma once
// The record of a game, kept as it is played: where it started, every move
// with what stood on its two cells and how its battle went, the player's
// notes, and how it ended. It lives in GameState, so a copy of the game
// carries its record; game/RecordFile writes and reads it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/BattleResult.h"
#include "game/ComputerLevel.h"
#include "game/EndRule.h"
#include "game/Rules.h"
#include "platform/files/CoreText.h"

namespace velmora {

struct GameState;
class Platform;

// The player set (or cleared, type 0) the note of the enemy piece on a cell.
struct NoteChange {
  Long x = 0, y = 0;
  Integer type = 0;
  bool operator==(const NoteChange&) const = default;
};

struct RecordedMove {
  bool com = false;  // the computer's move
  Long sx = 0, sy = 0, dx = 0, dy = 0;
  Long mover = 0, target = 0;     // the codes on the source and the destination before
  Integer battle = 0;             // the result code of its battle
  Long result = 0;                // the code on the destination afterwards
  Long phase = -1;                // the computer's: the step of its machine that chose it
  std::vector<NoteChange> notes;  // the notes the player set before this move
  bool operator==(const RecordedMove&) const = default;
};

// How a recorded move's battle went for the player's piece, whichever side
// moved; none for a move into open sea or in without a fight. The flash and
// the sound of a move both read it.
std::optional<AttackEnd> PlayersBattleOf(const RecordedMove& move);

using RecordBoard = std::array<std::array<Long, 13>, 13>;

struct GameRecord {
  bool begun = false;  // a game has been recorded since start-up

  // --- the tables it was played with ---
  std::string dataName;                 // the data file's name, without its folder
  std::uint32_t dataDigest = 0;         // DataDigest of the data file's bytes
  std::array<std::string, 16> names{};  // types 1..14
  std::array<Long, 16> range{};
  std::array<Long, 16> count{};
  std::array<std::array<Integer, 16>, 16> kekka{};

  // --- how it started ---
  RecordBoard start{};  // both fleets on their starting cells
  bool playerFirst = true;
  bool battleBox = false, logColumn = true, resultTable = false, islandIgnored = false;
  bool fleetWhole = true;  // the enemy fleet is the data file's whole fleet
  std::string startLog;    // the battle log as the game began

  std::vector<RecordedMove> moves;
  std::vector<NoteChange> lateNotes;  // set after the last move

  // --- how it ended ---
  EndRule end = EndRule::None;
  std::string endText, endTitle;
  int takeBacks = 0;
  // The computer's level of the game, taken as it ends: by the time the
  // game is counted, a level chosen meanwhile may already hold for the next.
  ComputerLevel level = ComputerLevel::Standard;

  // Not written: the board after the last recorded move and the notes as
  // the record last saw them, to tell a move of this game from the first of
  // another and to find the notes set in between.
  RecordBoard boardNow{};
  std::array<std::array<Integer, 13>, 13> notesSeen{};
  // Counts the records begun on this state, so that the window keeps each
  // game once: two games that end at their first move may look the same.
  Long serial = 0;

  bool Ended() const { return end != EndRule::None; }
  bool operator==(const GameRecord&) const = default;
};

// FNV-1a over a file's bytes: enough to tell two data files apart.
std::uint32_t DataDigest(const std::vector<std::uint8_t>& bytes);

// Why a record's tables are not those of the data file in `s`: the fleet's
// counts, the ranges or the result table differ. Empty when they agree; the
// names may differ, as the shipped Japanese and English files do.
inline constexpr const char* kFleetDiffers = VELMORA_TEXT("CoreText", "こまの個数が違います。");
inline constexpr const char* kRangesDiffer = VELMORA_TEXT("CoreText", "こまの移動力が違います。");
inline constexpr const char* kResultsDiffer = VELMORA_TEXT("CoreText", "勝敗表が違います。");
std::string TablesDiffer(const GameRecord& r, const GameState& s);

// Takes a record's tables into `s` to replay or go on with its game. The
// names stay those of the data file in use when the tables agree, so that
// a game played in one language reads in the other.
void TakeTables(const GameRecord& r, GameState& s);

// Begins the record of the game that starts on the board as it stands.
void BeginRecord(GameState& s, Platform& p);

// Takes down a board move of a game around its execution: Before just
// before it (a new game's first move begins a new record), After once it
// has been played.
struct MoveWitness {
  bool inGame = false;
  RecordedMove move;
};
MoveWitness BeforeMove(GameState& s, Platform& p);
void AfterMove(GameState& s, const MoveWitness& w, bool executed);
// The game has ended (EndGame): the record keeps how, with the texts of its
// box, after its last move.
void RecordEnd(GameState& s);
// The notes the player set since the last move go into the record.
void TakeDownNotes(GameState& s);

}  // namespace velmora
