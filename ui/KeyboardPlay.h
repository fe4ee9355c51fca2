#pragma once
// Playing with the keyboard: the arrows move the board's cursor (or, in
// placement, the stock's), Space or Return acts as the left button on the
// cursor's cell, Escape as the right button, and Tab goes between the board
// and the stock while there is a stock. Every key becomes the mouse event it
// stands for at the centre of the cell, so the rules see exactly a click.
// The board and the stock also tell accessibility what lies under their
// cursors.
#include <QString>
#include <functional>

#include "game/GameState.h"
#include "game/Platform.h"

namespace velmora {

class SurfaceView;

// What a key does on the board or the stock.
enum class KeyAction { None, Left, Right, Up, Down, Act, Cancel, Switch };
KeyAction KeyActionOf(int qtKey);

// What accessibility reads of the cell under each cursor; an enemy piece
// adds the player's note on it, with deductions the types it may still be,
// and with odds how an attack of the selected piece on it would end.
QString BoardCellText(const GameState& s, bool deductions = false, bool odds = false);
QString StockSlotText(const GameState& s);

class KeyboardPlay {
 public:
  // Runs a game handler the way the window runs a click: one at a time,
  // and shows the state after it.
  using Runner = std::function<void(const std::function<void()>&)>;
  // A press of a button on the board, in its pixels, as the window takes a
  // click there (the right button may open the note menu besides).
  using BoardPress = std::function<void(int button, int x, int y)>;

  KeyboardPlay(GameState& s, Platform& p, SurfaceView* board, SurfaceView* stock, Runner run,
               BoardPress press = {});

  // A key pressed on the board or the stock; false when it is not one of
  // the game's keys (it goes on to Qt).
  bool BoardKey(int qtKey);
  bool StockKey(int qtKey);

  // Brings the accessible names of the board and the stock in line with
  // the state.
  void Announce();
  // The board's text reads the deductions too (the view shows them).
  void SpeakDeductions(bool on) { deductions_ = on; }
  void SpeakOdds(bool on) { odds_ = on; }

 private:
  void MoveBoardCursor(int dx, int dy);
  void MoveStockCursor(int dx, int dy);
  bool SwitchTo(SurfaceView* view);

  GameState& s_;
  Platform& p_;
  SurfaceView* board_;
  SurfaceView* stock_;
  Runner run_;
  BoardPress press_;
  Long stockX_ = 0, stockY_ = 0;  // kept also where the stock shows no cursor
  bool deductions_ = false;
  bool odds_ = false;
};

}  // namespace velmora
