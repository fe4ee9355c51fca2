#pragma once
// A game in which neither side has fought for a long time is offered to the
// player as a draw.
#include <optional>

#include "game/EndOfGame.h"
#include "game/GameState.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

// 100 moves a side without a battle bring the offer, and so does every
// further 100 after the player has declined it.
inline constexpr Long kStallMoves = 200;

// clang-format off
inline constexpr const char* kMsgStallOffer =
    VELMORA_TEXT("CoreText", "どちらの側も100手の間、戦闘がありません。") "\r\n"
    VELMORA_TEXT("CoreText", "引き分けにしますか？");
// clang-format on

// Counts a move of a game that goes on (a battle starts the count afresh)
// and, when the count comes round, asks the player. Yes returns the draw's
// draw; No plays on.
std::optional<EndRule> CountQuietMove(GameState& s, Platform& p, bool battle);

}  // namespace velmora
