/*
 * Hands each turn's calls to the worker when the run mode made one; without it the search runs
 * inside Advance, and Cancel and Follow do nothing.
 */
#include "computer/SearchPlayer.h"

namespace velmora {

SearchPlayer::SearchPlayer(const LevelSettings& level, SearchRun run) : level_(level) {
  if (run == SearchRun::OnWorker) worker_ = std::make_unique<SearchWorker>();
}

bool SearchPlayer::Advance(GameState& s, Platform& p) {
  return worker_ ? worker_->Tick(s, p, level_.level) : SearchTick(s, p, level_.level);
}

void SearchPlayer::Cancel() {
  if (worker_) worker_->Cancel();
}

void SearchPlayer::Follow(GameState& s) {
  if (worker_) worker_->Follow(s);
}

}  // namespace velmora
