#include "computer/SearchTree.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "computer/PlayoutRun.h"
#include "computer/WallPlan.h"

namespace velmora::search {

using namespace playout;

namespace {

// The exploration of UCB1, on scores taken to 0..1 (a loss to a win).
constexpr double kExplore = 0.25;
constexpr int kWin = 1000;  // a playout's score runs from -kWin to kWin
constexpr double kScoreSpan = 2.0 * kWin;
// The moves a side weighs at a node below the root, at most.
constexpr int kWidth = 8;
constexpr int kMaxMoves = 512;
// A reply tried this often (and an eighth of its candidate's visits) tells
// what the candidate is worth; a candidate visited a quarter as often as
// the most visited one is weighed for the choice.
constexpr int kEnoughVisits = 2;
constexpr int kEnoughShare = 8;
constexpr int kKeptShare = 4;

std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  Rng r(a ^ (b * 0x9FB21C651E98DF25ULL));
  return r.Next();
}

struct Node {
  Move move{};
  int visits = 0;
  int available = 0;   // iterations in which its move was legal at its parent
  double value = 0.0;  // summed, for the computer, 0..1
  std::vector<int> children;
};

Node NodeOf(Move m) {
  Node n;
  n.move = m;
  return n;
}

bool Same(Move a, Move b) { return a.from == b.from && a.to == b.to; }

// The side to move's most telling moves in this deal: the policy's own
// first, then its landings, its attacks (on the dearest piece first) and
// its transports' steps (the furthest on first).
int Telling(const Position& p, const Tables& t, Rng& rng, Move* out) {
  Move all[kMaxMoves];
  const int n = LegalMoves(p, t, all, kMaxMoves);
  int k = 0;
  const Move own = PolicyMove(p, t, rng);
  if (own.Valid()) out[k++] = own;
  const int side = p.toMove;
  const Bits enemy = p.side[1 - side];
  std::pair<int, int> ranked[kMaxMoves];  // (-rank, index)
  int r = 0;
  for (int j = 0; j < n; ++j) {
    const Move m = all[j];
    if (own.Valid() && Same(m, own)) continue;
    const bool transport = p.TypeAt(m.from) == kTransport;
    int rank = 0;
    if (transport && RowOf(m.to) == LandingRow(side)) rank = 3000;
    else if ((enemy >> m.to) & 1) rank = 2000 + t.value[static_cast<std::size_t>(p.TypeAt(m.to))];
    else if (transport) rank = 1000 - RowsToGo(side, RowOf(m.to));
    if (rank > 0) ranked[r++] = {-rank, j};
  }
  std::stable_sort(ranked, ranked + r);
  for (int q = 0; q < r && k < kWidth; ++q) out[k++] = all[ranked[q].second];
  return k;
}

// What a tree learnt of each candidate: its visits and value, and those of
// the replies tried to it.
struct Tried {
  Move move{};
  int visits = 0;
  double value = 0.0;
};
struct Learnt {
  Tried candidate;
  std::vector<Tried> replies;
};

class Tree {
 public:
  Tree(const Root& root, const std::vector<Move>& moves, int depth)
      : root_(root), depth_(depth), plies_(std::max(1, root.level->treePlies)) {
    scratch_ = root;
    scratch_.unknownCells.clear();  // a leaf's position is dealt already
    scratch_.unknownMasks.clear();
    // The plan weighs the root's move alone; it is added at the leaf.
    scratch_.plan = WallPlan{};
    nodes_.push_back({});
    for (const Move& m : moves) {
      nodes_[0].children.push_back(static_cast<int>(nodes_.size()));
      nodes_.push_back(NodeOf(m));
    }
  }

