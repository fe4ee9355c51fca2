#include "game/ResumeState.h"

#include <cstdint>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "game/BattleResult.h"
#include "game/CheckBoard.h"
#include "game/Draws.h"
#include "game/EndOfGame.h"
#include "game/HeadlessPlatform.h"
#include "game/MoveGen.h"
#include "game/RecordTexts.h"
#include "game/SearchLimits.h"
#include "game/ThinkSteps.h"

namespace velmora::record {
namespace {

// When a line joined the state. Records of version 1 were written in three
// shapes: the first with the game count, then with the stall and summary
// counters instead, then with the levels and the computer's deductions.
// Version 2 has every line of the last shape and nothing else.
enum class Age : std::uint8_t {
  Always,
  Added,  // missing in the early records of version 1: a game of then had its default
  Gone,   // only in the first records of version 1: read and not kept
};

// What a game of the early records held where a later line is missing.
Long PlayerMovesOf(const GameRecord& r) {
  Long n = 0;
  for (const RecordedMove& m : r.moves) n += m.com ? 0 : 1;
  return n;
}
Long ComMovesOf(const GameRecord& r) {
  return static_cast<Long>(r.moves.size()) - PlayerMovesOf(r);
}
Long PlayerFirstOf(const GameRecord& r) { return r.playerFirst ? 1 : 0; }

struct ScalarField {
  const char* name;
  Long GameState::*asLong = nullptr;
  Integer GameState::*asInteger = nullptr;
  bool GameState::*asBool = nullptr;
  Long lo = 0, hi = 0;  // what a game in play ever holds there
  Age age = Age::Always;
  Long (*fallback)(const GameRecord&) = nullptr;  // for Added: else the default
};

constexpr Long kCellHi = 12;
constexpr Long kCountHi = 64;
constexpr Long kCounterHi = 1 << 30;

const ScalarField kScalars[] = {
    // Written only while a game is being played.
    {"placemode", nullptr, &GameState::PlaceMode, nullptr, 0, 0},
    {"playerturn", nullptr, &GameState::PlayerTurn, nullptr, -1, 0},
    {"comturn", nullptr, &GameState::ComTurn, nullptr, -1, 0},
    {"selected", nullptr, &GameState::Selected, nullptr, -1, 0},
    {"curx", &GameState::CurX, nullptr, nullptr, 0, kCellHi},
    {"cury", &GameState::CurY, nullptr, nullptr, 0, kCellHi},
    {"okix", &GameState::OkiX, nullptr, nullptr, 0, kCellHi},
    {"okiy", &GameState::OkiY, nullptr, nullptr, 0, kCellHi},
    {"srcx", &GameState::SrcX, nullptr, nullptr, 0, kCellHi},
    // A stock slot while SrcX is 0, a row otherwise (SoundSelection).
    {"srcy", &GameState::SrcY, nullptr, nullptr, 0, kStockLastSlot},
    {"lastx", &GameState::LastX, nullptr, nullptr, 0, kCellHi},
    {"lasty", &GameState::LastY, nullptr, nullptr, 0, kCellHi},
    {"movedkoma", nullptr, &GameState::MovedKoma, nullptr, 0, 31},
    {"movesumplayer", nullptr, &GameState::MoveSumPlayer, nullptr, 0, 32767},
    {"movesumcom", nullptr, &GameState::MoveSumCom, nullptr, 0, 32767},
    {"battlecode", nullptr, &GameState::BattleCode, nullptr, 0, kLastResultCode},
    {"okikomalast", nullptr, &GameState::OkiKomaLast, nullptr, 0, kStockLastSlot},
    {"gamecount", nullptr, nullptr, nullptr, 0, 2147483647, Age::Gone},
    {"randx", nullptr, &GameState::RandX, nullptr, -kCountHi, kCountHi},
    {"randy", nullptr, &GameState::RandY, nullptr, -kCountHi, kCountHi},
    {"loopa", nullptr, &GameState::LoopA, nullptr, -kCountHi, kCountHi},
    {"loopb", nullptr, &GameState::LoopB, nullptr, -kCountHi, kCountHi},
    {"fillpos", nullptr, &GameState::FillPos, nullptr, -kCountHi, kCountHi},
    {"thinktimeron", nullptr, nullptr, &GameState::ThinkTimerOn, 0, 1},
    // One of the level's steps (StepFits).
    {"thinkstep", &GameState::ThinkStep, nullptr, nullptr, 0, 9},
    {"thinkx", &GameState::ThinkX, nullptr, nullptr, 0, kCellHi},
    {"thinky", &GameState::ThinkY, nullptr, nullptr, 0, kCellHi},
    {"capturecount", &GameState::CaptureCount, nullptr, nullptr, 0, kMaxFleet},
    {"atkcount", &GameState::AtkCount, nullptr, nullptr, 0, kMaxFleet},
    {"quietmoves", &GameState::QuietMoves, nullptr, nullptr, 0, kCounterHi, Age::Added},
    {"stalloffers", &GameState::StallOffers, nullptr, nullptr, 0, kCounterHi, Age::Added},
    {"playerfirst", nullptr, nullptr, &GameState::PlayerFirst, 0, 1, Age::Added, PlayerFirstOf},
    {"playermoves", &GameState::PlayerMoves, nullptr, nullptr, 0, kCounterHi, Age::Added,
     PlayerMovesOf},
    {"commoves", &GameState::ComMoves, nullptr, nullptr, 0, kCounterHi, Age::Added, ComMovesOf},
    {"battlebox", nullptr, nullptr, &GameState::BattleBox, 0, 1},
    {"logcolumn", nullptr, nullptr, &GameState::LogColumn, 0, 1},
    {"resulttable", nullptr, nullptr, &GameState::ResultTableOn, 0, 1},
    {"island", nullptr, nullptr, &GameState::IslandIgnored, 0, 1},
};

Long Get(const GameState& s, const ScalarField& f) {
  if (f.asLong) return s.*f.asLong;
  if (f.asInteger) return s.*f.asInteger;
  return f.asBool && (s.*f.asBool) ? 1 : 0;
}
void Set(GameState& s, const ScalarField& f, Long v) {
  if (f.asLong) s.*f.asLong = v;
  else if (f.asInteger) s.*f.asInteger = static_cast<Integer>(v);
  else if (f.asBool) s.*f.asBool = v != 0;
}

// The types a deduction can leave possible: bits 1..14.
constexpr Long kTypesMask = ((1 << (kLastType + 1)) - 1) & ~1;

// The 13 x 13 grids, read and written row by row (y outer, x inner).
struct GridField {
  const char* name;
  Long lo, hi;
  Long (*get)(const GameState&, Long x, Long y);
  void (*set)(GameState&, Long x, Long y, Long v);
  Age age = Age::Always;
  bool typeMask = false;  // a bit for each type 1..14 that may still stand there
};

const GridField kGrids[] = {
    {"ban", 0, 31, [](const GameState& s, Long x, Long y) { return s.Ban[x][y]; },
     [](GameState& s, Long x, Long y, Long v) { s.Ban[x][y] = v; }},
    {"movemap", 0, 1, [](const GameState& s, Long x, Long y) { return s.MoveMap[x][y]; },
     [](GameState& s, Long x, Long y, Long v) { s.MoveMap[x][y] = v; }},
    {"movemapsave", 0, 1, [](const GameState& s, Long x, Long y) { return s.MoveMapSave[x][y]; },
     [](GameState& s, Long x, Long y, Long v) { s.MoveMapSave[x][y] = v; }},
    {"notes", 0, kLastType,
     [](const GameState& s, Long x, Long y) { return static_cast<Long>(s.Notes[x][y]); },
     [](GameState& s, Long x, Long y, Long v) { s.Notes[x][y] = static_cast<Integer>(v); }},
    {"deduce", 0, kTypesMask,
     [](const GameState& s, Long x, Long y) { return static_cast<Long>(s.Deduce.onCell[x][y]); },
     [](GameState& s, Long x, Long y, Long v) { s.Deduce.onCell[x][y] = static_cast<TypeMask>(v); },
     Age::Always, true},
    {"comdeduce", 0, kTypesMask,
     [](const GameState& s, Long x, Long y) { return static_cast<Long>(s.ComDeduce.onCell[x][y]); },
     [](GameState& s, Long x, Long y, Long v) {
       s.ComDeduce.onCell[x][y] = static_cast<TypeMask>(v);
     },
     Age::Added, true},
};

// The searching levels' random source, in four 16-bit quarters.
Long DrawsQuarter(const GameState& s, std::size_t i) {
  return static_cast<Long>((s.SearchDraws >> (16 * i)) & 0xffffU);
}
void SetDrawsQuarter(GameState& s, std::size_t i, Long v) {
  const std::uint64_t mask = std::uint64_t{0xffffU} << (16 * i);
  s.SearchDraws = (s.SearchDraws & ~mask) | (static_cast<std::uint64_t>(v) << (16 * i));
}

// Lists of numbers: the stock, the markers and what the player knows lost.
struct ListField {
  const char* name;
  std::size_t size;
  Long lo, hi;
  Long (*get)(const GameState&, std::size_t i);
  void (*set)(GameState&, std::size_t i, Long v);
  Age age = Age::Always;
  bool typeMask = false;
};

const ListField kLists[] = {
    {"stock", kStockListSize, 0, kLastType,
     [](const GameState& s, std::size_t i) { return static_cast<Long>(s.OkiKomaList[i]); },
     [](GameState& s, std::size_t i, Long v) { s.OkiKomaList[i] = static_cast<Integer>(v); }},
    {"markx", 4, 0, kCellHi, [](const GameState& s, std::size_t i) { return s.MarkX[i]; },
     [](GameState& s, std::size_t i, Long v) { s.MarkX[i] = v; }},
    {"marky", 4, 0, kCellHi, [](const GameState& s, std::size_t i) { return s.MarkY[i]; },
     [](GameState& s, std::size_t i, Long v) { s.MarkY[i] = v; }},
    {"markon", 4, -1, 0,
     [](const GameState& s, std::size_t i) { return static_cast<Long>(s.MarkOn[i]); },
     [](GameState& s, std::size_t i, Long v) { s.MarkOn[i] = static_cast<Integer>(v); }},
    {"lost", kMaxFleet, 0, kTypesMask,
     [](const GameState& s, std::size_t i) { return static_cast<Long>(s.Deduce.lost[i]); },
     [](GameState& s, std::size_t i, Long v) { s.Deduce.lost[i] = static_cast<TypeMask>(v); },
     Age::Always, true},
    {"lostcount", 1, 0, kMaxFleet,
     [](const GameState& s, std::size_t) { return s.Deduce.lostCount; },
     [](GameState& s, std::size_t, Long v) { s.Deduce.lostCount = v; }},
    {"fleetwhole", 1, 0, 1,
     [](const GameState& s, std::size_t) { return static_cast<Long>(s.Deduce.fleetWhole); },
     [](GameState& s, std::size_t, Long v) { s.Deduce.fleetWhole = v != 0; }},
    {"comlost", kMaxFleet, 0, kTypesMask,
     [](const GameState& s, std::size_t i) { return static_cast<Long>(s.ComDeduce.lost[i]); },
     [](GameState& s, std::size_t i, Long v) { s.ComDeduce.lost[i] = static_cast<TypeMask>(v); },
     Age::Added, true},
    {"comlostcount", 1, 0, kMaxFleet,
     [](const GameState& s, std::size_t) { return s.ComDeduce.lostCount; },
     [](GameState& s, std::size_t, Long v) { s.ComDeduce.lostCount = v; }, Age::Added},
    {"comfleetwhole", 1, 0, 1,
     [](const GameState& s, std::size_t) { return static_cast<Long>(s.ComDeduce.fleetWhole); },
     [](GameState& s, std::size_t, Long v) { s.ComDeduce.fleetWhole = v != 0; }, Age::Added},
    // The level of the game in play and its search: the same level, count,
    // budget and draws go on after a resume.
    {"level", 1, 0, kLastLevel,
     [](const GameState& s, std::size_t) { return static_cast<Long>(s.Level); },
     [](GameState& s, std::size_t, Long v) { s.Level = static_cast<ComputerLevel>(v); },
     Age::Added},
    {"searchplayouts", 1, 0, kMaxFixedPlayouts,
     [](const GameState& s, std::size_t) { return static_cast<Long>(s.SearchPlayouts); },
     [](GameState& s, std::size_t, Long v) { s.SearchPlayouts = static_cast<int>(v); }, Age::Added},
    {"searchbudget", 1, kMinBudgetMs, kMaxBudgetMs,
     [](const GameState& s, std::size_t) { return static_cast<Long>(s.SearchBudgetMs); },
     [](GameState& s, std::size_t, Long v) { s.SearchBudgetMs = static_cast<int>(v); }, Age::Added},
    {"searchdraws", 4, 0, 65535, DrawsQuarter, SetDrawsQuarter, Age::Added},
};

// The texts of the state: the battle log and the parts of a battle message.
struct TextField {
  const char* name;
  std::string GameState::*member;
};
const TextField kTexts[] = {
    {"log", &GameState::LogText},     {"logsea", &GameState::LogSea},
    {"msghead", &GameState::MsgHead}, {"msgline", &GameState::MsgLine},
    {"msgtail", &GameState::MsgTail}, {"quote", &GameState::QuoteChar},
};

}  // namespace

bool IsPieceCode(Long c) {
  return (c >= 1 && c <= kLastType) || (c >= kComCodeOffset + 1 && c <= kComCodeOffset + kLastType);
}

void WriteResumeState(Writer& o, const GameState& s, const std::string& draws) {
  o << "resume";
  o.End();
  for (const ScalarField& f : kScalars) {
    if (f.age == Age::Gone) continue;
    o << "value " << f.name << " " << Get(s, f);
    o.End();
  }
  for (const GridField& g : kGrids) {
    o << "grid " << g.name;
    for (Long y = 0; y <= 12; ++y)
      for (Long x = 0; x <= 12; ++x) o << " " << g.get(s, x, y);
    o.End();
  }
  for (const ListField& l : kLists) {
    o << "list " << l.name;
    for (std::size_t i = 0; i < l.size; ++i) o << " " << l.get(s, i);
    o.End();
  }
  for (Long i = 1; i <= kMaxFleet; ++i) {
    const CaptureRec& c = s.CaptureList[static_cast<std::size_t>(i)];
    o << "capture " << i << " " << c.KomaX << " " << c.KomaY << " " << c.Koma;
    for (Long k = 1; k <= kMaxFleet; ++k) o << " " << c.AtkX[k] << " " << c.AtkY[k];
    o.End();
  }
  for (const TextField& t : kTexts) {
    o << "text " << t.name << " " << Escape(s.*t.member);
    o.End();
  }
  o << "draws " << Escape(draws);
  o.End();
}

namespace {

// Whether the line of a field stands next. Version 2 has every line the
// writer writes and no other; a record of version 1 may lack the lines
// added since, or hold one that has gone.
bool LineStands(Reader& in, int version, Age age, std::string_view keyword, std::string_view name) {
  if (version >= 2 && age == Age::Gone) return false;
  if (version >= 2 || age == Age::Always) return true;
  return in.PeekNamed(keyword, name);
}

bool FitsMask(bool typeMask, Long v) { return !typeMask || (v & ~kTypesMask) == 0; }

// The line each field was read from, for the checks of the whole state.
struct FieldLines {
  std::vector<std::pair<std::string_view, std::size_t>> taken;
  void Took(std::string_view name, std::size_t line) { taken.emplace_back(name, line); }
  std::size_t Of(std::string_view name) const {
    for (const auto& [field, line] : taken)
      if (field == name) return line;
    return 0;
  }
};

// A selection of the game in play is one of the player's pieces on the
// sea (the stock is chosen from in placement alone); without one, a source
// on the sea still lies on the board.
bool SoundSource(const GameState& s) {
  if (s.SrcX > 0 && s.SrcY > kCellHi) return false;
  return !s.Selected || (InBan(s.SrcX, s.SrcY) && IsPlayerKoma(s, s.SrcX, s.SrcY));
}

// The selected piece's reach is what the board gives it: a click moves it
// only where it may go.
bool SoundReach(const GameState& s) {
  if (!s.Selected) return true;
  GameState again = s;
  again.CurX = s.SrcX;
  again.CurY = s.SrcY;
  HeadlessPlatform p;
  SelectKoma(again, p, False);
  return again.MoveMap == s.MoveMap;
}

// The platform's random source goes on from where it stood: a generator's
// state, and never one that draws nothing but zeros (the next game would
// look for a free cell for its fleet for ever). Empty when it was not told.
bool SoundDraws(const std::string& draws) {
  if (draws.empty()) return true;
  std::mt19937 rng;
  if (!DrawsFromText(draws, rng)) return false;
  for (std::size_t i = 0; i < std::mt19937::state_size; ++i)
    if (rng() != 0) return true;
  return false;
}

// Refuses a state the game could not have stood in between two of its
// steps, pointing at the line that says so.
bool SoundState(Reader& in, const FieldLines& at, const GameRecord& r, const GameState& read) {
  GameState s = read;  // with the record's tables, as the resumed game has them
  s.KomaMove = r.range;
  s.KomaCount = r.count;
  s.Kekka = r.kekka;
  if ((s.PlayerTurn == True) == (s.ComTurn == True))
    return in.FailAt(
        at.Of("comturn"),
        Fill(kOneSideToMove, {Fill(kBothForms, {"value playerturn", "value comturn"})}));
  if (!CheckBoard(s).empty())
    return in.FailAt(
        at.Of("ban"),
        VELMORA_TEXT("CoreText", "正しい盤面(\"grid ban\": 縁は空、各種類は艦隊の数まで)"));
  // The side to move can move: otherwise the game had ended.
  if (TestStartOfGame(s))
    return in.FailAt(at.Of("ban"),
                     VELMORA_TEXT("CoreText", "手番の側に動けるこまのある盤面(\"grid ban\")"));
  if (!IsStepOfLevel(s.Level, s.ThinkStep))
    return in.FailAt(at.Of("thinkstep"), Fill(kStepOfLevel, {"\"value thinkstep\""}));
  if (!SoundSource(s))
    return in.FailAt(at.Of("srcy"),
                     Fill(kOwnPiece, {Fill(kBothForms, {"value srcx", "value srcy"})}));
  if (!SoundReach(s)) return in.FailAt(at.Of("movemap"), Fill(kPieceReach, {"\"grid movemap\""}));
  return true;
}

}  // namespace

bool ReadResumeState(Reader& in, int version, const GameRecord& r, GameState& s,
                     std::string& draws) {
  FieldLines at;
  for (const ScalarField& f : kScalars) {
    if (!LineStands(in, version, f.age, "value", f.name)) {
      if (f.fallback) Set(s, f, f.fallback(r));
      continue;
    }
    const std::string what = Fill(kValueForm, {f.name, std::to_string(f.lo), std::to_string(f.hi)});
    Long v = 0;
    if (!in.TakeNamed("value", f.name, 2, what) || !in.Number(1, f.lo, f.hi, v, what)) return false;
    Set(s, f, v);
    at.Took(f.name, in.LastLine());
  }
  for (const GridField& g : kGrids) {
    if (!LineStands(in, version, g.age, "grid", g.name)) continue;
    const std::string what = Fill(kGridForm, {g.name, std::to_string(g.lo), std::to_string(g.hi)});
    if (!in.TakeNamed("grid", g.name, 170, what)) return false;
    std::size_t i = 1;
    for (Long y = 0; y <= 12; ++y)
      for (Long x = 0; x <= 12; ++x) {
        Long v = 0;
        if (!in.Number(i++, g.lo, g.hi, v, what)) return false;
        if (!FitsMask(g.typeMask, v)) return in.FailLast(Fill(kTypeBits, {what}));
        g.set(s, x, y, v);
      }
    at.Took(g.name, in.LastLine());
  }
  for (const ListField& l : kLists) {
    if (!LineStands(in, version, l.age, "list", l.name)) continue;
    const std::string what = Fill(
        kListForm, {l.name, std::to_string(l.size), std::to_string(l.lo), std::to_string(l.hi)});
    if (!in.TakeNamed("list", l.name, static_cast<int>(l.size + 1), what)) return false;
    for (std::size_t i = 0; i < l.size; ++i) {
      Long v = 0;
      if (!in.Number(i + 1, l.lo, l.hi, v, what)) return false;
      if (!FitsMask(l.typeMask, v)) return in.FailLast(Fill(kTypeBits, {what}));
      l.set(s, i, v);
    }
  }
  for (Long i = 1; i <= kMaxFleet; ++i) {
    const std::string what = Fill(kCaptureForm, {std::to_string(i)});
    CaptureRec& c = s.CaptureList[static_cast<std::size_t>(i)];
    Long n = 0;
    if (!in.Take("capture", 4 + 2 * kMaxFleet, what) || !in.Number(0, i, i, n, what) ||
        !in.Number(1, 0, kCellHi, c.KomaX, what) || !in.Number(2, 0, kCellHi, c.KomaY, what) ||
        !in.Number(3, 0, 31, c.Koma, what))
      return false;
    for (Long k = 1; k <= kMaxFleet; ++k)
      if (!in.Number(static_cast<std::size_t>(2 + 2 * k), 0, kCellHi, c.AtkX[k], what) ||
          !in.Number(static_cast<std::size_t>(3 + 2 * k), 0, kCellHi, c.AtkY[k], what))
        return false;
  }
  for (const TextField& t : kTexts) {
    const std::string what = Fill(kTextForm, {t.name});
    if (!in.TakeNamed("text", t.name, 2, what) || !in.Text(1, s.*t.member, what)) return false;
  }
  const std::string what = VELMORA_TEXT("CoreText", "\"draws 乱数の状態\"");
  if (!in.Take("draws", 1, what) || !in.Text(0, draws, what)) return false;
  if (!SoundDraws(draws)) return in.FailLast(Fill(kDrawsState, {what}));
  return SoundState(in, at, r, s);
}

std::vector<std::string> ResumeFieldNames() {
  std::vector<std::string> names;
  for (const ScalarField& f : kScalars)
    if (f.age != Age::Gone) names.push_back(std::string("value ") + f.name);
  for (const GridField& g : kGrids) names.push_back(std::string("grid ") + g.name);
  for (const ListField& l : kLists) names.push_back(std::string("list ") + l.name);
  for (const TextField& t : kTexts) names.push_back(std::string("text ") + t.name);
  return names;
}

void CopyResumeState(const GameState& from, GameState& s) {
  for (const ScalarField& f : kScalars) Set(s, f, Get(from, f));
  for (const GridField& g : kGrids)
    for (Long y = 0; y <= 12; ++y)
      for (Long x = 0; x <= 12; ++x) g.set(s, x, y, g.get(from, x, y));
  for (const ListField& l : kLists)
    for (std::size_t i = 0; i < l.size; ++i) l.set(s, i, l.get(from, i));
  s.CaptureList = from.CaptureList;
  for (const TextField& t : kTexts) s.*t.member = from.*t.member;
}

}  // namespace velmora::record
