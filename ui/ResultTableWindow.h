#pragma once
// The result-table window frmWL ("勝敗表") and what decides when it draws.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "game/GameState.h"
#include "ui/ResultTable.h"

class QCloseEvent;
class QPaintEvent;

namespace velmora {

// The tool window itself: the table is printed into an image that the
// window paints, so the drawing survives being covered and uncovered.
class ResultTableWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 639;
  static constexpr int kClientHeight = 272;

  explicit ResultTableWindow(QWidget* owner);

  // Clears the window and prints the 15 lines from the top-left corner,
  // first widening the window to the widest line.
  void PrintTable(const ResultTable& table);
  const QImage& Image() const { return image_; }
  int LineHeight() const;

  // Runs when the user closes the window with its close box.
  std::function<void()> onUnload;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window is 639 pixels wide, or as wide as the widest line if wider.
  void SetClientWidth(int width);

  QImage image_;
};

// Owned by the main window. Creates frmWL lazily, keeps LastWLKoma and
// redraws the table only when the piece in hand changes. It draws the state
// it is handed and keeps none of its own.
class ResultTableController : public QObject {
  Q_OBJECT
 public:
  explicit ResultTableController(QWidget* mainWindow);
  ~ResultTableController() override;

  // WriteWL(CurrentKoma): draws the table with the line of that type in red;
  // does nothing while the ResultTableOn option is off.
  void WriteWL(const GameState& s, std::int32_t currentKoma);
  // Shows the window (creating it and drawing it with 16) or hides it.
  void SetVisible(const GameState& s, bool visible);
  QWidget* Window() const;

  // Runs when the player has closed the window with its close box: the
  // option goes off.
  std::function<void()> onClosed;

  std::int32_t LastWLKoma() const { return lastWLKoma_; }
  // How many times the table has been printed; lets tests see skipped redraws.
  int DrawCount() const { return drawCount_; }

 private:
  void Form_Load(const GameState& s);
  void Form_Unload();

  QWidget* mainWindow_;
  QPointer<ResultTableWindow> window_;
  std::int32_t lastWLKoma_ = 0;
  int drawCount_ = 0;
};

}  // namespace velmora
