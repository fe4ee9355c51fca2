#include "computer/Search.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "computer/Playout.h"
#include "computer/Policy.h"

namespace velmora {

namespace {

using namespace playout;

constexpr int kWin = 1000;
// What a win loses for each ply it takes (strong, fair): sooner is better,
// for the fair level much more so, or a position its playouts call won
// (they know the types they dealt) is kept and never played out.
constexpr int kWinPly[2] = {1, 10};
// A playout that ends drawn has stalled: worse than any judged position
// but a clearly lost one, so that the search presses on.
constexpr int kDrawScore = -300;
constexpr int kJudgedLimit = 600;  // a judged position never scores like a win
constexpr Long kUnknown = 15;
constexpr int kMaterial = 3;  // a point of material
constexpr int kAlive = 30;    // a transport still afloat, besides its material
// A step less for the nearest transport to go, on the way it has to take
// (PathToLanding), and a row nearer the landing for every transport: more
// for the fair level, which must press its transports on to get anywhere
// against pieces it cannot tell apart, than for the strong one, which then
// runs them into what it sees.
constexpr int kPath = 6;
constexpr int kAdvance[2] = {5, 15};  // strong, fair

constexpr Bits kLanding[2] = {reach::RowMask(kComHomeRow), reach::RowMask(kPlayerHomeRow)};

// From the computer's side: material, the transports afloat, how far the
// nearest of them has to go, and the rows they have all come, against the
// player's.
int Judge(const Position& p, const Tables& t, bool blind) {
  int material[2] = {0, 0};
  int advance[2] = {0, 0};
  int transports[2] = {0, 0};
  for (int side = 0; side < 2; ++side)
    for (Bits b = p.side[side]; b; b &= b - 1) {
      const int i = Lowest(b);
      const Long type = p.TypeAt(i);
      material[side] += t.value[type];
      if (type != kTransport) continue;
      ++transports[side];
      advance[side] += kBoardSize - 1 - RowsToGo(side, RowOf(i));
    }
  const int score = kMaterial * (material[kComputer] - material[kPlayer]) +
                    kAlive * (transports[kComputer] - transports[kPlayer]) +
                    kPath * (PathToLanding(p, t, kPlayer) - PathToLanding(p, t, kComputer)) +
                    kAdvance[blind] * (advance[kComputer] - advance[kPlayer]);
  return std::clamp(score, -kJudgedLimit, kJudgedLimit);
}

int Score(End e, int plies, const Position& p, const Tables& t, bool blind) {
  switch (e) {
    case End::ComputerWins: return kWin - kWinPly[blind] * plies;
    case End::PlayerWins: return -kWin + plies;
    case End::Draw: return kDrawScore;
    case End::None: break;
  }
  return Judge(p, t, blind);
}

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  Rng r(a ^ (b * 0xD1B54A32D192ED03ULL));
  return r.Next();
}

// The root as the level may know it, and how a playout's position is dealt.
struct Root {
  Position position;
  Tables tables;
  bool blind = false;
  // The fair level: the player's pieces of unknown type, most narrowed
  // first, their candidates, and how many of each type may still be dealt.
  std::vector<int> unknownCells;
  std::vector<TypeMask> unknownMasks;
  std::array<Long, 16> left{};
};

Root MakeRoot(const GameState& s, ComputerLevel level) {
  Root r;
  r.tables = TablesOf(s);
  r.blind = level == ComputerLevel::Fair;
  if (!r.blind) {
    r.position = PositionOf(s);
    r.position.toMove = kComputer;
    return r;
  }
  // Only the side of a player's piece is read, never its code's type.
  for (Long t = 1; t <= kLastType; ++t) r.left[t] = s.KomaCount[t];
  CatchUpDeductions(s);
  for (Long i = 0; i < s.ComDeduce.lostCount; ++i) {
    const TypeMask m = s.ComDeduce.lost[static_cast<std::size_t>(i)];
    for (Long t = 1; t <= kLastType; ++t)
      if (m == TypeBit(t)) --r.left[t];
  }
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      const int i = Index(x, y);
      if (IsComKoma(s, x, y) && KomaType(s.Ban[x][y]) >= 1) r.position.Put(i, s.Ban[x][y]);
      if (!IsPlayerKoma(s, x, y)) continue;
      const TypeMask m = PlayerCandidates(s, x, y);
      Long known = 0;
      for (Long t = 1; t <= kLastType; ++t)
        if (m == TypeBit(t)) known = t;
      r.position.Put(i, known ? known : kUnknown);
      if (known) {
        --r.left[known];
      } else {
        r.unknownCells.push_back(i);
        r.unknownMasks.push_back(m);
      }
    }
  r.position.toMove = kComputer;
  // The most narrowed pieces are dealt first, so that the counts hold.
  std::vector<std::size_t> order(r.unknownCells.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return __builtin_popcount(r.unknownMasks[a]) < __builtin_popcount(r.unknownMasks[b]);
  });
  std::vector<int> cells;
  std::vector<TypeMask> masks;
  for (std::size_t k : order) {
    cells.push_back(r.unknownCells[k]);
    masks.push_back(r.unknownMasks[k]);
  }
  r.unknownCells = cells;
  r.unknownMasks = masks;
  return r;
}

