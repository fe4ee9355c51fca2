#pragma once
// The widget tests run in one QApplication on the offscreen platform, with
// the settings store in a temporary folder.
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace velmora {
struct GameState;
class MainWindow;
class SurfaceView;
}  // namespace velmora

namespace velmora::testing {

// The folder that holds the per-user settings during the tests.
QString SettingsFolder();

// Whether the next window started slides its moves (the view option,
// written to the store); every test begins with it off.
void ShowMoves(bool on);

// A modal box left open this long fails the test that left it and is closed.
inline constexpr int kModalLeftOpenMs = 1500;

// Runs `action`; the first modal window that opens meanwhile is handed to
// `onModal`, which reads it and closes it. Returns false when none opened.
bool WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& onModal);

// Runs the event loop until `done` holds or `ms` milliseconds are up;
// whether it held.
bool PumpUntil(const std::function<bool()>& done, int ms);

// Turns a view option on by its item, found by its settings key, for as long
// as it lives, then off again: the tests of one run share the settings store.
class ViewOptionOn {
 public:
  ViewOptionOn(MainWindow& w, const char* key);
  ~ViewOptionOn();
  ViewOptionOn(const ViewOptionOn&) = delete;
  ViewOptionOn& operator=(const ViewOptionOn&) = delete;
  QAction* Item() const { return item_; }

 private:
  QAction* item_ = nullptr;
};

// A left press on the inner area of a surface at (x, y), in its pixels.
void LeftClick(QWidget& view, int x, int y);

// A press of `key` on `view`, without modifiers.
void Key(QWidget* view, int key);

// The tip the board shows over the middle of cell (x, y); empty when none.
QString TipAt(SurfaceView* board, int x, int y);

// A game one move from its end, on the player's turn: the player's transport
// at column 6 row 2, one step from the enemy's home row, and a computer piece
// that could still move. The click that lands it is at (5 * 40 + 10, 10).
void SetUpLandingInOneMove(GameState& s);

// A state that holds a data file the game ships (assets/), read as
// start-up reads it.
GameState ShippedDataFile(const char* file);

// A game in play, the player to move, as a started window's state is set up
// by hand.
void PlayersTurnInPlay(GameState& s);

// A short game begun in a started window that keeps its records in
// `records`: the player's transport two steps from the enemy's home row and
// a destroyer at home; the computer has one destroyer, too far away to stop
// the landing. Every move advances.
void SetUpShortGame(MainWindow& w, const QString& records);
// The short game's tables (every range 1, every battle an advance), for a
// window that goes on with it: a game resumes only on the tables it was
// played with.
void UseShortGameTables(GameState& s);

}  // namespace velmora::testing
