#pragma once
// frmMain: the board, the battle log, the stock, the two timers and the
// three menus. The window holds the one GameState and hands it to every
// handler; its widgets only report what the player did, and after each
// handler (and before any box a handler opens) they show the state again.
#include <QFont>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "computer/ComputerPlayer.h"
#include "game/GameState.h"
#include "game/Platform.h"
#include "ui/BoardRenderer.h"
#include "ui/FileDialogs.h"
#include "ui/Language.h"
#include "ui/LevelMenu.h"
#include "ui/QtPlatform.h"
#include "ui/RecordMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/SetupMenu.h"
#include "ui/SharpBoard.h"
#include "ui/SoundCue.h"
#include "ui/Sounds.h"
#include "ui/ViewMenu.h"
#include "ui/ViewScale.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace velmora {

class CoordinateFrame;
class FinalPositionWindow;
class GameStatusBar;
class KeyboardPlay;
class MoveAnimation;
struct SavedGame;
class ReplayWindow;
class ResultTableController;
class StatisticsStore;
class StatisticsWindow;
class SurfaceView;

// Client area and the places of its controls, in pixels.
constexpr int kClientWidth = 639;
constexpr int kClientHeight = 442;

class MainWindow : public QMainWindow, private SettingsMenuWindow, public RecordCommands {
  Q_OBJECT
 public:
  MainWindow();
  ~MainWindow() override;

  // Form_Load: start-up before the window is first shown. False when it
  // failed for good; the player has been told and the program must end.
  bool Start();

  GameState& State() { return state_; }
  QtPlatform& Platform() { return platform_; }
  BoardSurfaces& Surfaces() { return surfaces_; }
  ResultTableController& ResultTable() { return *resultTable_; }

  // The menus: an item by its menu and index (separators included), and a
  // click on it, which does nothing while the item is disabled.
  QAction* Action(MenuId menu, int index) const;
  QMenu* Menu(MenuId menu) const;
  void TriggerMenu(MenuId menu, int index);
  // The view menu after them, its items in the order of ViewItems().
  QMenu* ViewMenu() const { return viewMenu_; }
  QAction* ViewAction(std::size_t item) const;
  const ViewOptions& View() const { return view_; }
  // 表示 → コンピュータの強さ and → コンピュータの持ち時間, items in table order.
  QAction* LevelAction(std::size_t item) const;
  QAction* BudgetAction(std::size_t item) const;
  const LevelOptions& Level() const { return level_; }
  // The computer's player, its search on a worker polled by the clock.
  ComputerSeat& Computer() { return computer_; }
  // 表示 → 効果音: the sounds of the moves, battles and ends, when on.
  SoundPlayer& Sounds() { return sounds_; }
  // 表示 → 直前のゲームの最終局面: enabled once a game has ended; the window
  // (null until first opened) shows the last ended game.
  QAction* FinalPositionAction() const { return finalAction_; }
  FinalPositionWindow* FinalPosition() const { return finalWindow_; }
  // 表示 → 言語: its items in the order of LanguageItems(), the saved choice
  // checked; a choice is saved and applies at the next start.
  QMenu* LanguageMenu() const { return languageMenu_; }
  QAction* LanguageAction(std::size_t item) const;
  // 表示 → 表示の大きさ: its items in the order of ScaleItems(), the chosen
  // one checked; the view scale it gives on this screen.
  QAction* ScaleAction(std::size_t item) const;
  double ViewScale() const { return viewScale_; }
  // The board drawn at the scale a larger view needs.
  const SharpBoard& Sharp() const { return sharp_; }

  // 成績: the statistics of the finished games in a window of its own
  // (created on first use); the store keeps them in the player's data folder.
  StatisticsStore& Statistics() { return *stats_; }
  StatisticsWindow* StatisticsView() const { return statsWindow_; }

  // Brings what the window shows of the game in line with the state: the
  // check marks of the options and markers, the start commands, the stock
  // and the log box's text and height, the think timer.
  // Runs after every handler and before any box or dialog a handler opens.
  void ShowState();

  QWidget* Client() const { return client_; }
  // Around the client area: the board's coordinates, where the view shows them.
  CoordinateFrame* Coordinates() const { return coordinates_; }
  SurfaceView* Board() const { return board_; }  // BanFR
  SurfaceView* Stock() const { return stock_; }  // OkiKoma
  QPlainTextEdit* Log() const { return log_; }   // txtMsg
  GameStatusBar* Status() const { return status_; }
  // The note menu last opened by the right button on a computer piece (null
  // until then); its items set the note of the piece it was opened on.
  QMenu* NoteMenu() const { return noteMenu_; }
  // The placement menu's setups after its own items (ui/SetupMenu.cpp).
  SetupMenu& Setups() { return *setups_; }
  QTimer& MainTimer() { return tmrMain_; }
  // The last move sliding and its battle's flash, over the board.
  MoveAnimation& Motion() { return *motion_; }
  QTimer& ThinkTimer() { return tmrThink_; }

  // The record menu after the view menu, its
  // items in the order of RecordItems(); the replay window, null until
  // first opened; the folder of the records kept without asking (the user's
  // data folder's records/ unless set); the record files' own dialog record.
  QMenu* RecordMenu() const { return recordMenu_; }
  QAction* RecordAction(RecordItem item) const;
  ReplayWindow* Replay() const { return replayWindow_; }
  void SetRecordsFolder(const QString& folder) { recordsFolder_ = folder; }
  const QString& RecordsFolder() const { return recordsFolder_; }
  FileDialogRecord& RecordDialog() { return recordDialog_; }

