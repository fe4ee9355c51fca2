#include "tools/match/Careful.h"

#include <algorithm>
#include <utility>

#include "game/Flood.h"
#include "tools/match/Threats.h"

namespace velmora::match {

namespace {

// What a piece is worth: one, and a tenth for every enemy piece it beats
// attacking or holds against; a transport, which wins the game, far more.
std::array<double, 16> Values(const PlayerView& v) {
  std::array<double, 16> value{};
  for (Long t = 1; t <= kLastType; ++t) {
    double beats = 0, holds = 0;
    for (Long d = 1; d <= kLastType; ++d) {
      if (EndOf(v, t, d) == AttackEnd::Win) beats += static_cast<double>(v.fleet[d]);
      if (v.range[d] > 0 && EndOf(v, d, t) == AttackEnd::Lose)
        holds += static_cast<double>(v.fleet[d]);
    }
    value[static_cast<std::size_t>(t)] = 1 + (beats + holds) / 10 + (t == kTransport ? 4 : 0);
  }
  return value;
}

// What a lost game weighs against pieces: a landing next move, and one
// that two moves could make.
constexpr double kLanding = 40;
constexpr double kLandingInTwo = 4;
constexpr double kTransportStep = 0.5;  // a step nearer the enemy's home row, where safe
constexpr double kEscort = 0.2;         // a piece beside a transport
constexpr double kAdvance = 0.02;       // a row nearer the enemy
constexpr double kJitter = 0.01;        // ties, broken by the seed

struct Judge {
  const PlayerView& now;
  std::array<double, 16> value;

  // The position for the player: the pieces it could lose next move, the
  // landings it leaves open, how far its transports stand from the enemy's
  // home row where nothing reaches them, and how far forward it stands.
  struct Judged {
    double score = 0;
    double landing = 0;  // the chance of a landing next move
  };
  Judged Position(const PlayerView& v) const {
    const Threats threats = ThreatsOf(v);
    const double landing = LandingChance(threats);
    double score = -kLanding * landing - kLandingInTwo * LandingChanceIn(v, threats, 2);
    const reach::Way transportWay = reach::WayOf(false, true, v.island, OwnPass(threats.cells));
    for (Long x = 1; x <= kBoardSize; ++x)
      for (Long y = 1; y <= kBoardSize; ++y) {
        const Long t = v.own[x][y];
        if (!t) continue;
        const double danger = Danger(v, threats, x, y, t);
        score -= danger * value[static_cast<std::size_t>(t)];
        if (t != kTransport) {
          if (v.range[t] > 0) score += kAdvance * static_cast<double>(kBoardSize - y);
          continue;
        }
        if (danger == 0) {
          const int steps = std::min(
              reach::StepsTo(reach::OriginAt(x, y), reach::RowMask(kComHomeRow), 30, transportWay),
              30);
          score -= kTransportStep * steps;
        }
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
          if (InBan(nx, ny) && v.own[nx][ny] && v.own[nx][ny] != kTransport) {
            score += kEscort;
            break;
          }
      }
    return {score, landing};
  }

  double Worth(const PlayerView& v, Long x, Long y) const {
    const std::array<double, 16> w = TypeWeights(v, v.enemy[x][y]);
    double sum = 0;
    for (Long t = 1; t <= kLastType; ++t)
      sum += w[static_cast<std::size_t>(t)] * value[static_cast<std::size_t>(t)];
    return sum;
  }
};

struct Scored {
  double score = 0;
  double landing = 0;     // the chance of a landing next move left by the move
  bool risky = false;     // an attack into a likely loss
  bool hopeless = false;  // an attack it is sure to lose
};

Scored Score(const Judge& judge, const Step& m) {
  const PlayerView& v = judge.now;
  const Long mover = v.own[m.sx][m.sy];
  Scored s;
  if (mover == kTransport && m.dy == kComHomeRow) {
    s.score = 1e6;
    return s;
  }
  const PlayerView won = After(v, m);
  if (!Enemy(v, m.dx, m.dy)) {
    const Judge::Judged j = judge.Position(won);
    s.score = j.score;
    s.landing = j.landing;
    return s;
  }
  const Chances c = AttackChances(v, mover, v.enemy[m.dx][m.dy]);
  s.risky = LikelyLoss(c);
  s.hopeless = c.win + c.both == 0;
  PlayerView lost = v;
  lost.own[m.sx][m.sy] = 0;
  PlayerView both = lost;
  both.enemy[m.dx][m.dy] = 0;
  const double worth = judge.Worth(v, m.dx, m.dy);
  const double mine = judge.value[static_cast<std::size_t>(mover)];
  s.score = (c.win + c.both) * worth - (c.lose + c.both) * mine;
  for (const auto& [chance, after] : {std::pair{c.win, &won}, {c.lose, &lost}, {c.both, &both}}) {
    if (chance == 0) continue;
    const Judge::Judged j = judge.Position(*after);
    s.score += chance * j.score;
    s.landing += chance * j.landing;
  }
  return s;
}

}  // namespace

bool LikelyLoss(const Chances& c) { return c.lose >= 1.0 / 3 || c.lose > c.win + c.both; }

Step CarefulMove(const PlayerView& v, std::mt19937& draws) {
  const Judge judge{v, Values(v)};
  std::uniform_real_distribution<double> jitter(0, kJitter);
  std::vector<Scored> scored;
  scored.reserve(v.moves.size());
  for (const Step& m : v.moves) {
    scored.push_back(Score(judge, m));
    scored.back().score += jitter(draws);
  }
  const auto best = [&](bool riskyToo) {
    std::size_t pick = v.moves.size();
    for (std::size_t i = 0; i < scored.size(); ++i) {
      if (scored[i].hopeless || (scored[i].risky && !riskyToo)) continue;
      if (pick == v.moves.size() || scored[i].score > scored[pick].score) pick = i;
    }
    return pick;
  };
  std::size_t pick = best(false);
  // An attack into a likely loss only where nothing else stops a landing.
  if (pick == v.moves.size() || scored[pick].landing > 0) {
    const std::size_t bold = best(true);
    if (bold != v.moves.size() &&
        (pick == v.moves.size() || scored[bold].landing < scored[pick].landing))
      pick = bold;
  }
  // Every move a sure loss: the least bad of them.
  if (pick == v.moves.size())
    pick = static_cast<std::size_t>(
        std::max_element(scored.begin(), scored.end(),
                         [](const Scored& a, const Scored& b) { return a.score < b.score; }) -
        scored.begin());
  return v.moves[pick];
}

}  // namespace velmora::match
