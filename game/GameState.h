#pragma once
// The one shared state of a game of Velmora. Every handler of the game, the
// placement and the computer player reads and writes it through a reference;
// a test builds any position by filling a fresh GameState. Everything that
// decides a game or is shown of it lives here (the options, the markers, the
// battle log, whether the computer's clock should run): a copy is a copy of
// the game, and the window's menus, log box and timers only mirror it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/BattleResult.h"
#include "game/ComputerLevel.h"
#include "game/Deduction.h"
#include "game/EndOfGame.h"
#include "game/Record.h"
#include "game/Rules.h"
#include "game/SearchLimits.h"

namespace velmora {

// Flags are Integers combined with bitwise ~, & and |, so true is exactly -1.
constexpr Integer True = -1;
constexpr Integer False = 0;
constexpr Integer Flag(bool b) { return b ? True : False; }

// The computer player's first phase, which clears its capture table.
constexpr Long kFirstThinkStep = 9;

// Board: x = column, y = row, both 0..12; the sea is 1..11 x 1..11 and the
// border is there so that move generation can look at it and reject it.
using BoardArray = std::array<std::array<Long, 13>, 13>;

// One entry of the computer player's capture table: a computer piece and the
// player pieces it can reach and would beat (slots 1..30; 0 is unused).
struct CaptureRec {
  Long KomaX = 0;
  Long KomaY = 0;
  Long Koma = 0;  // the code that stood on (KomaX, KomaY) when it was listed
  std::array<Long, kMaxFleet + 1> AtkX{};
  std::array<Long, kMaxFleet + 1> AtkY{};
};

struct GameState {
  // --- board and tables from the data file ---
  BoardArray Ban{};      // piece codes: 0 empty, 1..14 player, 17..30 computer
  BoardArray MoveMap{};  // 1 where the selected piece may go
  std::array<std::array<Integer, 16>, 16> Kekka{};  // [attacker type][defender type]
  std::array<Long, 16> KomaMove{};                  // movement range per type
  std::array<std::string, 16> KomaName{};           // display names (UTF-8)
  std::array<Long, 16> KomaCount{};                 // pieces per type and side
  std::string WLTitle;                              // header of the result table
  // The symbol of each result code the data file names.
  std::array<std::string, kMarkedResultCodes> KekkaMark{};

  // --- the stock of pieces still to place ---
  std::array<Integer, kStockListSize> OkiKomaInit{};
  std::array<Integer, kStockListSize> OkiKomaList{};
  Integer OkiKomaLast = 0;

  // --- mode flags (True = -1) ---
  Integer PlaceMode = False;
  Integer PlayerTurn = False;
  Integer ComTurn = False;
  Integer Selected = False;

  // --- cursors and cells ---
  Long CurX = 0, CurY = 0;      // board cursor, or the computer's chosen cell
  Long OkiX = 0, OkiY = 0;      // stock cursor, or the computer's target
  Long SrcX = 0, SrcY = 0;      // selection source; SrcX = 0 means stock slot SrcY
  Long LastX = 0, LastY = 0;    // destination of the last executed move
  std::array<Long, 4> MarkX{};  // markers 1..3 (0 unused)
  std::array<Long, 4> MarkY{};
  std::array<Integer, 4> MarkOn{};  // the game menu's check marks show them

  // The game has just ended: its final position stands on the board behind
  // the end box, until the reset that follows. The window may then show the
  // computer's pieces for what they are; nothing of the game reads it.
  bool GameOver = false;
  // How the last game ended: set when it ends and kept through the reset
  // that follows, so that the window can read it after the result box; the
  // next game's start clears it.
  EndRule EndedBy = EndRule::None;

  // Moves of both sides since the last battle, and the draw offers made on
  // them in this game (game/StallDraw.h); both start at 0 with each game.
  Long QuietMoves = 0;
  Long StallOffers = 0;
  // For the summary of the game at hand: who moved first, and the board
  // moves each side has made since the start.
  bool PlayerFirst = false;
  Long PlayerMoves = 0, ComMoves = 0;

  // The player's own notes: the type (1..14) the player believes the
  // computer piece on each cell to be, 0 for none. A note moves with its
  // piece and goes when the piece is lost.
  std::array<std::array<Integer, 13>, 13> Notes{};

  Integer MovedKoma = 0;
  Integer MoveSumPlayer = 0;
  Integer MoveSumCom = 0;
  Integer BattleCode = 0;

  // --- battle message parts (UTF-8) ---
  std::string LogSea, MsgHead, MsgLine, MsgTail;
  std::string QuoteChar;
  // The battle log that the log box shows, newest entry first; lines end in CR LF.
  std::string LogText;