  // RecordCommands: the record menu's items.
  void SaveGameRecord() override;
  void OpenGameRecord() override;
  void ReplayThisGame() override;
  void ResumeInterruptedGame() override;
  void TakeBackMove() override;
  void ShowStatistics() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The menu bar (ui/MainWindowMenus.cpp): every menu in the order it shows.
  void BuildMenuBar();
  void BuildMenus();
  void BuildViewMenu();
  void BuildRecordMenu();
  void BuildLanguageMenu();
  void BuildScaleMenu();
  void ChooseScale(int percent);
  // The window at the chosen size: the fonts, every widget's place and the
  // board's pictures at the scale; then kept on the screen.
  void ApplyScale();
  double FittingScale() const;
  void KeepOnScreen();
  void BuildLevelMenus();
  void ChooseLanguage(LanguageChoice choice);
  // The level's marks, and the level and budget into the state.
  void ApplyLevel();
  // A click on an item of the game's three menus, to its handler in the core.
  void Dispatch(MenuId menu, int index);
  // ShowState's part for the start commands, the stock and the log's height.
  void ShowStage();
  // After every handler: the turns kept for take-backs, 待った enabled
  // while one can be taken back.
  void FollowRecord();
  // After every handler: a game that ended is kept in the records, then
  // counted in the statistics.
  void KeepEndedGame();
  // Keeps the record of the game in play when the window closes.
  void KeepRecordOnClose();
  bool LoadSavedGame(const QString& path, SavedGame& saved);
  void Resume(const SavedGame& saved);
  void OpenReplay(const GameRecord& record);
  // The window as the view options want it: the bar shown or not, the
  // marks, the height.
  void ApplyView();
  // The client area this wide (in logical pixels), and the status bar
  // fitted to it.
  void SetClientWidth(int width);
  void ApplyReveal();
  QMenu* OpenNoteMenu(Long x, Long y);
  // A press on the board, by the mouse or a key: the game's click, and with
  // no piece in hand the right button on a computer piece offers its note
  // (the menu opens at `at`, on the screen).
  void BoardPress(int button, int shift, int x, int y, const QPoint& at);
  // A game has just ended: its final position is kept for the window.
  void KeepFinalPosition(const GameState& ended);
  void OpenFinalPosition();
  void CentreOnScreen();
  bool HandlerMayRun() const;
  // Runs a handler of the game, one at a time, and shows the state it left.
  template <typename Handler>
  void RunHandler(Handler&& handler);
  // The same for handlers defined in the window's other files.
  void RunGuarded(const std::function<void()>& handler);
  void OnMainTimer();
  void OnThinkTimer();

  // SettingsMenuWindow
  void ShowConfigDialog() override;
  void SetOuterWidthTwips(int twips) override;
  void SetResultTableVisible(bool visible) override;

  GameState state_;
  BoardSurfaces surfaces_;
  SharpBoard sharp_{surfaces_};
  QWidget* client_ = nullptr;
  int clientWidth_ = kClientWidth;  // logical
  QFont baseFont_;                  // the font at 100 %
  int scaleChoice_ = kDefaultScalePercent;
  double viewScale_ = 1.0;
  std::vector<QAction*> scaleActions_;
  CoordinateFrame* coordinates_ = nullptr;
  SurfaceView* board_ = nullptr;
  SurfaceView* stock_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  GameStatusBar* status_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  std::vector<QAction*> viewActions_;
  ViewOptions view_;
  SoundCue soundCue_;
  SoundPlayer sounds_{GameDataFolders()};
  LevelOptions level_;
  std::vector<QAction*> levelActions_, budgetActions_;
  ComputerSeat computer_{SearchRun::OnWorker};
  QAction* finalAction_ = nullptr;
  FinalPositionWindow* finalWindow_ = nullptr;
  std::unique_ptr<GameState> finalState_;  // the last ended game, as it ended
  QMenu* noteMenu_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  std::vector<QAction*> languageActions_;
  std::unique_ptr<StatisticsStore> stats_;
  StatisticsWindow* statsWindow_ = nullptr;
  bool statsWarned_ = false;  // the player hears once a run that it could not be saved
  QTimer tmrMain_;
  QTimer tmrThink_;
  std::map<std::pair<MenuId, int>, QAction*> actions_;
  std::map<MenuId, QMenu*> menus_;
  std::string shownLog_;  // the log text the log box shows
  QtPlatform platform_;
  std::unique_ptr<ResultTableController> resultTable_;
  std::unique_ptr<KeyboardPlay> keys_;
  std::unique_ptr<MoveAnimation> motion_;
  std::unique_ptr<SetupMenu> setups_;
  QMenu* recordMenu_ = nullptr;
  std::vector<QAction*> recordActions_;
  ReplayWindow* replayWindow_ = nullptr;
  QString recordsFolder_;
  FileDialogRecord recordDialog_;
  Long keptGame_ = 0;        // the serial of the last ended game's record kept
  bool keptOnDisk_ = false;  // and it was written
  bool inHandler_ = false;   // a tick, click or menu handler is at work (maybe in a box)
  bool closing_ = false;     // nothing runs once the window closes
};

}  // namespace velmora
