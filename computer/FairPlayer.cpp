#include "computer/SearchPlayer.h"

namespace velmora {

// 公平 never reads a type of the player's pieces: it knows of them what the
// computer has seen (PlayerCandidates), takes only moves that are legal
// whatever they are, and deals them types that agree with what it knows in
// every playout; it guards against the transports its deductions have
// pinned.
const LevelSettings kFairLevel = {
    .level = ComputerLevel::Fair,
    .name = "fair",
    .caption = VELMORA_TEXT("LevelMenu", "公平"),
    .tip = VELMORA_TEXT(
        "LevelMenu",
        "先を読んで指します。あなたの駒の種類は決して見ず、見えた動きと戦いから推理します"),
    .make = [](SearchRun run) -> std::unique_ptr<ComputerPlayer> {
      return std::make_unique<SearchPlayer>(kFairLevel, run);
    },
    .readsHiddenTypes = false,
    // Its playouts know the types they dealt: a win they see far off is
    // mostly their own invention, and one counted near a near one keeps a
    // position "won" that is never played out.
    .winPlyDiscount = 10,
    // It must press its transports on to get anywhere against pieces it
    // cannot tell apart.
    .advanceWeight = 15,
    // With its most promising moves played out, a wall read as one the
    // player will leave keeps it waiting: some of its playouts play the
    // player as one who holds the channels, fewer than 強い's.
    .holderShare = 30,
};

}  // namespace velmora
