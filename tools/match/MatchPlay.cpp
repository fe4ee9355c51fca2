#include "tools/match/MatchPlay.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "computer/LevelSettings.h"
#include "computer/Policy.h"
#include "computer/Think.h"
#include "computer/ThinkPhases.h"
#include "game/Battle.h"
#include "game/BattleResult.h"
#include "game/CheckBoard.h"
#include "game/EndRules.h"
#include "game/HeadlessPlatform.h"
#include "game/MoveGen.h"
#include "game/Settings.h"
#include "game/StallDraw.h"
#include "game/Startup.h"
#include "game/ThinkSteps.h"
#include "setup/GameFlow.h"
#include "setup/PlacementMenu.h"
#include "tools/match/Blockade.h"
#include "tools/match/Careful.h"
#include "tools/match/Mirror.h"
#include "tools/match/PlayerView.h"

namespace velmora::match {

namespace {

// The headless platform with the data file's path as the KomaData setting.
// It also takes down the computer's moves and the last position of the game:
// ExecuteMove redraws the board once a piece has moved, before any end of
// the game resets it.
class MatchPlatform : public HeadlessPlatform {
 public:
  MatchPlatform(std::string dataPath, std::uint32_t seed)
      : HeadlessPlatform(seed), dataPath_(std::move(dataPath)) {}
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) override {
    if (key == kSettings[kDataFileSetting].key) return dataPath_;
    return HeadlessPlatform::GetSetting(app, section, key, def);
  }
  void Follow(Game& g) { game_ = &g; }
  void AcceptStall(bool yes) { acceptStall_ = yes; }
  // The opponent answers a draw offer by its policy; every other question
  // (resigning) is answered Yes.
  Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title) override {
    if (text == kMsgStallOffer) return acceptStall_ ? Answer::Yes : Answer::No;
    return HeadlessPlatform::MsgBox(text, buttons, title);
  }
  void WriteBan(const GameState& s) override {
    if (!game_ || s.PlaceMode) return;
    game_->finalBoard = s.Ban;
    game_->finalLog = s.LogText;
    if (s.ComTurn != True) return;
    game_->digest.Add(s.SrcX, s.SrcY, s.LastX, s.LastY);
  }

 private:
  std::string dataPath_;
  Game* game_ = nullptr;
  bool acceptStall_ = false;
};

// The step machine plays one of its legal moves at the latest when its
// two hundredth cycle of a turn ends empty. A turn that runs a cycle longer
// still (the cycle for one that began in the middle of one) has no legal
// move, which the end test never leaves to the side to move: it counts as
// stuck.
constexpr int kMaxTicksPerTurn = 8 * (static_cast<int>(kCyclesBeforeAnyMove) + 1);

struct Sides {
  int player = 0, computer = 0;
};
Sides Count(const GameState& s) {
  Sides n;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (IsPlayerKoma(s, x, y)) ++n.player;
      if (IsComKoma(s, x, y)) ++n.computer;
    }
  return n;
}

// Every legal move of the player's side, pieces and targets in row order;
// the board is read once, and the last piece is left as its selection
// would leave it.
std::vector<Step> PlayerMoves(GameState& s, Platform&) {
  std::vector<Step> moves;
  const Occupancy board = ReadOccupancy(s, false);
  reach::Bits marks = 0;
  reach::ForEachCellByRows(board.own, [&](Long x, Long y) {
    marks = Reach(s, board, x, y, s.IslandIgnored, false, ReachKeeps::Moves);
    reach::ForEachCellByRows(marks, [&](Long tx, Long ty) { moves.push_back({x, y, tx, ty}); });
    s.CurX = s.SrcX = x;
    s.CurY = s.SrcY = y;
  });
  if (board.own) WriteMoveMap(s, marks);
  s.Selected = False;
  return moves;
}

// The attacker stands on the cell afterwards and the computer piece is gone.
bool WinningCapture(const GameState& s, const Step& m) {
  const Long defender = s.Ban[m.dx][m.dy];
  if (!IsComKoma(s, m.dx, m.dy)) return false;
  return AttackerStays(ResultOfCode(s.Kekka[static_cast<std::size_t>(KomaType(s.Ban[m.sx][m.sy]))]
                                           [static_cast<std::size_t>(KomaType(defender))]));
}

// An end as the computer sees it: the player's win is its loss.
Outcome ComputerOutcome(EndRule rule) {
  switch (OutcomeOf(rule)) {
    case velmora::Outcome::Won: return Outcome::Loss;
    case velmora::Outcome::Lost: return Outcome::Win;
    case velmora::Outcome::Drawn: return Outcome::Draw;
    case velmora::Outcome::None:
    case velmora::Outcome::Abandoned: break;
  }
  return Outcome::Capped;
}

