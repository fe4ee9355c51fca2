#pragma once
// The steps a computer's turn can stand at between two ticks: the phases of
// the step machine in the order they run, and the one step of a searching
// level at work. A record takes down the step that chose each computer move
// and the step of a turn it was closed in, and reads both against this list.
#include <algorithm>
#include <array>

#include "game/GameState.h"

namespace velmora {

inline constexpr std::array<Long, 8> kStepMachineSteps = {9, 0, 1, 2, 3, 4, 5, 8};
// A search at work: a step the machine has no phase of. Whatever sets the
// board anew sets the step back to the first phase.
inline constexpr Long kSearchStep = 6;

constexpr bool IsStepMachineStep(Long step) {
  return std::find(kStepMachineSteps.begin(), kStepMachineSteps.end(), step) !=
         kStepMachineSteps.end();
}

// A step that can choose a computer move, of any level.
constexpr bool IsComputerStep(Long step) { return IsStepMachineStep(step) || step == kSearchStep; }

// A step a turn of the level can stand at: the standard level runs the
// machine; a searching one stands at the first step until its search starts.
constexpr bool IsStepOfLevel(ComputerLevel level, Long step) {
  if (level == ComputerLevel::Standard) return IsStepMachineStep(step);
  return step == kFirstThinkStep || step == kSearchStep;
}

}  // namespace velmora
