/*
 * Carries a searching level's turn from the settings in the state to a move on the board.
 * SearchTick does it within one call, while SearchWorker::Tick starts a detached thread on a copy
 * of the state and picks up the result on a later call. Both end in PlaySearchChoice, which asks
 * the live board again before moving. Worker and thread share one Job: the stop flag goes one way,
 * the result and finished flag the other.
 */
#include "computer/SearchTurn.h"

#include <algorithm>
#include <thread>

#include "computer/ThinkPhases.h"
#include "game/MoveGen.h"

namespace velmora {

namespace {

// The last playouts, the threads' end and the move itself take a little of
// the budget.
constexpr auto kMoveMargin = std::chrono::milliseconds(15);

// hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
int Cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace

SearchSettings SettingsOf(const GameState& s) {
  SearchSettings settings;
  settings.playouts = std::max(0, s.SearchPlayouts);
  settings.threads = settings.playouts > 0 ? 1 : Cores();
  // A budget of 100 ms ends the search 85 ms from now; one under 15 ms gives a deadline already
  // past.
  settings.deadline = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(std::max(1, s.SearchBudgetMs)) - kMoveMargin;
  return settings;
}

bool PlaySearchChoice(GameState& s, Platform& p, const SearchChoice& c) {
  s.ThinkProgress = 0;
  if (!c.found) return false;
  s.CurX = c.sx;
  s.CurY = c.sy;
  s.Selected = False;
  SelectKoma(s, p, True);
  // InBan comes first because it guards the index into MoveMap.
  if (!InBan(c.dx, c.dy) || s.MoveMap[c.dx][c.dy] <= 0) {
    s.Selected = False;
    return false;
  }
  PlayTo(s, p, c.dx, c.dy);
  s.ThinkStep = kFirstThinkStep;
  s.ThinkTimerOn = false;
  return true;
}

bool SearchTick(GameState& s, Platform& p, ComputerLevel level) {
  s.ThinkStep = kSearchStep;
  const std::uint64_t seed = NextSearchSeed(s);
  const SearchChoice c = ChooseSearchMove(s, level, seed, SettingsOf(s));
  // A side with no move at all waits, as the step machine does.
  return PlaySearchChoice(s, p, c);
}

void SearchWorker::Cancel() {
  if (!job_) return;
  // The thread holds its own share of the Job, so the flag outlives the reset below.
  job_->stop = true;
  job_.reset();
}

void SearchWorker::Follow(GameState& s) {
  if (Busy() && (s.ComTurn != True || s.ThinkStep != kSearchStep || s.Ban != board_)) {
    Cancel();
    s.ThinkProgress = 0;
  }
}

int SearchWorker::Progress() const {
  if (!Busy()) return 0;
  const auto spent = std::chrono::steady_clock::now() - start_;
  const auto whole = deadline_ - start_;
  // A budget of 15 ms or less leaves no span to divide by.
  if (whole.count() <= 0) return 100;
  return static_cast<int>(std::clamp<long long>(100 * spent.count() / whole.count(), 0, 100));
}

bool SearchWorker::Tick(GameState& s, Platform& p, ComputerLevel level) {
  if (s.MoveInProgress != 0) return false;
  Follow(s);
  if (s.ComTurn != True) return false;
  if (!Busy()) {
    s.ThinkStep = kSearchStep;
    board_ = s.Ban;
    const SearchSettings base = SettingsOf(s);
    start_ = std::chrono::steady_clock::now();
    deadline_ = base.deadline;
    const std::uint64_t seed = NextSearchSeed(s);
    job_ = std::make_shared<Job>();
    // The state is captured by value, so the search never reads the board the window is changing.
    std::thread([job = job_, copy = s, level, seed, base] {
      SearchSettings settings = base;
      settings.stop = &job->stop;
      job->result = ChooseSearchMove(copy, level, seed, settings);
      // Pairs with the acquire load in Tick: whoever sees true also sees the whole result.
      job->finished.store(true, std::memory_order_release);
    }).detach();
    return false;
  }
  if (!job_->finished.load(std::memory_order_acquire)) {
    // The banner's mark moves on in steps of a tenth.
    const int shown = Progress() / 10 * 10;
    if (shown != s.ThinkProgress) {
      s.ThinkProgress = shown;
      p.WriteBan(s);
    }
    return false;
  }
  const SearchChoice c = job_->result;
  // The result is copied out first, since this may free the Job.
  job_.reset();
  return s.Ban == board_ && PlaySearchChoice(s, p, c);
}

}  // namespace velmora
