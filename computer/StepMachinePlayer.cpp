#include "computer/ComputerPlayer.h"
#include "computer/ThinkPhases.h"

namespace velmora {

namespace {

// 標準: the step machine, one phase a tick (computer/ThinkPhases.h). All it
// keeps between ticks is in the state: the step, the cycles, the capture
// table.
class StepMachinePlayer final : public ComputerPlayer {
 public:
  const LevelSettings& Level() const override { return kStandardLevel; }
  bool Advance(GameState& s, Platform& p) override {
    FastTrials trials;
    return RunThinkStep(s, p, trials);
  }
};

}  // namespace

const LevelSettings kStandardLevel = {
    .level = ComputerLevel::Standard,
    .name = "standard",
    .caption = VELMORA_TEXT("LevelMenu", "標準"),
    .tip = VELMORA_TEXT("LevelMenu", "決まった手順で指します。あなたの駒の種類も見ています"),
    .make = [](SearchRun) -> std::unique_ptr<ComputerPlayer> {
      return std::make_unique<StepMachinePlayer>();
    },
};

}  // namespace velmora
