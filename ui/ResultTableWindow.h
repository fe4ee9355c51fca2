#pragma once
// The result-table window frmWL ("勝敗表") and what decides when it draws.
#include <QObject>
#include <QPointer>
#include <cstdint>

#include "game/GameState.h"
#include "platform/Platform.h"

class QWidget;

namespace velmora {

class ResultTableWindow;

// Owned by the main window. Creates frmWL lazily, keeps LastWLKoma and
// redraws the table only when the piece in hand changes.
class ResultTableController : public QObject {
  Q_OBJECT
 public:
  ResultTableController(const GameState& s, Platform& p, QWidget* mainWindow);
  ~ResultTableController() override;

  // WriteWL(CurrentKoma): draws the table with the line of that type in red;
  // does nothing while option 4 (MenuHelp(4)) is not checked.
  void WriteWL(std::int32_t currentKoma);
  // Shows the window (creating it and drawing it with 16) or hides it.
  void SetVisible(bool visible);
  QWidget* Window() const;

 private:
  const GameState& s_;
  Platform& p_;
  QWidget* mainWindow_;
  QPointer<QWidget> window_;
  std::int32_t lastWLKoma_ = 0;
};

}  // namespace velmora
