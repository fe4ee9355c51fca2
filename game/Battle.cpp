#include "game/Battle.h"

#include <string>

#include "game/BattleResult.h"
#include "game/SafeType.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";

Integer LookUp(GameState& s, Long attacker, Long defender) {
  s.BattleCode = s.Kekka[SafeType(attacker)][SafeType(defender)];
  return s.BattleCode;
}

// The reports are written from the player's side.
enum class Report { PlayerLost, PlayerWon, BothLost, PlayerAdvances, EnemyAdvances };

Report ReportFor(BattleResult r, bool playersMove) {
  switch (r) {
    case BattleResult::DefenderHolds: return playersMove ? Report::PlayerLost : Report::PlayerWon;
    case BattleResult::AttackerWins: return playersMove ? Report::PlayerWon : Report::PlayerLost;
    case BattleResult::Advance: return playersMove ? Report::PlayerAdvances : Report::EnemyAdvances;
    case BattleResult::BothLost: break;  // both pieces are gone, whatever the code
  }
  return Report::BothLost;
}

// Bytes of the longest start of a UTF-8 text that holds at most `limit`
// code points.
std::size_t FittingBytes(const std::string& text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (count == limit) return i;
    ++count;
  }
  return text.size();
}

// With very long names the log would grow on every move without end: it keeps
// the newest entries that fit, cut after an entry's closing separator, or
// after a line when not even the newest entry fits whole.
void KeepNewestEntries(std::string& log) {
  // A character takes at least one byte: a log of no more bytes fits as it is.
  if (log.size() <= kBattleLogLimit) return;
  const std::size_t fits = FittingBytes(log, kBattleLogLimit);
  if (fits == log.size()) return;
  const std::string entryEnd = std::string(kLogSeparator) + kCrLf;
  for (const std::string& end : {entryEnd, std::string(kCrLf)}) {
    if (fits < end.size()) continue;
    const std::size_t at = log.rfind(end, fits - end.size());
    if (at != std::string::npos) {
      log.resize(at + end.size());
      return;
    }
  }
  log.resize(fits);
}

// A step of the report that fails is left out; the move goes on.
template <typename F>
void Step(F&& f) {
  try {
    f();
  } catch (...) {}
}

}  // namespace

Long TestBattle(GameState& s, Long dx, Long dy, Long sx, Long sy) {
  const Long attacker = s.Ban[sx][sy];
  const Long defender = s.Ban[dx][dy];
  const Long result = CodeAfter(ResultOfCode(LookUp(s, attacker, defender)), attacker, defender);
  s.Ban[sx][sy] = 0;
  return result;
}

Long ResolveBattle(GameState& s, Platform& p, Long dx, Long dy, Long sx, Long sy) {
  const Long defender = s.Ban[dx][dy];
  const Long attacker = s.Ban[sx][sy];
  const BattleResult battle = ResultOfCode(LookUp(s, attacker, defender));
  const Long result = CodeAfter(battle, attacker, defender);

  // The player learns the names of the own pieces only; of the enemy's piece
  // just whether it was an aircraft or a ship.
  const bool playersMove = s.PlayerTurn != 0;
  const Long mine = playersMove ? attacker : defender;
  const Long theirs = playersMove ? defender : attacker;
  const bool theirAircraft = theirs == ComCode(kFighter) || theirs == ComCode(kTorpedoBomber);
  const bool myAircraft = IsAircraft(mine);
  const std::string e = theirAircraft ? "航空機" : "艦船";

  // A code outside the type tables has no name: its detail line is left as
  // it was, and the rest of the report still happens.
  const std::string* name =
      mine >= 0 && mine <= 15 ? &s.KomaName[static_cast<std::size_t>(mine)] : nullptr;
  const auto setLine = [&](const std::string& rest) {
    if (name) s.MsgLine = *name + rest;
  };

  Step([&] {
    switch (ReportFor(battle, playersMove)) {
      case Report::PlayerLost:
        s.MsgHead = VELMORA_TEXT("CoreText", "敵軍勝利");
        s.MsgTail = "で敵軍と戦闘";
        setLine("が敵" + e + "により" + (myAircraft ? "撃墜" : "撃沈") + kCrLf);
        break;
      case Report::PlayerWon:
        s.MsgHead = VELMORA_TEXT("CoreText", "自軍勝利");
        s.MsgTail = "で敵軍と戦闘";
        setLine(std::string("が敵") + (theirAircraft ? "航空機を撃墜" : "艦船を撃沈") + kCrLf);
        break;
      case Report::BothLost:
        s.MsgHead = VELMORA_TEXT("CoreText", "相討ち");
        s.MsgTail = "で敵軍と戦闘";
        setLine(std::string("が敵") + (theirAircraft ? "航空機と相討ち" : "艦船と相討ち") + kCrLf);
        break;
      case Report::PlayerAdvances:
        s.MsgHead.clear();
        s.MsgTail = "へ自軍が進軍";
        setLine("が移動");
        break;
      case Report::EnemyAdvances:
        s.MsgHead.clear();
        s.MsgTail = "へ敵軍が進軍";
        s.MsgLine = theirAircraft ? kEnemyAircraftMoved : kEnemyShipMoved;
        break;
    }
  });
  Step([&] { s.LogSea = "海域(" + std::to_string(dx) + "," + std::to_string(dy) + ")"; });
  Step([&] {
    if (s.BattleBox) p.MsgBox(s.LogSea + s.MsgTail + kCrLf + s.MsgHead);
  });
  // The newest entry stands on top of the log.
  Step([&] {
    s.LogText.insert(0, s.LogSea + s.MsgTail + kCrLf + s.MsgLine + kLogSeparator + kCrLf);
    KeepNewestEntries(s.LogText);
  });

  s.Ban[sx][sy] = 0;
  return result;
}

}  // namespace velmora
