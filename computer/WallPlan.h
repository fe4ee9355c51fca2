#pragma once
// What a searching level aims at when the game has gone quiet: the weakest
// point of the player's wall, a piece of the player's on the computer's
// ways through the island (the channels and the cells about them) that a
// piece of the computer's surely beats, the one a beater reaches in the
// fewest moves (aircraft fly over the island and everything on it; a ship
// must wait for its own pieces to step aside and beat the enemy's on the
// way). A move that strikes it, brings the nearest beater nearer or clears
// its way gains the more the longer nothing has been fought; a step
// straight back loses clearly. The gain is well under a piece, so that the
// playouts still refuse a step that throws material away.
//
// The plan is read afresh from the position every turn: the game keeps
// nothing of it but the moves since the last battle.
#include <vector>

#include "computer/Playout.h"

namespace velmora::search {

struct Root;

struct WallPlan {
  int target = -1;       // the holder's cell; none: no plan
  TypeMask beaters = 0;  // the computer's types that surely beat it
  int weight = 0;        // points for each move the strike comes nearer
  // What each of the computer's moves that serves the plan gains.
  std::vector<std::pair<playout::Move, int>> gains;

  bool Active() const { return target >= 0; }
};

// The plan for the root's position after `quietPlies` moves of both sides
// without a battle; none while something was fought lately, while a sure
// capture is in reach or when no holder of the ways can be surely beaten.
WallPlan PlanOf(const Root& r, long quietPlies);

// What the computer's move `m` from the root is worth to the plan, in the
// playouts' points: its gain, or a clear loss for a step straight back.
int PlanGain(const Root& r, playout::Move m);

// Whether the plan counts `m` as its own: a strike at the holder, a
// beater's step nearer or a step out of its way.
bool ServesPlan(const Root& r, playout::Move m);

}  // namespace velmora::search
