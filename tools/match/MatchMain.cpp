// velmora-match: seeded games of the computer player, at a level, against
// the yardstick opponents (random, capturing, the step machine itself on the
// other side, the one-ply player and the human-knowledge one, and the
// careful and blockade players written apart from the search), one line per
// game and a report per level and opponent.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "game/Deduction.h"
#include "game/EndRules.h"
#include "tools/match/MatchPlay.h"

using velmora::match::GameResult;
using velmora::match::Match;
using velmora::match::Opponent;
using velmora::match::Outcome;
using velmora::match::Rules;

namespace {

// The names of a comma-separated list.
std::vector<std::string> Names(const std::string& list) {
  // Splits at each comma and keeps whatever lies between, so "a,,b" gives "a", "" and "b", and an
  // empty list still gives one empty name. The result is therefore never empty.
  std::vector<std::string> names;
  std::size_t from = 0;
  // For "random,human" the first comma is at 6: "random" is taken, from becomes 7, the next search
  // finds nothing, and the tail "human" is added after the loop.
  for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
    names.push_back(list.substr(from, comma - from));
  names.push_back(list.substr(from));
  return names;
}

// Prints to stderr, so the reports on stdout stay readable by a program. It does not exit: the
// callers end the run with code 2.
void Usage() {
  std::fprintf(
      stderr,
      "usage: velmora-match [--games N] [--seed S]\n"
      "                     [--opponent random|capture|standard|oneply|human|careful|blockade\n"
      "                                 |both|all|NAME,NAME...]\n"
      "                     [--level standard|strong|fair|all|NAME,NAME...] [--playouts N]\n"
      "                     [--jobs N]\n"
      "                     [--cap MOVES] [--accept-stall] [--check] [--show] [--quiet] [--json]\n"
      "                     [--data FILE]\n"
      "Plays N seeded games (seeds S, S+1, ...) against each chosen opponent\n"
      "(both: random and capture; all: the seven), at each chosen level.\n"
      "--level   the computer's levels (standard); --playouts a move of the\n"
      "          searching levels (2400); --jobs games played at once (1)\n"
      "--cap     moves a side before a game counts as capped (500)\n"
      "--accept-stall  the opponent accepts the draw offered after 100 moves a\n"
      "          side without a battle (by default it plays on)\n"
      "--check   check the board after every tick and move; exit 1 on a fault\n"
      "--show    print the board after every move (with one game: to watch it)\n"
      "--quiet   only the reports\n"
      "--json    only the reports, one JSON object a line for each level and\n"
      "          opponent, with the mean and 99th percentile of the computer's\n"
      "          move times\n"
      "--deduce  instead: the mean number of types the player can still tell\n"
      "          apart for an enemy piece after 20, 50 and 100 moves a side\n");
}

// What the player's deductions narrow: over the games against each
// opponent, the mean count of candidate types per enemy piece standing
// after 20, 50 and 100 moves a side (games that ended sooner leave out).
int Deduce(const Match& match, int games, std::uint32_t seed,
           const std::vector<Opponent>& opponents, const Rules& base) {
  // Moves a side. The arrays of three below and the loops up to 3 go with this list and must grow
  // with it.
  constexpr int kAfter[] = {20, 50, 100};
  for (Opponent opponent : opponents) {
    // Sums over all pieces of all games that got this far, not a mean of per-game means: a game
    // with more enemy pieces left weighs more.
    long pieces[3] = {}, candidates[3] = {}, reached[3] = {};
    for (int g = 0; g < games; ++g) {
      int moves = 0;
      Rules rules = base;
      // Takes the place of any hook in the copied rules, such as the board printing of --show. It
      // holds references to this iteration's move counter and to the sums, which works because
      // Play runs to its end on this thread before they go away.
      rules.afterMove = [&](const velmora::GameState& s) {
        ++moves;
        for (int k = 0; k < 3; ++k) {
          // The hook runs after a move of either side, so 20 moves a side is the 40th call. It
          // does not run for a move that ends the game, so a game ending on its 40th move is not
          // counted as reached.
          if (moves != 2 * kAfter[k]) continue;
          ++reached[k];
          for (velmora::Long x = 1; x <= velmora::kBoardSize; ++x)
            for (velmora::Long y = 1; y <= velmora::kBoardSize; ++y) {
              // One bit for each type still possible: a mask with three bits set adds 3 to the
              // candidates and 1 to the pieces. A zero mask is skipped, or it would pull the mean
              // down.
              const velmora::TypeMask m = velmora::Candidates(s, x, y);
              if (!m) continue;
              ++pieces[k];
              candidates[k] += std::popcount(static_cast<unsigned>(m));
            }
        }
      };
      match.Play(seed + static_cast<std::uint32_t>(g), opponent, rules);
    }
    std::printf("deduce opponent=%s games=%d", velmora::match::Name(opponent), games);
    // Each counted piece adds at least one candidate, so a printed mean of 0.00 can only mean that
    // no piece was counted. The number of games beside it tells how much the mean rests on.
    for (int k = 0; k < 3; ++k)
      std::printf(
          " after_%d=%.2f (%ld games)", kAfter[k],
          pieces[k] ? static_cast<double>(candidates[k]) / static_cast<double>(pieces[k]) : 0.0,
          reached[k]);
    std::printf("\n");
  }
  return 0;
}

// The totals of one level against one opponent. main fills it through Count after the playing
// threads have joined, so it needs no lock.
struct Summary {
  int games = 0, wins = 0, losses = 0, draws = 0, capped = 0, faults = 0;
  long long moves = 0;                             // both sides
  std::vector<float> moveMs;                       // each move of the computer
  std::array<int, velmora::kEndRuleCount> ends{};  // by EndRule
  int stuck = 0;                                   // a step machine found no move in a whole turn
  int atCap = 0;                                   // reached the move cap
  int stalled = 0;                                 // reached a draw offer
};

// Adds one finished game. Each outcome raises exactly one counter, so wins, losses, draws and
// capped add up to games, and atCap and stuck add up to capped.
void Count(Summary& sum, const GameResult& r) {
  ++sum.games;
  sum.moves += r.computerMoves + r.playerMoves;
  switch (r.outcome) {
    case Outcome::Win: ++sum.wins; break;
    case Outcome::Loss: ++sum.losses; break;
    case Outcome::Draw: ++sum.draws; break;
    case Outcome::Capped: ++sum.capped; break;
  }
  // The rule is the index into ends, and the bound keeps a value outside the array from being
  // written. A capped game comes with EndRule::None, so its rule says nothing of why it stopped.
  const auto rule = static_cast<std::size_t>(r.rule);
  if (rule < sum.ends.size()) ++sum.ends[rule];
  // Told apart by the exact text that Match::Finish sets. If that text changes here or there,
  // games at the cap would be counted as stuck.
  if (r.outcome == Outcome::Capped) ++(r.end == "move cap" ? sum.atCap : sum.stuck);
  if (r.stallOffers > 0) ++sum.stalled;
  if (!r.fault.empty()) ++sum.faults;
  sum.moveMs.insert(sum.moveMs.end(), r.moveMs.begin(), r.moveMs.end());
}

struct MoveTimes {
  double mean = 0, p99 = 0;  // ms
};
// The 99th percentile is the time no more than one move in a hundred took
// longer than (the nearest rank).
MoveTimes TimesOf(std::vector<float> ms) {
  MoveTimes t;
  // Without this, an empty list would divide by zero and the rank below would wrap around to a
  // huge index.
  if (ms.empty()) return t;
  double total = 0;
  for (float m : ms) total += m;
  t.mean = total / static_cast<double>(ms.size());
  // This is n * 99 / 100 rounded up, less one for an index from zero. For 200 times: 19899 / 100 =
  // 198, so index 197, with two times after it. For a single time: 198 / 100 = 1, so index 0.
  const std::size_t rank = (ms.size() * 99 + 99) / 100 - 1;
  // Puts only the element of that rank in its sorted place, which is all that is needed and
  // cheaper than a full sort.
  std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(rank), ms.end());
  t.p99 = ms[rank];
  return t;
}

