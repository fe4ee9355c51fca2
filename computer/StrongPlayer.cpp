#include "computer/SearchPlayer.h"

namespace velmora {

// 強い reads the whole board: it guards against every transport of the
// player's, and plays out only its most promising moves, which it can tell
// by every threat it sees.
const LevelSettings kStrongLevel = {
    .level = ComputerLevel::Strong,
    .name = "strong",
    .caption = VELMORA_TEXT("LevelMenu", "強い"),
    .tip = VELMORA_TEXT("LevelMenu", "先を読んで指します。あなたの隠れた駒の種類も見ています"),
    .make = [](SearchRun run) -> std::unique_ptr<ComputerPlayer> {
      return std::make_unique<SearchPlayer>(kStrongLevel, run);
    },
    .readsHiddenTypes = true,
    .winPlyDiscount = 1,
    // It runs its transports into what it sees: a row gained weighs little.
    .advanceWeight = 5,
    // Knowing the wall for what it is, it learns from a player who keeps it
    // where to break it.
    .holderShare = 70,
    // It weighs the player's replies to each candidate in a tree: against a
    // wall the flat playouts read waiting as safe.
    .treePlies = 2,
};

}  // namespace velmora
