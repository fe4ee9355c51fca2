#pragma once
// What each piece type does in battle, read from the result table of the
// data file in use, so that a data file of the player's own is told as
// truly as the game's: the help's table of the pieces and the tooltip over
// the player's own pieces both read it here. The tip never speaks of an
// enemy piece, whose type the player is not to know.
#include <QString>
#include <QStringList>

#include "game/BattleOdds.h"
#include "game/GameState.h"

namespace velmora {

// A type's name from the data file, without the blanks that pad it there.
QString PieceName(const GameState& s, Long type);

// A type's powers, one line each: its name and range (and that it flies),
// then the types it beats, loses to and trades with when it attacks, and
// when it is attacked. Only types of the fleet are named, and of the
// attackers only those that move; a line with nobody in it is left out.
QStringList PowerLines(const GameState& s, Long type);

// The tooltip over the cell (x, y): the powers of the player's own piece
// there; empty over an enemy piece, empty sea or off the board.
QString PieceTip(const GameState& s, Long x, Long y);

}  // namespace velmora
