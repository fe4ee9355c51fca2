/*
 * Counts the moves since the last battle and turns the player's Yes at each multiple of
 * kStallMoves into a draw.
 */
#include "game/StallDraw.h"

namespace velmora {

std::optional<EndRule> CountQuietMove(GameState& s, Platform& p, bool battle) {
  s.QuietMoves = battle ? 0 : s.QuietMoves + 1;
  // Zero is a multiple too: without the first test every battle would bring the offer.
  if (s.QuietMoves == 0 || s.QuietMoves % kStallMoves != 0) return std::nullopt;
  ++s.StallOffers;
  if (p.MsgBox(kMsgStallOffer, Buttons::YesNo) != Answer::Yes) return std::nullopt;
  return EndRule::StallDraw;
}

}  // namespace velmora