// The counts of each end rule, the games that stalled (reached a draw
// offer), hit the move cap or stuck, and the mean length.
void PrintEnds(const char* level, const char* opponent, const Summary& sum, bool json) {
  // One stands in for zero games, so the means come out as 0 and not as a division by zero. The
  // moves are of both sides, hence the halving: 1234 moves in 10 games are 61.7 a side.
  const double n = sum.games > 0 ? sum.games : 1;
  const double mean = static_cast<double>(sum.moves) / (2.0 * n);
  if (json) {
    std::printf(
        "{\"level\":\"%s\",\"opponent\":\"%s\",\"games\":%d,\"computer_wins\":%d,"
        "\"losses\":%d,\"draws\":%d,\"capped\":%d,\"faults\":%d,\"ends\":{",
        level, opponent, sum.games, sum.wins, sum.losses, sum.draws, sum.capped, sum.faults);
    // The ends a match can reach, by their report's keys.
    const char* comma = "";
    // The separator is empty until the first key has been printed, and skipped rows leave it
    // alone, so no comma leads or trails whichever rows have a key. Finish uses the same empty key
    // to tell that a game ended without a proper rule.
    for (const velmora::EndRuleRow& row : velmora::EndRules()) {
      if (*row.matchKey == '\0') continue;
      std::printf("%s\"%s\":%d", comma, row.matchKey, sum.ends[static_cast<std::size_t>(row.rule)]);
      comma = ",";
    }
    const MoveTimes times = TimesOf(sum.moveMs);
    std::printf(
        "},\"stalled\":%d,\"at_cap\":%d,\"turn_stuck\":%d,\"mean_moves_a_side\":%.1f,"
        "\"mean_moves\":%.1f,\"mean_move_ms\":%.2f,\"p99_move_ms\":%.2f}\n",
        sum.stalled, sum.atCap, sum.stuck, mean, 2 * mean, times.mean, times.p99);
    return;
  }
  std::printf("ends opponent=%s", opponent);
  for (const velmora::EndRuleRow& row : velmora::EndRules())
    if (*row.matchKey != '\0')
      std::printf(" %s=%d", row.matchKey, sum.ends[static_cast<std::size_t>(row.rule)]);
  std::printf(" stalled=%d at_cap=%d turn_stuck=%d mean_moves_a_side=%.1f\n", sum.stalled,
              sum.atCap, sum.stuck, mean);
}