// Types for the player's unknown pieces, at random, as the fleet's counts
// and the candidates allow.
void Deal(const Root& r, Position& p, Rng& rng) {
  std::array<Long, 16> left = r.left;
  for (std::size_t k = 0; k < r.unknownCells.size(); ++k) {
    const TypeMask m = r.unknownMasks[k];
    Long weight = 0;
    for (Long t = 1; t <= kLastType; ++t)
      if ((m & TypeBit(t)) && left[t] > 0) weight += left[t];
    Long chosen = 0;
    if (weight > 0) {
      Long pick = rng.Below(static_cast<int>(weight));
      for (Long t = 1; t <= kLastType && !chosen; ++t) {
        if (!(m & TypeBit(t)) || left[t] <= 0) continue;
        if (pick < left[t]) chosen = t;
        else pick -= left[t];
      }
    } else {
      // The counts are spent (a reasoning past them): any candidate.
      const int n = __builtin_popcount(m);
      int pick = n > 0 ? rng.Below(n) : 0;
      for (Long t = 1; t <= kLastType && !chosen; ++t)
        if ((m & TypeBit(t)) && pick-- == 0) chosen = t;
      if (!chosen) chosen = kCruiser;
    }
    --left[chosen];
    p.Put(r.unknownCells[k], chosen);
  }
}

// Half the playouts play the player as the one-ply player does, half as a
// bolder one (computer/Policy.h): the careful yardsticks and the step
// machine both. Either side takes a gainful attack at random in half its
// attacks, so that the playouts of a move differ.
constexpr int kBoldShare = 50;
constexpr Style kPlayerStyles[2] = {{false, 50}, {true, 50}};
constexpr Style kComputerStyle = {false, 50};

// When a search must end: the outside's stop (read by the thread that
// began the search, which lives as long as it), the search's own halt (set
// once it has its answer, read by every thread) and, without a fixed count,
// the deadline. A playout asks every few plies, so that a stop or the end
// of the budget is met at once rather than after the playout.
struct Watch {
  const std::atomic<bool>* stop = nullptr;
  const std::atomic<bool>* halt = nullptr;
  bool timed = false;
  std::chrono::steady_clock::time_point deadline{};

  bool Over() const {
    if (stop && stop->load(std::memory_order_relaxed)) return true;
    if (halt && halt->load(std::memory_order_relaxed)) return true;
    return timed && std::chrono::steady_clock::now() >= deadline;
  }
};
constexpr int kPliesBetweenWatches = 4;

// The playout's score, or nothing when the watch called it off.
std::optional<int> RunPlayout(const Root& r, Move first, std::uint64_t seed, int depth,
                              const Watch& watch) {
  Rng rng(seed);
  Position p = r.position;
  if (r.blind) Deal(r, p, rng);
  const Style player = kPlayerStyles[rng.Below(100) < kBoldShare ? 1 : 0];
  End e = Play(p, r.tables, first);
  int plies = 1;
  while (e == End::None && plies < depth) {
    if (plies % kPliesBetweenWatches == 0 && watch.Over()) return std::nullopt;
    const Move m = StyledMove(p, r.tables, rng, p.toMove == kPlayer ? player : kComputerStyle);
    if (!m.Valid()) {
      // A side without a move has lost.
      e = p.toMove == kPlayer ? End::ComputerWins : End::PlayerWins;
      break;
    }
    e = Play(p, r.tables, m);
    ++plies;
  }
  return Score(e, plies, p, r.tables, r.blind);
}