// The one-ply policy's move for the player; the human knows of the
// computer's pieces only what the deductions tell.
bool PolicyStep(const GameState& s, Opponent o, std::mt19937& draws, Step& out) {
  const playout::Tables t = playout::TablesOf(s);
  playout::Position pos = playout::PositionOf(s);
  pos.toMove = playout::kPlayer;
  playout::Knowledge k;
  for (Long type = 0; type < 16; ++type)
    k.count[static_cast<std::size_t>(type)] = s.KomaCount[type];
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      k.enemy[static_cast<std::size_t>(playout::Index(x, y))] = Candidates(s, x, y);
  playout::Rng rng((static_cast<std::uint64_t>(draws()) << 32) | draws());
  const playout::Move m = playout::PolicyMove(pos, t, rng, o == Opponent::Human ? &k : nullptr);
  if (!m.Valid()) return false;
  out = {playout::ColumnOf(m.from), playout::RowOf(m.from), playout::ColumnOf(m.to),
         playout::RowOf(m.to)};
  return true;
}

}  // namespace

void MoveDigest::Add(Long sx, Long sy, Long dx, Long dy) {
  for (const Long cell : {sx, sy, dx, dy}) {
    hash_ ^= static_cast<std::uint8_t>(cell);
    hash_ *= 16777619u;
  }
  ++moves_;
}

namespace {
struct OpponentName {
  Opponent opponent;
  const char* name;
};
constexpr OpponentName kOpponents[] = {
    {Opponent::Random, "random"},     {Opponent::Capture, "capture"},
    {Opponent::Standard, "standard"}, {Opponent::Oneply, "oneply"},
    {Opponent::Human, "human"},       {Opponent::Careful, "careful"},
    {Opponent::Blockade, "blockade"}};
}  // namespace

const char* Name(Opponent o) {
  for (const OpponentName& n : kOpponents)
    if (n.opponent == o) return n.name;
  return "?";
}
bool OpponentNamed(const std::string& name, Opponent& o) {
  for (const OpponentName& n : kOpponents)
    if (name == n.name) {
      o = n.opponent;
      return true;
    }
  return false;
}
const char* Name(ComputerLevel l) {
  for (const LevelSettings* row : AllLevels())
    if (row->level == l) return row->name;
  return "?";
}
bool LevelNamed(const std::string& name, ComputerLevel& l) {
  for (const LevelSettings* row : AllLevels())
    if (name == row->name) {
      l = row->level;
      return true;
    }
  return false;
}

const char* Name(EndRule rule) { return EndRuleOf(rule).matchName; }
const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Win: return "win";
    case Outcome::Loss: return "loss";
    case Outcome::Draw: return "draw";
    case Outcome::Capped: return "capped";
  }
  return "?";
}

Match::Match(const std::string& dataPath) : dataPath_(dataPath) {
  MatchPlatform p(dataPath_, 1);
  ready_ = FormLoad(loaded_, p);
}

Game Match::Start(std::uint32_t seed, Opponent opponent, const Rules& rules) const {
  Game g;
  GameResult& r = g.result;
  r.seed = seed;
  r.opponent = opponent;
  r.computerFirst = (seed & 1U) != 0;

  GameState& s = g.state;
  s = loaded_;
  MatchPlatform p(dataPath_, seed);
  s.BattleBox = false;  // no battle boxes: nobody reads them
  g.opponentDraws.seed(seed * 2654435761U + 12345U);
  // The level takes effect with the game's start; its search draws from a
  // source of its own.
  s.LevelChosen = rules.level;
  s.SearchPlayouts = rules.playouts;
  s.SearchDraws =
      0x243F6A8885A308D3ULL ^ (static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ULL);

  MenuFile_Click(s, p, 7);  // the player's fleet at random
  MenuConn_Click(s, p, r.computerFirst ? 1 : 0);
  const Sides n = Count(s);
  g.playerPieces = n.player;
  g.computerPieces = n.computer;
  g.platformDraws = p.Draws();
  return g;
}

