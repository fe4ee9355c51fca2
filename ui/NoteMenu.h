#pragma once
// The player's notes on the computer's pieces: the small menu that sets one
// and their drawing over the board.
#include <QMenu>
#include <QPainter>
#include <functional>

#include "game/GameState.h"
#include "ui/ShortNames.h"

namespace velmora {

// The fleet's types, each with its count, then one item that clears the
// note; choose gets the chosen type, 0 for clearing. The types the player's
// deductions have ruled out for the piece on (x, y) stay in their places,
// greyed: they tell nothing the deductions could not.
QMenu* BuildNoteMenu(const GameState& s, Long x, Long y, QWidget* parent,
                     const std::function<void(Integer)>& choose);

// Each noted computer piece shows its noted type's short name, small, over
// its top edge. The painter's origin is the board's.
void DrawNotes(QPainter& painter, const GameState& s);
// One such band over the top edge of the cell (x, y), on `back`.
void DrawNoteBand(QPainter& painter, Long x, Long y, const QString& text, const QColor& back);
// The band's font, from the painter's, and where the band lies: along the
// top of the cell and inside it, tall enough for its text.
constexpr int kNoteBandMinHeight = 13;
QFont NoteBandFont(const QFont& base);
QRect NoteBandRect(const QFontMetrics& metrics, Long x, Long y, const QString& text);

}  // namespace velmora
