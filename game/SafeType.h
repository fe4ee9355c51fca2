#pragma once
// The type of a board code as an index into the 0..15 tables.
//
// KomaType (code % 16) is negative for a negative code, and a placement file
// can put any number on the board. Every table lookup goes through SafeType,
// which keeps the remainder in 0..15 (for a negative code the remainder is
// taken upwards, so that adding or removing 16 keeps the type).
#include "game/GameState.h"

namespace velmora {

inline Long SafeType(Long code) {
  const Long t = KomaType(code);
  return t < 0 ? t + kComCodeOffset : t;
}

}  // namespace velmora