// The board after a move, the computer's side on top: the player's pieces
// as capitals by type (A the first type of the data file), the computer's in
// small letters, the island's closed cells as #, the move's end marked *.
void ShowBoard(const velmora::GameState& s) {
  using namespace velmora;
  // ComTurn already names the side to move next, so when it is set the player has just moved.
  std::string out =
      std::string(s.ComTurn ? "after the player's move" : "after the computer's move") + " to (" +
      std::to_string(s.LastX) + "," + std::to_string(s.LastY) + ")\n";
  // The text goes row by row, while Ban is indexed column first, so y is the outer loop here and x
  // the first index below.
  for (Long y = 1; y <= kBoardSize; ++y) {
    out += y < 10 ? " " : "";
    out += std::to_string(y) + " ";
    for (Long x = 1; x <= kBoardSize; ++x) {
      // The cell's own sign comes first and a piece overwrites it. Type 1 becomes A or a, type 3 C
      // or c. A computer piece with a type below 1 keeps the cell's sign.
      char c = y == kIslandRow && !IsChannelColumn(x) ? '#' : '.';
      if (IsPlayerKoma(s, x, y)) c = static_cast<char>('A' + KomaType(s.Ban[x][y]) - 1);
      else if (IsComKoma(s, x, y) && KomaType(s.Ban[x][y]) >= 1)
        c = static_cast<char>('a' + KomaType(s.Ban[x][y]) - 1);
      out += c;
      // The mark takes the place of the space between cells, so the columns stay aligned.
      out += x == s.LastX && y == s.LastY ? '*' : ' ';
    }
    out += '\n';
  }
  // The board goes out in one call, so with several jobs the boards of different games can follow
  // each other but are not mixed line by line.
  std::fputs(out.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int games = 1000;
  std::uint32_t seed = 1;
  std::vector<Opponent> opponents = {Opponent::Random, Opponent::Capture};
  std::vector<velmora::ComputerLevel> levels = {velmora::ComputerLevel::Standard};
  Rules rules;
  bool quiet = false;
  bool json = false;
  bool deduce = false;
  int jobs = 1;
  std::string data = VELMORA_MATCH_DATA;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option and moves i past it, so the loop does not read it as an
    // option. An option at the end of the line without its value ends the program with code 2.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--games") games = std::atoi(value().c_str());
    else if (a == "--seed")
      seed = static_cast<std::uint32_t>(std::strtoul(value().c_str(), nullptr, 10));
    else if (a == "--cap") rules.moveCap = std::atoi(value().c_str());
    else if (a == "--check") rules.check = true;
    else if (a == "--show") rules.afterMove = ShowBoard;
    else if (a == "--quiet") quiet = true;
    else if (a == "--json") json = quiet = true;
    else if (a == "--accept-stall") rules.acceptStall = true;
    else if (a == "--deduce") deduce = true;
    else if (a == "--data") data = value();
    else if (a == "--jobs") jobs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--playouts") rules.playouts = std::max(1, std::atoi(value().c_str()));
    else if (a == "--level") {
      // The list replaces the default and that of an earlier --level. Within it "all" replaces the
      // names before it and later names are added, so "all,fair" plays fair twice.
      levels.clear();
      for (const std::string& name : Names(value())) {
        velmora::ComputerLevel one{};
        if (name == "all")
          levels = {velmora::ComputerLevel::Standard, velmora::ComputerLevel::Strong,
                    velmora::ComputerLevel::Fair};
        else if (velmora::match::LevelNamed(name, one)) levels.push_back(one);
        else {
          Usage();
          return 2;
        }
      }
    } else if (a == "--opponent") {
      // Works like the levels: "both,human" gives three opponents, while "human,both" gives two,
      // because "both" sets the list afresh.
      opponents.clear();
      for (const std::string& o : Names(value())) {
        Opponent one{};
        if (o == "both") opponents = {Opponent::Random, Opponent::Capture};
        else if (o == "all")
          opponents = {Opponent::Random, Opponent::Capture, Opponent::Standard, Opponent::Oneply,
                       Opponent::Human,  Opponent::Careful, Opponent::Blockade};
        else if (velmora::match::OpponentNamed(o, one)) opponents.push_back(one);
        else {
          Usage();
          return 2;
        }
      }
    } else {
      Usage();
      return 2;
    }
  }

  // Start-up runs once here. Play is const and begins each game from a copy of the loaded state,
  // so this one object serves all levels, opponents and threads.
  const Match match(data);
  if (!match.Ready()) {
    std::fprintf(stderr, "velmora-match: start-up failed with the data file %s\n", data.c_str());
    return 2;
  }
  if (levels.empty() || opponents.empty()) {
    Usage();
    return 2;
  }
  // The deductions are measured at the first chosen level only. The loop further down sets the
  // level again for each report.
  rules.level = levels.front();
  if (deduce) return Deduce(match, games, seed, opponents, rules);

  int faults = 0;
  for (const velmora::ComputerLevel level : levels)
    for (Opponent opponent : opponents) {
      rules.level = level;
      Summary sum;
      const auto start = std::chrono::steady_clock::now();
      // Games are independent: with --jobs they are played side by side and
      // reported in seed order all the same.
      std::vector<GameResult> results(static_cast<std::size_t>(games > 0 ? games : 0));
      {
        // Hands out game numbers: fetch_add gives each number to one thread, and a thread stops at
        // its first number not below games. A slow game thus holds up only its own thread.
        std::atomic<int> next{0};
        const auto work = [&] {
          for (int g; (g = next.fetch_add(1)) < games;)
            results[static_cast<std::size_t>(g)] =
                match.Play(seed + static_cast<std::uint32_t>(g), opponent, rules);
        };
        // This thread plays too, so --jobs 4 starts three helpers and --jobs 1 none. All must be
        // joined before the block ends: they use next and work by reference, and the results are
        // read right after.
        std::vector<std::thread> helpers;
        for (int j = 1; j < jobs; ++j) helpers.emplace_back(work);
        work();
        for (std::thread& h : helpers) h.join();
      }
      for (const GameResult& r : results) {
        Count(sum, r);
        // With --quiet a game with a fault still gets its line. With --json it does not, since
        // that would break the one object a line; the object's own faults count tells of it.
        if (!quiet || (!json && !r.fault.empty()))
          std::printf(
              "game seed=%u opponent=%s first=%s result=%s moves=%d/%d digest=%08x "
              "end=\"%s\"%s%s%s\n",
              r.seed, velmora::match::Name(r.opponent), r.computerFirst ? "computer" : "player",
              velmora::match::Name(r.outcome), r.computerMoves, r.playerMoves,
              static_cast<unsigned>(r.moveDigest), r.end.c_str(),
              r.stallOffers ? (" stall_offers=" + std::to_string(r.stallOffers)).c_str() : "",
              r.fault.empty() ? "" : " FAULT: ", r.fault.c_str());
      }
      // Wall time of the whole batch, so games_per_s gains from more jobs, while the move times
      // are taken inside each game.
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const double n = sum.games > 0 ? sum.games : 1;
      const char* levelName = velmora::match::Name(level);
      if (json) {
        PrintEnds(levelName, velmora::match::Name(opponent), sum, true);
        std::fflush(stdout);
        faults += sum.faults;
        continue;
      }
      std::printf(
          "summary level=%s opponent=%s games=%d computer_wins=%d (%.1f%%) losses=%d draws=%d "
          "capped=%d "
          "mean_moves_a_side=%.1f games_per_s=%.0f mean_move_ms=%.2f p99_move_ms=%.2f%s\n",
          levelName, velmora::match::Name(opponent), sum.games, sum.wins, 100.0 * sum.wins / n,
          sum.losses, sum.draws, sum.capped, static_cast<double>(sum.moves) / (2.0 * n),
          seconds > 0 ? sum.games / seconds : 0.0, TimesOf(sum.moveMs).mean,
          TimesOf(sum.moveMs).p99,
          sum.faults ? (" faults=" + std::to_string(sum.faults)).c_str() : "");
      PrintEnds(levelName, velmora::match::Name(opponent), sum, false);
      std::fflush(stdout);
      faults += sum.faults;
    }
  // A fault in any level or opponent makes the exit code 1. Wrong usage and failed start-up have
  // already returned 2.
  return faults == 0 ? 0 : 1;
}
