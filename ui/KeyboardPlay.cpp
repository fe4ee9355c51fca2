/*
 * Turns keys into the mouse events of the board and the stock, and the state into text for
 * accessibility. A key is first mapped to an action; an arrow becomes a mouse move to the
 * neighbouring cell's centre, and Act or Cancel becomes a button press at the cursor. Game
 * handlers are called through the runner, except that board presses go to the press callback,
 * which uses the runner by default. Announce reads the resulting state and updates the two views'
 * names.
 */
#include "ui/KeyboardPlay.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "ui/BattleOddsView.h"
#include "ui/DeductionView.h"
#include "ui/PieceTips.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(KeyboardPlay)
};

struct KeyDef {
  int key;
  KeyAction action;
};
// Qt reports Shift+Tab as Key_Backtab. With only two views to go between, both directions mean the
// same switch.
constexpr std::array kKeys{
    KeyDef{Qt::Key_Left, KeyAction::Left},  KeyDef{Qt::Key_Right, KeyAction::Right},
    KeyDef{Qt::Key_Up, KeyAction::Up},      KeyDef{Qt::Key_Down, KeyAction::Down},
    KeyDef{Qt::Key_Space, KeyAction::Act},  KeyDef{Qt::Key_Return, KeyAction::Act},
    KeyDef{Qt::Key_Enter, KeyAction::Act},  KeyDef{Qt::Key_Escape, KeyAction::Cancel},
    KeyDef{Qt::Key_Tab, KeyAction::Switch}, KeyDef{Qt::Key_Backtab, KeyAction::Switch},
};

// Rows grow downwards, so Up is -1. Actions that are not arrows give no step.
std::pair<int, int> StepOf(KeyAction a) {
  switch (a) {
    case KeyAction::Left: return {-1, 0};
    case KeyAction::Right: return {1, 0};
    case KeyAction::Up: return {0, -1};
    case KeyAction::Down: return {0, 1};
    default: return {0, 0};
  }
}

// The centre of a cell in its surface's pixels.
int Centre(Long cell) { return static_cast<int>(cell) * kCell + kCell / 2; }

QString NameOf(const GameState& s, Long type) {
  return QString::fromStdString(s.KomaName[static_cast<std::size_t>(type)]);
}

}  // namespace

KeyAction KeyActionOf(int qtKey) {
  for (const KeyDef& k : kKeys)
    if (k.key == qtKey) return k.action;
  return KeyAction::None;
}

// Describes the cell under the cursor in a fixed order: place, occupant, then for an enemy the
// note, deductions and odds. An enemy's real type is never spoken.
QString BoardCellText(const GameState& s, bool deductions, bool odds) {
  if (!InBan(s.CurX, s.CurY)) return Texts::tr("盤");
  const QString cell = Texts::tr("%1列%2行").arg(s.CurX).arg(s.CurY);
  const Long code = s.Ban[static_cast<std::size_t>(s.CurX)][static_cast<std::size_t>(s.CurY)];
  // The computer's pieces are hidden: only that one stands there.
  if (code == 0) return Texts::tr("%1 空き").arg(cell);
  if (SideOf(code) != 0) {
    QString text = Texts::tr("%1 敵").arg(cell);
    const Integer note =
        s.Notes[static_cast<std::size_t>(s.CurX)][static_cast<std::size_t>(s.CurY)];
    // The range check also guards the name lookup; a note outside 1 to kLastType is left unspoken.
    if (note > 0 && note <= kLastType) text += Texts::tr(" メモ %1").arg(NameOf(s, note));
    if (deductions) text += Texts::tr(" 推測 %1").arg(PossibleTypes(s, s.CurX, s.CurY));
    // The odds are worked out only when asked for, and an empty tip adds nothing, not even the
    // space.
    if (const QString o = odds ? BattleOddsTip(s, s.CurX, s.CurY) : QString(); !o.isEmpty())
      text += ' ' + o;
    return text;
  }
  return Texts::tr("%1 自軍 %2").arg(cell, NameOf(s, KomaType(code)));
}

QString StockSlotText(const GameState& s) {
  if (!IsStockSlotCell(s.OkiX, s.OkiY)) return Texts::tr("空き");
  // The slot index is valid only for a stock cell, hence the check before it.
  const Integer code = s.OkiKomaList[static_cast<std::size_t>(StockSlot(s.OkiX, s.OkiY))];
  return code > 0 ? NameOf(s, KomaType(code)) : Texts::tr("空き");
}

KeyboardPlay::KeyboardPlay(GameState& s, Platform& p, SurfaceView* board, SurfaceView* stock,
                           Runner run, BoardPress press)
    : s_(s), p_(p), board_(board), stock_(stock), run_(std::move(run)), press_(std::move(press)) {
  // The default press captures this object, which must therefore stay where it was built.
  if (!press_)
    press_ = [this](int button, int x, int y) {
      run_([&] { BanFR_MouseDown(s_, p_, button, 0, x, y); });
    };
}