// The attack surely loses: every type the defender may be holds.
bool SurelyLoses(const Root& r, const GameState& s, Move m) {
  const Position& p = r.position;
  if (!(p.side[kPlayer] & (Bits{1} << m.to))) return false;
  const Long attacker = p.TypeAt(m.from);
  TypeMask mask = TypeBit(p.TypeAt(m.to));
  if (p.TypeAt(m.to) == kUnknown) mask = PlayerCandidates(s, ColumnOf(m.to), RowOf(m.to));
  for (Long u = 1; u <= kLastType; ++u)
    if ((mask & TypeBit(u)) && !DefenderStays(r.tables.kekka[attacker][u])) return false;
  return true;
}

// Whether the player, to move after the computer's move, lands a
// transport at once, or runs one to a cell it lands from next where the
// computer can neither strike it nor bar its way.
bool SureLanding(const Position& after, const Tables& t) {
  const Bits landing = kLanding[kPlayer];
  const Bits empty = reach::kSea & ~(after.side[0] | after.side[1]);
  for (Bits b = after.side[kPlayer]; b; b &= b - 1) {
    const int i = Lowest(b);
    if (after.TypeAt(i) != kTransport) continue;
    const Bits moves = MovesOf(after, t, i);
    if (moves & landing) return true;
    for (Bits c = moves & empty; c; c &= c - 1) {
      const int j = Lowest(c);
      Position q = after;
      q.Put(j, q.cell[static_cast<std::size_t>(i)]);
      q.Put(i, 0);
      q.toMove = kComputer;
      const Bits run = MovesOf(q, t, j);
      if (!(run & landing)) continue;
      bool answered = false;
      for (Bits d = q.side[kComputer]; d && !answered; d &= d - 1) {
        const int k = Lowest(d);
        const Long type = q.TypeAt(k);
        if (t.range[type] <= 0) continue;
        const Bits reach = MovesOf(q, t, k);
        answered = !DefenderStays(t.kekka[type][kTransport]) && ((reach >> j) & 1);
        // A piece that stands in the way bars it, but a submarine.
        if (type == kSubmarine) continue;
        for (Bits w = reach & run & ~landing; w && !answered; w &= w - 1) {
          Position r = q;
          r.Put(Lowest(w), r.cell[static_cast<std::size_t>(k)]);
          r.Put(k, 0);
          if (!(MovesOf(r, t, j) & landing)) answered = true;
        }
      }
      if (!answered) return true;
    }
  }
  return false;
}

// The moves after which the player has no sure landing, when there are any.
std::vector<Move> WithoutLanding(const Root& r, const std::vector<Move>& moves) {
  std::vector<Move> safe;
  for (const Move& m : moves) {
    Position after = r.position;
    if (Play(after, r.tables, m) == End::None && SureLanding(after, r.tables)) continue;
    safe.push_back(m);
  }
  return safe.empty() ? moves : safe;
}

// The strong level's candidates worth playouts, at most `limit` of them
// (it sees every threat): attacks first, then steps where nothing that
// beats the piece can strike, forward first, then the rest, a piece struck
// where it stands that steps out of reach (a transport above all) counting
// as more; in cell order among equals.
std::vector<Move> Promising(const Root& r, const std::vector<Move>& moves, int limit) {
  if (limit <= 0 || static_cast<int>(moves.size()) <= limit) return moves;
  const std::array<Bits, 16> threat = ThreatsTo(r.position, r.tables);
  std::vector<std::pair<int, std::size_t>> ranked;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Move m = moves[i];
    const Long type = r.position.TypeAt(m.from);
    const Bits to = Bits{1} << m.to;
    int score = RowsToGo(kComputer, RowOf(m.from)) - RowsToGo(kComputer, RowOf(m.to));
    if (r.position.side[kPlayer] & to) score += 100;
    else if (!(threat[static_cast<std::size_t>(type)] & to)) score += 50;
    // A piece struck where it stands that steps out of reach.
    if ((threat[static_cast<std::size_t>(type)] >> m.from) & 1 &&
        !(threat[static_cast<std::size_t>(type)] & to))
      score += type == kTransport ? 120 : 40;
    ranked.push_back({-score, i});
  }
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::size_t> kept;
  for (int i = 0; i < limit; ++i) kept.push_back(ranked[static_cast<std::size_t>(i)].second);
  std::sort(kept.begin(), kept.end());
  std::vector<Move> out;
  for (std::size_t i : kept) out.push_back(moves[i]);
  return out;
}