bool Match::PlayOn(Game& g, const Rules& rules, long stopAtTick) const {
  GameState& s = g.state;
  GameResult& r = g.result;
  MatchPlatform p(dataPath_, 0);
  p.SetDraws(g.platformDraws);
  p.Follow(g);
  p.AcceptStall(rules.acceptStall);
  std::mt19937& choose = g.opponentDraws;
  MoveDigest& digest = g.digest;

  auto fault = [&](const std::string& what) {
    if (r.fault.empty())
      r.fault = what + " (move " + std::to_string(r.computerMoves + r.playerMoves) + ")";
  };
  auto checkMove = [&] {
    if (rules.afterMove && !s.PlaceMode) rules.afterMove(s);
    if (!rules.check || s.PlaceMode) return;
    const std::string board = CheckBoard(s);
    if (!board.empty()) fault(board);
    const Sides now = Count(s);
    if (now.player > g.playerPieces || now.computer > g.computerPieces)
      fault("a side gained pieces");
    g.playerPieces = now.player;
    g.computerPieces = now.computer;
  };

  bool stopped = false;
  while (!s.PlaceMode) {
    if (s.ComTurn == True) {
      if (r.computerMoves >= rules.moveCap) break;
      const auto turnStart = std::chrono::steady_clock::now();
      tmrMain_Timer(s, p);
      int& ticks = g.ticksThisTurn;
      while (s.ThinkTimerOn && ticks < kMaxTicksPerTurn) {
        if (g.thinkTicks == stopAtTick) {
          stopped = true;
          break;
        }
        BoardArray before{};
        if (rules.check) before = s.Ban;
        tmrThink_Timer(s, p);
        ++ticks;
        ++g.thinkTicks;
        if (rules.check && s.ThinkTimerOn) {
          // A tick that does not move leaves the board as it found it.
          if (s.Ban != before) fault("a think tick without a move changed the board");
          if (!IsStepOfLevel(s.Level, s.ThinkStep))
            fault("ThinkStep " + std::to_string(s.ThinkStep));
        }
      }
      if (stopped) break;
      if (s.ThinkTimerOn) {
        r.end = "computer stuck";
        break;
      }
      if (rules.check && !s.PlaceMode && s.ComTurn == True)
        fault("the computer's move was refused");
      ++r.computerMoves;
      ticks = 0;
      r.moveMs.push_back(
          std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - turnStart)
              .count());
    } else {
      if (r.playerMoves >= rules.moveCap) break;
      std::vector<Step> moves = PlayerMoves(s, p);
      if (moves.empty()) {
        // Nothing can move although something has range: the player gives up.
        g.resigned = true;
        MenuConn_Click(s, p, 8);
        break;
      }
      if (r.opponent == Opponent::Oneply || r.opponent == Opponent::Human) {
        Step m{};
        if (PolicyStep(s, r.opponent, choose, m)) moves = {m};
      }
      if (r.opponent == Opponent::Careful || r.opponent == Opponent::Blockade) {
        const PlayerView view = ViewOf(s, moves);
        moves = {r.opponent == Opponent::Careful ? CarefulMove(view, choose)
                                                 : BlockadeMove(view, choose)};
      }
      if (r.opponent == Opponent::Capture) {
        std::vector<Step> wins;
        for (const Step& m : moves)
          if (WinningCapture(s, m)) wins.push_back(m);
        if (!wins.empty()) moves.swap(wins);
      }
      Step m{};
      if (r.opponent == Opponent::Standard) {
        const std::optional<Step> mirrored = MirrorMove(s, choose, kMaxTicksPerTurn);
        if (!mirrored) {
          r.end = "player stuck";
          break;
        }
        m = *mirrored;
        const auto legal = [&](const Step& o) {
          return o.sx == m.sx && o.sy == m.sy && o.dx == m.dx && o.dy == m.dy;
        };
        if (rules.check && std::none_of(moves.begin(), moves.end(), legal))
          fault("the mirrored move is not a legal move");
      } else {
        m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(choose)];
      }
      s.CurX = m.sx;
      s.CurY = m.sy;
      SelectKoma(s, p, False);
      s.CurX = m.dx;
      s.CurY = m.dy;
      PlayMove(s, p);
      digest.Add(m.sx, m.sy, m.dx, m.dy);
      if (rules.check && !s.PlaceMode && s.PlayerTurn == True)
        fault("the player's move was refused");
      ++r.playerMoves;
    }
    checkMove();
  }

  g.platformDraws = p.Draws();
  if (p.boxesShown > 0) {
    g.lastBoxText = p.lastBoxText;
    g.lastBoxTitle = p.lastBoxTitle;
  }
  return stopped;
}

GameResult Match::Finish(Game& g, const Rules& rules) const {
  GameResult& r = g.result;
  auto fault = [&](const std::string& what) {
    if (r.fault.empty())
      r.fault = what + " (move " + std::to_string(r.computerMoves + r.playerMoves) + ")";
  };
  r.moveDigest = g.digest.Value();
  if (rules.check && g.digest.Moves() != r.computerMoves + r.playerMoves)
    fault("the digest took " + std::to_string(g.digest.Moves()) + " moves");
  r.stallOffers = g.state.StallOffers;
  if (!g.state.PlaceMode) {
    r.outcome = Outcome::Capped;
    if (r.end.empty()) r.end = "move cap";
  } else if (*EndRuleOf(g.state.EndedBy).matchKey == '\0') {
    r.outcome = Outcome::Capped;
    fault("the game ended without a rule");
  } else {
    r.rule = g.state.EndedBy;
    r.outcome = ComputerOutcome(r.rule);
    r.end = Name(r.rule);
  }
  return r;
}

GameResult Match::Play(std::uint32_t seed, Opponent opponent, const Rules& rules) const {
  Game g = Start(seed, opponent, rules);
  PlayOn(g, rules);
  return Finish(g, rules);
}

}  // namespace velmora::match
