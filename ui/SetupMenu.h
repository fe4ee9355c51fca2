#pragma once
// The placement menu's own items after the game's: saving the fleet as a
// named setup, choosing one from a list, and the thoughtful random
// placement. They work only while the player places a fleet: a setup is the
// player's own fleet, never the position of a game.
#include <QString>
#include <functional>
#include <memory>
#include <span>

#include "game/GameState.h"
#include "ui/SetupStore.h"

class QAction;
class QMenu;
class QWidget;

namespace velmora {

class QtPlatform;

enum class SetupItem { Save, Choose, Thoughtful };

struct SetupItemDef {
  SetupItem item;
  const char* caption;  // for QCoreApplication::translate("SetupMenu", ...)
};

// In the order the menu shows them, after a separator.
std::span<const SetupItemDef> SetupItems();

class SetupMenu {
 public:
  // Runs a handler of the game one at a time and shows the state it left.
  using Runner = std::function<void(const std::function<void()>&)>;

  SetupMenu(QMenu* menu, GameState& s, QtPlatform& p, Runner run, QWidget* owner);

  // Enabled while placing, after every handler.
  void Show(const GameState& s);
  QAction* Action(SetupItem item) const;
  SetupStore& Store() { return store_; }
  void SetStore(SetupStore store) { store_ = std::move(store); }
  // The path of the setup saved or chosen last; empty before the first.
  QString LastUsed() const;

 private:
  void Save();
  void Choose();
  void KeepAsLast(const QString& path);

  GameState& s_;
  QtPlatform& p_;
  Runner run_;
  QWidget* owner_;
  SetupStore store_;
  std::vector<QAction*> actions_;
};

}  // namespace velmora
