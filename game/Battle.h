#pragma once
// Battles: the result table decides what stays on the destination.
#include <cstddef>

#include "game/GameState.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"

namespace velmora {

// The battle log keeps its newest entries up to this many characters
// (Unicode code points); the oldest entries fall off the bottom whole.
constexpr std::size_t kBattleLogLimit = 65536;

// What closes every entry of the log. A battle's entry puts it on a line of
// its own; an advance's line, which has no break, runs into it.
inline constexpr const char* kLogSeparator = "+--------------------+";

// The lines of a report as the window translates them, each what its parts
// join into: the sea (LogSea) and MsgTail; the player's piece's name and the
// rest of MsgLine; an enemy's advance.
inline constexpr const char* kSeaLines[] = {
    VELMORA_TEXT("CoreText", "海域(%1,%2)で敵軍と戦闘"),
    VELMORA_TEXT("CoreText", "海域(%1,%2)へ自軍が進軍"),
    VELMORA_TEXT("CoreText", "海域(%1,%2)へ敵軍が進軍"),
};
inline constexpr const char* kPieceLines[] = {
    VELMORA_TEXT("CoreText", "%1が敵艦船により撃沈"),
    VELMORA_TEXT("CoreText", "%1が敵艦船により撃墜"),
    VELMORA_TEXT("CoreText", "%1が敵航空機により撃沈"),
    VELMORA_TEXT("CoreText", "%1が敵航空機により撃墜"),
    VELMORA_TEXT("CoreText", "%1が敵艦船を撃沈"),
    VELMORA_TEXT("CoreText", "%1が敵航空機を撃墜"),
    VELMORA_TEXT("CoreText", "%1が敵艦船と相討ち"),
    VELMORA_TEXT("CoreText", "%1が敵航空機と相討ち"),
    VELMORA_TEXT("CoreText", "%1が移動"),
};
inline constexpr const char* kEnemyShipMoved = VELMORA_TEXT("CoreText", "敵艦船が移動");
inline constexpr const char* kEnemyAircraftMoved = VELMORA_TEXT("CoreText", "敵航空機が移動");

// Silent trial: returns the code that would stand on (dx, dy); empties (sx, sy).
Long TestBattle(GameState& s, Long dx, Long dy, Long sx, Long sy);
// An executed battle: reports it (a message box with the BattleBox option,
// the newest entry on top of LogText) and returns the code to put on
// (dx, dy); empties (sx, sy).
Long ResolveBattle(GameState& s, Platform& p, Long dx, Long dy, Long sx, Long sy);

}  // namespace velmora