bool KeyboardPlay::BoardKey(int qtKey) {
  const KeyAction a = KeyActionOf(qtKey);
  if (a == KeyAction::None) return false;
  // Switching changes only the focus, so it comes before the turn check.
  if (a == KeyAction::Switch) return SwitchTo(stock_);
  // During the computer's turn the board is the computer's, as for the mouse.
  if (!s_.PlayerTurn) return true;
  // Centre takes a cell counted from 0: on a board 9 wide, 9 / 2 = 4 is the fifth column. An arrow
  // stops after placing the cursor there; Act and Cancel go on to press, provided the move did
  // bring the cursor onto the board.
  if (!InBan(s_.CurX, s_.CurY)) {
    // The first key finds the cursor off the board: it starts in the middle.
    run_([&] { BanFR_MouseMove(s_, p_, 0, 0, Centre(kBoardSize / 2), Centre(kBoardSize / 2)); });
    if (!InBan(s_.CurX, s_.CurY) || (a != KeyAction::Act && a != KeyAction::Cancel)) return true;
  }
  // The cursor counts from 1 and Centre from 0. With cells of 40 pixels, column 3 gives 2 * 40 +
  // 20 = 100.
  const int x = Centre(s_.CurX - 1), y = Centre(s_.CurY - 1);
  switch (a) {
    case KeyAction::Act: press_(kLeftButton, x, y); break;
    case KeyAction::Cancel: press_(kRightButton, x, y); break;
    default: {
      const auto [dx, dy] = StepOf(a);
      MoveBoardCursor(dx, dy);
    }
  }
  return true;
}

void KeyboardPlay::MoveBoardCursor(int dx, int dy) {
  // At an edge the clamp keeps the cursor on its cell, so a step off the board changes nothing.
  const Long x = std::clamp<Long>(s_.CurX + dx, 1, kBoardSize);
  const Long y = std::clamp<Long>(s_.CurY + dy, 1, kBoardSize);
  run_([&] {
    BanFR_MouseMove(s_, p_, 0, 0, Centre(x - 1), Centre(y - 1));
    // The mouse's cursor shows at the next tick; a key's at once.
    p_.WriteBan(s_);
  });
}

bool KeyboardPlay::StockKey(int qtKey) {
  const KeyAction a = KeyActionOf(qtKey);
  if (a == KeyAction::None) return false;
  if (a == KeyAction::Switch) return SwitchTo(board_);
  // Outside placement the stock's keys are taken but do nothing.
  if (!s_.PlaceMode) return true;
  // The mouse may have left the cursor elsewhere: the keys go on from there.
  if (IsStockSlotCell(s_.OkiX, s_.OkiY)) {
    // Stock cells count from 0, unlike the board's, so they go to Centre unchanged.
    stockX_ = s_.OkiX;
    stockY_ = s_.OkiY;
  }
  const int x = Centre(stockX_), y = Centre(stockY_);
  switch (a) {
    case KeyAction::Act: run_([&] { OkiKoma_MouseDown(s_, p_, kLeftButton, 0, x, y); }); break;
    case KeyAction::Cancel: run_([&] { OkiKoma_MouseDown(s_, p_, kRightButton, 0, x, y); }); break;
    default: {
      const auto [dx, dy] = StepOf(a);
      MoveStockCursor(dx, dy);
    }
  }
  return true;
}

void KeyboardPlay::MoveStockCursor(int dx, int dy) {
  const Long x = stockX_ + dx, y = stockY_ + dy;
  // A step to a place without a slot is dropped rather than clamped, and the remembered cell stays
  // valid.
  if (!IsStockSlotCell(x, y)) return;
  stockX_ = x;
  stockY_ = y;
  run_([&] {
    OkiKoma_MouseMove(s_, p_, 0, 0, Centre(x), Centre(y));
    p_.WriteBan(s_);
  });
}

bool KeyboardPlay::SwitchTo(SurfaceView* view) {
  // Without a stock (the game has begun) Tab goes on through the window.
  if (!s_.PlaceMode || view->isHidden()) return false;
  view->setFocus(Qt::TabFocusReason);
  return true;
}

// Texts are compared before they are set, so a repeated call on an unchanged state causes no
// accessibility update.
void KeyboardPlay::Announce() {
  const QString board = BoardCellText(s_, deductions_, odds_);
  if (board_->accessibleName() != board) board_->setAccessibleName(board);
  // The player's own piece under the cursor tells its powers, as its tooltip does.
  const QString powers = PieceTip(s_, s_.CurX, s_.CurY);
  if (board_->accessibleDescription() != powers) board_->setAccessibleDescription(powers);
  const QString stock = StockSlotText(s_);
  if (stock_->accessibleName() != stock) stock_->setAccessibleName(stock);
}

}  // namespace velmora
