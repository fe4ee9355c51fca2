#include "computer/SearchRunner.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "computer/SearchScore.h"

namespace velmora::search {

using namespace playout;

namespace {

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  Rng r(a ^ (b * 0xD1B54A32D192ED03ULL));
  return r.Next();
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

// What a move straight back to where the piece came from loses in every
// playout: against another as good it is not played, so that a level with
// nothing better to do tries something new rather than undo its last move.
constexpr int kBackPenalty = 20;

// The playout's score, or nothing when the watch called it off.
std::optional<int> RunPlayout(const Root& r, Move first, std::uint64_t seed, int depth,
                              const Watch& watch) {
  Rng rng(seed);
  Position p = r.position;
  if (!r.level->readsHiddenTypes) Deal(r, p, rng);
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
  const bool back = first.from == r.back.from && first.to == r.back.to;
  return Score(e, plies, p, r.tables, *r.level) - (back ? kBackPenalty : 0);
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

Outcome RunPlayouts(const Root& root, const std::vector<Move>& moves, std::uint64_t seed,
                    const SearchSettings& settings) {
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
    // A search stopped or out of time hands its helpers no more playouts.
    if (items.empty() || mine.Over()) break;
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
  int best = -1;
  for (int c : alive) {
    const auto uc = static_cast<std::size_t>(c);
    if (count[uc] == 0) continue;
    if (best < 0 || sum[uc] * count[static_cast<std::size_t>(best)] >
                        sum[static_cast<std::size_t>(best)] * count[uc])
      best = c;
  }
  if (best < 0) best = alive.front();
  return {best, used};
}

}  // namespace velmora::search