  // --- the four options of the settings menu, which show as its check marks;
  // not saved, so every start begins with these ---
  bool BattleBox = false;      // every battle is also reported in a message box
  bool LogColumn = true;       // the window shows its right column (log and stock)
  bool ResultTableOn = false;  // the result-table window is up and kept drawn
  bool IslandIgnored = false;  // move generation treats the middle row as open sea

  // --- the stage of play as the window shows it ---
  // The two start commands are offered: from the end of placing or a reset
  // until a game starts (from the menu, a file's position or a record).
  bool StartOffered = false;
  // Placing: the stock box stands under the short log and the island option
  // may change. Once placing ends the stock goes and the log grows over its
  // place, until the reset.
  bool StockShown = true;

  // The player's turns kept for take-backs (game/TakeBack.h), oldest
  // first. A kept turn is never changed and keeps no turns of its
  // own, so a copy of the game shares them and stays a copy.
  std::vector<std::shared_ptr<const GameState>> TakenTurns;

  // --- settings in use since start-up ---
  std::array<std::string, 4> SettingKey{};
  std::string KomaBmpPath, FieldBmpPath, ThinkBmpPath, DataPath;

  Long GameCount = 0;
  Integer RandX = 0, RandY = 0;
  Integer LoopA = 0, LoopB = 0, FillPos = 0;

  // --- the computer player's own state ---
  // The computer's 1 ms clock should tick: set by the turn clock during the
  // computer's turn, cleared once it has moved. The window's timer follows it.
  bool ThinkTimerOn = false;
  Long ThinkStep = 0;
  // Whole cycles of the phases this turn has run without a move.
  Long ThinkCycles = 0;
  Long ThinkX = 0, ThinkY = 0;
  std::array<CaptureRec, kMaxFleet + 1> CaptureList{};  // entries 1..30
  Long CaptureCount = 0;
  Long AtkCount = 0;
  BoardArray MoveMapSave{};

  // Nonzero while ExecuteMove (or one of its message boxes) is at work:
  // timer ticks that arrive then must not run game code.
  int MoveInProgress = 0;

  // What the player can tell of each enemy piece (game/Deduction.h): kept
  // beside the game, never read by its rules or by the computer player.
  mutable Deduction Deduce;
  // What the computer can tell of the player's pieces the same way, on the
  // board turned upside down (game/Deduction.h): read by the fair level
  // alone, which never looks at the player's types themselves.
  mutable Deduction ComDeduce;
  // The moves seen since the deductions were last read (CatchUpDeductions):
  // a standard game that nobody watches never spends time on them.
  mutable std::vector<SeenMoves> DeductionsPending;

  // --- the computer's level ---
  // The one chosen in the window, and the one of the game in play: a choice
  // takes effect when the board is next set anew (RestartComputerTurn).
  ComputerLevel LevelChosen = ComputerLevel::Standard;
  ComputerLevel Level = ComputerLevel::Standard;
  // The searching levels: a fixed count of playouts a move (0: the time
  // budget decides), the budget in milliseconds, and their own random
  // source, apart from the platform's so that the standard level's draws
  // stay as they are.
  int SearchPlayouts = 0;
  int SearchBudgetMs = kDefaultBudgetMs;
  std::uint64_t SearchDraws = 0x5eed5eed5eed5eedULL;
  // The share of its time a search has spent, 0..100 in steps of ten: the
  // banner shows it while the computer thinks.
  int ThinkProgress = 0;

  // The record of the game being played, or of the last one (game/Record.h).
  GameRecord Record;
};

// Cell predicates; x and y must lie in 0..12 for the first two.
inline Integer IsComKoma(const GameState& s, Long x, Long y) {
  return Flag(SideOf(s.Ban[x][y]) != 0);
}
inline Integer IsPlayerKoma(const GameState& s, Long x, Long y) {
  return Flag(s.Ban[x][y] > 0 && s.Ban[x][y] < kComCodeOffset);
}
inline Integer InBan(Long x, Long y) { return Flag(x > 0 && y > 0 && x < 12 && y < 12); }

// The board has been replaced or set anew (a file loaded, a reset, the end
// of placement, a game start): the computer's next turn begins at its first
// phase and reads the board afresh, never a capture table of the board before.
// The level chosen meanwhile applies from here.
inline void RestartComputerTurn(GameState& s) {
  s.ThinkStep = kFirstThinkStep;
  s.ThinkCycles = 0;
  s.Level = s.LevelChosen;
}

}  // namespace velmora
