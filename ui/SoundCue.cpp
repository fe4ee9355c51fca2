#include "ui/SoundCue.h"

#include "game/Record.h"

namespace velmora {

Sound SoundOfMove(const RecordedMove& move) {
  const std::optional<AttackEnd> end = PlayersBattleOf(move);
  if (!end) return Sound::Move;
  switch (*end) {
    case AttackEnd::Win: return Sound::Won;
    case AttackEnd::Lose: return Sound::Lost;
    case AttackEnd::Both: break;
  }
  return Sound::BothLost;
}

std::optional<Sound> SoundOfEnd(EndRule end) {
  switch (end) {
    case EndRule::None:
    case EndRule::Abandoned: return std::nullopt;
    case EndRule::PlayerLanded:
    case EndRule::ComLanded: return Sound::Landing;
    default: return Sound::GameEnd;
  }
}

std::optional<Sound> SoundCue::Follow(const GameState& s) {
  const GameRecord& r = s.Record;
  const bool primed = primed_;
  // One move more on the same record, or the first move of a new one.
  const bool moved = r.serial == serial_ ? r.moves.size() == moves_ + 1 : r.moves.size() == 1;
  const bool ended = s.EndedBy != end_;
  primed_ = true;
  serial_ = r.serial;
  moves_ = r.moves.size();
  end_ = s.EndedBy;
  if (!primed) return std::nullopt;
  if (ended)
    if (std::optional<Sound> sound = SoundOfEnd(s.EndedBy)) return sound;
  // The move that ends a game is taken down after its end box has opened,
  // when the end has been heard already.
  if (moved && !r.Ended()) return SoundOfMove(r.moves.back());
  return std::nullopt;
}

}  // namespace velmora