struct Item {
  int candidate;
  int sample;
};

// One round's playouts, shared by the threads. A helper may still hold it
// after the search has returned (stopped, or out of time): it owns all it
// reads.
struct Round {
  std::vector<Item> items;
  std::vector<int> result;
  std::unique_ptr<std::atomic<bool>[]> ran;  // set after its result is written
  std::atomic<std::size_t> next{0};
  std::atomic<int> working{0};  // helpers not yet done with the round
};

// What the helpers share for the whole search: they are started once, wait
// for each round, and end with the search, or on their own when it has
// returned without them.
struct Crew {
  Root root;
  std::vector<Move> moves;
  std::uint64_t seed = 0;
  int depth = 0;
  std::atomic<bool> halt{false};
  Watch watch;  // the helpers': the halt and the deadline
  std::mutex lock;
  std::condition_variable wake, done;
  std::shared_ptr<Round> round;
  int generation = 0;
};

// Runs the round's playouts until none are left or the watch calls it off.
void Work(const Crew& crew, Round& round, const Watch& watch) {
  for (;;) {
    const std::size_t k = round.next.fetch_add(1, std::memory_order_relaxed);
    if (k >= round.items.size() || watch.Over()) return;
    const Item& it = round.items[k];
    const std::optional<int> score =
        RunPlayout(crew.root, crew.moves[static_cast<std::size_t>(it.candidate)],
                   Mix(Mix(crew.seed, static_cast<std::uint64_t>(it.candidate)),
                       static_cast<std::uint64_t>(it.sample)),
                   crew.depth, watch);
    if (!score) return;
    round.result[k] = *score;
    round.ran[k].store(true, std::memory_order_release);
  }
}

void Help(const std::shared_ptr<Crew>& crew) {
  int seen = 0;
  for (;;) {
    std::shared_ptr<Round> round;
    {
      std::unique_lock<std::mutex> hold(crew->lock);
      crew->wake.wait(hold, [&] { return crew->generation != seen || crew->halt.load(); });
      if (crew->halt.load()) return;
      seen = crew->generation;
      round = crew->round;
    }
    Work(*crew, *round, crew->watch);
    {
      const std::lock_guard<std::mutex> hold(crew->lock);
      --round->working;
    }
    crew->done.notify_all();
  }
}

}  // namespace

std::uint64_t NextSearchSeed(GameState& s) {
  Rng r(s.SearchDraws);
  s.SearchDraws = r.Next();
  return s.SearchDraws;
}

