#pragma once
// The player of a searching level: its turn is one search and the move it
// chose, run within the tick or on a worker thread polled on the ticks
// (computer/SearchTurn.h); the level's row says how it searches.
#include <memory>

#include "computer/ComputerPlayer.h"
#include "computer/SearchTurn.h"

namespace velmora {

class SearchPlayer final : public ComputerPlayer {
 public:
  SearchPlayer(const LevelSettings& level, SearchRun run);
  const LevelSettings& Level() const override { return level_; }
  bool Advance(GameState& s, Platform& p) override;
  void Cancel() override;
  void Follow(GameState& s) override;
  bool Busy() const override { return worker_ && worker_->Busy(); }
  int Progress() const override { return worker_ ? worker_->Progress() : 0; }

 private:
  const LevelSettings& level_;
  std::unique_ptr<SearchWorker> worker_;  // on a worker thread only
};

}  // namespace velmora
