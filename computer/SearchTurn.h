#pragma once
// The searching levels' turn: the move that the search chose, played as the
// step machine plays its own, through PlayMove and so ExecuteMove. Without
// a window the search runs within one tick; the window runs it on a worker
// thread and polls it on its 1 ms ticks, so that the clock, the menus,
// resigning and quitting stay as quick as ever.
#include <atomic>
#include <memory>

#include "computer/Search.h"
#include "game/GameState.h"
#include "game/Platform.h"
#include "game/ThinkSteps.h"

namespace velmora {

// While the search is at work ThinkStep is kSearchStep (game/ThinkSteps.h);
// a search that sees the step set back is thrown away.

// How the state asks to search: its fixed playout count, or its time budget
// on every core.
SearchSettings SettingsOf(const GameState& s);

// Plays the choice; false when there was none or the board refused it.
bool PlaySearchChoice(GameState& s, Platform& p, const SearchChoice& c);

// The whole turn of the searching level in this tick: search, then move;
// true when it moved.
bool SearchTick(GameState& s, Platform& p, ComputerLevel level);

class SearchWorker {
 public:
  SearchWorker() = default;
  SearchWorker(const SearchWorker&) = delete;
  SearchWorker& operator=(const SearchWorker&) = delete;
  ~SearchWorker() { Cancel(); }

  // One tick of the computer's turn at the searching level: starts a search
  // on a copy of the state, or plays its move once it has finished (true).
  // A search whose game has moved on (another board, the turn over, the
  // step set back) is thrown away.
  bool Tick(GameState& s, Platform& p, ComputerLevel level);
  // Stops a running search at once and forgets it.
  void Cancel();
  // Cancels unless the state still waits for this search.
  void Follow(GameState& s);
  bool Busy() const { return job_ != nullptr; }
  // The share of the time budget spent, 0..100, for the banner's mark.
  int Progress() const;

 private:
  // What the search's thread shares with the window: a cancelled search is
  // left to end on its own, holding its job, so that the window never
  // waits for a thread the machine has not yet given a core.
  struct Job {
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    SearchChoice result;
  };
  std::shared_ptr<Job> job_;
  BoardArray board_{};
  std::chrono::steady_clock::time_point start_{}, deadline_{};
};

}  // namespace velmora