  // One iteration; false when the watch called its playout off.
  bool Iterate(std::uint64_t seed, const Watch& watch) {
    Rng rng(seed);
    Position p = root_.position;
    if (!root_.level->readsHiddenTypes) Deal(root_, p, rng);
    path_.assign(1, 0);
    for (int ply = 0;; ++ply) {
      bool fresh = false;
      const int chosen = ply == 0 ? Candidate() : Reply(p, rng, fresh);
      if (chosen < 0) {
        // The side to move has no move: it has lost.
        Back(p.toMove == kPlayer ? kWin : -kWin);
        return true;
      }
      path_.push_back(chosen);
      const Move m = nodes_[static_cast<std::size_t>(chosen)].move;
      Position after = p;
      const bool leaf = fresh || nodes_[static_cast<std::size_t>(chosen)].visits == 0 ||
                        ply + 1 >= plies_ || Play(after, t(), m) != End::None;
      if (!leaf) {
        p = after;
        continue;
      }
      // The step back's loss follows the root's move, however deep the leaf.
      const Move first = nodes_[static_cast<std::size_t>(path_[1])].move;
      scratch_.position = p;
      scratch_.back = Same(first, root_.back) ? m : Move{};
      const std::optional<int> score =
          RunPlayout(scratch_, m, Mix(seed, 1), std::max(1, depth_ - ply), watch);
      if (!score) return false;
      Back(*score + PlanGain(root_, first));
      return true;
    }
  }

  // Each candidate's visits and value and its replies', in candidate order.
  std::vector<Learnt> Summary() const {
    std::vector<Learnt> out;
    for (int c : nodes_[0].children) {
      const Node& n = nodes_[static_cast<std::size_t>(c)];
      Learnt l;
      l.candidate = {n.move, n.visits, n.value};
      for (int r : n.children) {
        const Node& q = nodes_[static_cast<std::size_t>(r)];
        l.replies.push_back({q.move, q.visits, q.value});
      }
      out.push_back(l);
    }
    return out;
  }

 private:
  const Tables& t() const { return root_.tables; }

  static double Ucb(const Node& n, bool computer) {
    if (n.visits == 0) return 1e9;
    const double mean = n.value / n.visits;
    return (computer ? mean : 1.0 - mean) +
           kExplore * std::sqrt(std::log(static_cast<double>(std::max(1, n.available))) / n.visits);
  }

  // The root's child to follow: its candidates are the computer's own
  // moves, legal in every deal.
  int Candidate() {
    int chosen = -1;
    double best = 0.0;
    for (int c : nodes_[0].children) {
      Node& child = nodes_[static_cast<std::size_t>(c)];
      ++child.available;
      const double u = Ucb(child, true);
      if (chosen < 0 || u > best) chosen = c, best = u;
    }
    return chosen;
  }

  // The child to follow below the root, among the side's telling moves in
  // this deal: one not yet tried (`fresh`, added), else the best by UCB1 of
  // those legal here, each counting the chance; -1 when the side has none.
  int Reply(const Position& p, Rng& rng, bool& fresh) {
    Move telling[kWidth];
    const int n = Telling(p, t(), rng, telling);
    const int parent = path_.back();
    const bool computer = p.toMove == kComputer;
    int chosen = -1;
    double best = 0.0;
    bool tried[kWidth] = {};
    for (int c : nodes_[static_cast<std::size_t>(parent)].children) {
      Node& child = nodes_[static_cast<std::size_t>(c)];
      int j = 0;
      while (j < n && !Same(child.move, telling[j])) ++j;
      if (j == n) continue;
      tried[j] = true;
      ++child.available;
      const double u = Ucb(child, computer);
      if (chosen < 0 || u > best) chosen = c, best = u;
    }
    for (int j = 0; j < n; ++j) {
      if (tried[j]) continue;
      const int added = static_cast<int>(nodes_.size());
      nodes_.push_back(NodeOf(telling[j]));
      nodes_.back().available = 1;
      nodes_[static_cast<std::size_t>(parent)].children.push_back(added);
      fresh = true;
      return added;
    }
    return chosen;
  }

  void Back(int score) {
    const double v = std::clamp((score + kScoreSpan / 2) / kScoreSpan, 0.0, 1.0);
    for (int i : path_) {
      Node& n = nodes_[static_cast<std::size_t>(i)];
      ++n.visits;
      n.value += v;
    }
  }