SearchChoice ChooseSearchMove(const GameState& s, ComputerLevel level, std::uint64_t seed,
                              const SearchSettings& settings) {
  SearchChoice choice;
  const Root root = MakeRoot(s, level);
  // Room for every cell for every piece of a fleet.
  std::vector<Move> all(static_cast<std::size_t>(kMaxFleet) * 121);
  all.resize(static_cast<std::size_t>(
      LegalMoves(root.position, root.tables, all.data(), static_cast<int>(all.size()))));
  if (all.empty()) return choice;
  const auto pick = [&](Move m) {
    choice.found = true;
    choice.sx = ColumnOf(m.from);
    choice.sy = RowOf(m.from);
    choice.dx = ColumnOf(m.to);
    choice.dy = RowOf(m.to);
    return choice;
  };
  // A landing wins at once.
  for (const Move& m : all)
    if (root.position.TypeAt(m.from) == kTransport && (kLanding[kComputer] & (Bits{1} << m.to)))
      return pick(m);
  std::vector<Move> moves;
  for (const Move& m : all)
    if (!SurelyLoses(root, s, m)) moves.push_back(m);
  if (moves.empty()) moves = all;
  // The strong level sees the player's transports: it never lets one
  // through to a sure landing when it can help it, and it plays out only
  // the most promising moves. The fair level gives every move its
  // playouts: a cut by where the player's unknown pieces might strike
  // leaves out the very runs that win.
  if (!root.blind) {
    moves = WithoutLanding(root, moves);
    moves = Promising(root, moves, settings.candidates);
  }
  choice.candidates = static_cast<int>(moves.size());
  if (moves.size() == 1) return pick(moves[0]);

  const int n = static_cast<int>(moves.size());
  std::vector<long long> sum(moves.size(), 0);
  std::vector<int> count(moves.size(), 0);
  std::vector<int> alive(moves.size());
  for (int c = 0; c < n; ++c) alive[static_cast<std::size_t>(c)] = c;
  int rounds = 1;
  while ((1 << (rounds - 1)) < n) ++rounds;
  const bool fixed = settings.playouts > 0;

  auto crew = std::make_shared<Crew>();
  crew->root = root;
  crew->moves = moves;
  crew->seed = seed;
  crew->depth = settings.depth;
  crew->watch = {nullptr, &crew->halt, !fixed, settings.deadline};
  const Watch mine = {settings.stop, &crew->halt, !fixed, settings.deadline};
  const int helpers = std::max(0, settings.threads - 1);
  for (int h = 0; h < helpers; ++h) std::thread(Help, crew).detach();

  int used = 0;
  for (int round = 0;; ++round) {
    const int survivors = static_cast<int>(alive.size());
    int per =
        fixed ? std::max(1, settings.playouts / rounds / survivors) : 8 << std::min(round, 12);
    auto next = std::make_shared<Round>();
    std::vector<Item>& items = next->items;
    for (int c : alive)
      for (int q = 0; q < per; ++q) items.push_back({c, count[static_cast<std::size_t>(c)] + q});
    if (fixed && used + static_cast<int>(items.size()) > settings.playouts)
      items.resize(static_cast<std::size_t>(std::max(0, settings.playouts - used)));
    if (items.empty()) break;
    next->result.assign(items.size(), 0);
    next->ran = std::make_unique<std::atomic<bool>[]>(items.size());
    next->working = helpers;
    {
      const std::lock_guard<std::mutex> hold(crew->lock);
      crew->round = next;
      ++crew->generation;
    }
    crew->wake.notify_all();
    Work(*crew, *next, mine);
    // The helpers' last playouts are waited for, unless the search is over:
    // then it goes on without them, with what they have finished.
    {
      std::unique_lock<std::mutex> hold(crew->lock);
      while (next->working > 0 && !mine.Over())
        crew->done.wait_for(hold, std::chrono::milliseconds(1));
    }
    // Summed in item order: the same totals whichever thread ran what.
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (!next->ran[k].load(std::memory_order_acquire)) continue;
      sum[static_cast<std::size_t>(items[k].candidate)] += next->result[k];
      ++count[static_cast<std::size_t>(items[k].candidate)];
      ++used;
    }
    if (mine.Over() || (fixed && used >= settings.playouts)) break;
    // The better half goes on; two are kept to the end.
    std::stable_sort(alive.begin(), alive.end(), [&](int a, int b) {
      const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
      // Mean a > mean b, without division: sum_a * count_b > sum_b * count_a.
      const long long ca = std::max(count[ua], 1), cb = std::max(count[ub], 1);
      return sum[ua] * cb > sum[ub] * ca;
    });
    alive.resize(std::max<std::size_t>(2, (alive.size() + 1) / 2));
  }
  {
    const std::lock_guard<std::mutex> hold(crew->lock);
    crew->halt = true;
  }
  crew->wake.notify_all();
  choice.playouts = used;
  int best = -1;
  for (int c : alive) {
    const auto uc = static_cast<std::size_t>(c);
    if (count[uc] == 0) continue;
    if (best < 0 || sum[uc] * count[static_cast<std::size_t>(best)] >
                        sum[static_cast<std::size_t>(best)] * count[uc])
      best = c;
  }
  if (best < 0) best = alive.front();
  SearchChoice c = pick(moves[static_cast<std::size_t>(best)]);
  c.playouts = used;
  return c;
}

}  // namespace velmora
