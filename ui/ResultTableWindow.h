#pragma once
// The result-table window frmWL ("勝敗表") and what decides when it draws.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/GameState.h"
#include "ui/ResultTable.h"

class QCloseEvent;
class QPaintEvent;

namespace velmora {

// How the table is put on the window: each line printed as one text, the
// game's own way, whose fixed-pitch font keeps the Japanese names and the
// symbols in columns; or in columns measured from the font, for names of
// another length and a font that may not keep them (English).
enum class TableLayout { Lines, Columns };

// A text of the table where it is printed: its line (0 the header) and the
// left end of its baseline.
struct PlacedText {
  QString text;
  int line = 0;
  int x = 0;
  bool red = false;
};

// The texts of the table laid out in a font: as whole lines at the left
// edge, or the names (and the header's head) at the left edge and each
// column's symbols and header letter centred in a column as wide as the
// widest of them, the first column clear of the longest name.
std::vector<PlacedText> LayOutTable(const ResultTable& table, const QFont& font,
                                    TableLayout layout);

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
  void SetLayout(TableLayout layout) { layout_ = layout; }
  TableLayout Layout() const { return layout_; }
  // What the last print put where.
  const std::vector<PlacedText>& Placed() const { return placed_; }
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
  TableLayout layout_ = TableLayout::Lines;
  std::vector<PlacedText> placed_;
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