  const Root& root_;
  Root scratch_;
  int depth_;
  int plies_;
  std::vector<Node> nodes_;
  std::vector<int> path_;
};

struct Grown {
  std::vector<Learnt> learnt;
  int playouts = 0;
};

// Grows one tree until its count is spent or the watch calls it off.
void Grow(const Root& root, const std::vector<Move>& moves, std::uint64_t seed, int depth,
          int count, const Watch& watch, Grown& out) {
  Tree tree(root, moves, depth);
  for (int k = 0; count <= 0 || k < count; ++k) {
    if (watch.Over() || !tree.Iterate(Mix(seed, static_cast<std::uint64_t>(k)), watch)) break;
    ++out.playouts;
  }
  out.learnt = tree.Summary();
}

// Adds what another tree learnt of a candidate, reply by reply.
void Add(Learnt& to, const Learnt& from) {
  to.candidate.visits += from.candidate.visits;
  to.candidate.value += from.candidate.value;
  for (const Tried& r : from.replies) {
    auto at = std::find_if(to.replies.begin(), to.replies.end(),
                           [&](const Tried& q) { return Same(q.move, r.move); });
    if (at == to.replies.end()) {
      to.replies.push_back(r);
    } else {
      at->visits += r.visits;
      at->value += r.value;
    }
  }
}

// A candidate is as good as the player's best reply to it, among those
// tried often enough to tell; one whose replies were never tried so often,
// by its mean.
double Secure(const Learnt& c) {
  const int enough = std::max(kEnoughVisits, c.candidate.visits / kEnoughShare);
  double worst = c.candidate.visits ? c.candidate.value / c.candidate.visits : 0.0;
  bool any = false;
  for (const Tried& r : c.replies) {
    if (r.visits < enough) continue;
    const double mean = r.value / r.visits;
    if (!any || mean < worst) worst = mean;
    any = true;
  }
  return worst;
}

}  // namespace

std::size_t MostSecure(const std::vector<Weighed>& candidates) {
  int most = 0;
  for (const Weighed& c : candidates) most = std::max(most, c.visits);
  // A score may be below nought: the first kept candidate sets the bar.
  std::size_t best = 0;
  bool any = false;
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    const Weighed& w = candidates[c];
    if (w.visits == 0 || w.visits * kKeptShare < most) continue;
    const Weighed& b = candidates[best];
    if (!any || w.secure > b.secure || (w.secure == b.secure && w.visits > b.visits)) {
      best = c;
      any = true;
    }
  }
  return best;
}

Outcome RunTree(const Root& root, const std::vector<Move>& moves, std::uint64_t seed,
                const SearchSettings& settings) {
  const bool fixed = settings.playouts > 0;
  const int trees = fixed ? 1 : std::max(1, settings.threads);
  std::atomic<bool> halt{false};
  std::vector<Grown> grown(static_cast<std::size_t>(trees));
  std::vector<std::thread> helpers;
  // The helpers are joined before the search returns: they may read the stop.
  const Watch theirs = {settings.stop, &halt, !fixed, settings.deadline};
  for (int k = 1; k < trees; ++k)
    helpers.emplace_back(Grow, std::cref(root), std::cref(moves),
                         Mix(seed, static_cast<std::uint64_t>(k)), settings.depth, 0, theirs,
                         std::ref(grown[static_cast<std::size_t>(k)]));
  const Watch mine = {settings.stop, nullptr, !fixed, settings.deadline};
  Grow(root, moves, seed, settings.depth, settings.playouts, mine, grown[0]);
  halt = true;
  for (std::thread& h : helpers) h.join();

  std::vector<Learnt> learnt = grown[0].learnt;
  int used = grown[0].playouts;
  for (std::size_t k = 1; k < grown.size(); ++k) {
    used += grown[k].playouts;
    for (std::size_t c = 0; c < moves.size(); ++c) Add(learnt[c], grown[k].learnt[c]);
  }
  std::vector<Weighed> weighed;
  for (const Learnt& c : learnt) weighed.push_back({c.candidate.visits, Secure(c)});
  const std::size_t best = MostSecure(weighed);
  return {static_cast<int>(best), used};
}

}  // namespace velmora::search
