#pragma once
// The turn clock, the board's mouse and the game menu.
#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/MenuTable.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

inline constexpr const char* kMsgResign = VELMORA_TEXT("CoreText", "本当に投了しますか？");
// A start that would not give the computer a whole fleet of at most 30 pieces
// on free cells of rows 2..5 is refused before anything changes. A box of
// several lines is translated line by line.
// clang-format off
inline constexpr const char* kMsgCannotStart =
    VELMORA_TEXT("CoreText", "敵軍のこまを配置できないため、ゲームを開始できません。") "\r\n"
    VELMORA_TEXT("CoreText", "(2～5行目の空きが足りないか、敵軍のこまが30を超えます)") "\r\n"
    VELMORA_TEXT("CoreText", "こま配置モードへ戻ってからやり直してください。");

// A start with none of the player's pieces on the board is refused likewise.
inline constexpr const char* kMsgPlaceFirst =
    VELMORA_TEXT("CoreText", "自軍のこまが盤上にないため、ゲームを開始できません。") "\r\n"
    VELMORA_TEXT("CoreText", "先にこまを配置してください。");
// clang-format on

// Executes the selected move (ExecuteMove) and what follows from it: the last
// stock piece placed ends the placement, and a game over, once its box has
// been shown, resets to a new placement. The board click and the computer
// play their moves through here.
MoveReport PlayMove(GameState& s, Platform& p);

// The board has just been set for a game to begin or go on from (a start
// from the menu, a position loaded from a file, a game resumed): a side to
// move that has nothing that moves, or nothing that can move anywhere, has
// lost there. Ends the game as a move that ends it does (its box over the
// position, the record's end, the reset); true when it did.
bool EndIfSideToMoveCannotMove(GameState& s, Platform& p);

void tmrMain_Timer(GameState& s, Platform& p);
void BanFR_MouseMove(GameState& s, Platform& p, int button, int shift, int x, int y);
void BanFR_MouseDown(GameState& s, Platform& p, int button, int shift, int x, int y);
void MenuConn_Click(GameState& s, Platform& p, int index);

}  // namespace velmora
