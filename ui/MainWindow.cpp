#include "ui/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

#include "game/DataPaths.h"
#include "game/GameSummary.h"
#include "game/MenuTable.h"
#include "game/Startup.h"
#include "platform/PictureLoader.h"
#include "setup/GameFlow.h"
#include "setup/Placement.h"
#include "ui/BannerView.h"
#include "ui/BattleOddsView.h"
#include "ui/ConfigDialog.h"
#include "ui/CoordinateFrame.h"
#include "ui/CoreTexts.h"
#include "ui/DeductionView.h"
#include "ui/FinalPositionWindow.h"
#include "ui/KeyboardPlay.h"
#include "ui/LogicalGeometry.h"
#include "ui/MoveAnimation.h"
#include "ui/NoteMenu.h"
#include "ui/PieceTips.h"
#include "ui/ResultTableWindow.h"
#include "ui/RevealNames.h"
#include "ui/ScaledTips.h"
#include "ui/ScreenWatch.h"
#include "ui/StatisticsStore.h"
#include "ui/StatisticsWindow.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

constexpr int kRightColumnX = 448;  // six pixels right of the board
constexpr int kLogWidth = 191;
constexpr int kStockY = 160;

// Runs a handler with a flag raised, also when it leaves by an exception.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  ~Raised() { flag_ = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& flag_;
};

}  // namespace

template <typename Handler>
void MainWindow::RunHandler(Handler&& handler) {
  if (!HandlerMayRun()) return;
  {
    Raised busy(inHandler_);
    handler();
    KeepEndedGame();
  }
  ShowState();
}

void MainWindow::RunGuarded(const std::function<void()>& handler) { RunHandler(handler); }

MainWindow::MainWindow() : stats_(std::make_unique<StatisticsStore>()) {
  setWindowTitle(QCoreApplication::translate("MainWindow", "Velmora：Player vs Computer"));
  // A fixed single frame with a close box only.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  for (const std::string& folder : GameDataFolders()) {
    const QString icon = QString::fromStdString(folder) + QStringLiteral("/velmora.png");
    if (QFileInfo::exists(icon)) {
      setWindowIcon(QIcon(icon));
      break;
    }
  }

  baseFont_ = font();
  client_ = new QWidget(this);
  client_->setFixedSize(kClientWidth, kClientHeight);

  board_ = new SurfaceView(kBoardPixels, kBoardPixels, client_);
  PlaceLogical(board_, QRect(QPoint(0, 0), board_->size()));
  motion_ = std::make_unique<MoveAnimation>(board_);
  // A press or a key during a slide finishes it, and counts as usual.
  board_->SetMouseDown([this](int button, int shift, int x, int y) {
    motion_->Finish();
    BoardPress(button, shift, x, y, QCursor::pos());
  });
  board_->SetOverlay([this](QPainter& painter) {
    // A larger view draws from the board drawn at its scale.
    const bool sharp = sharp_.Scale() > 1 && !board_->SharpImage().isNull();
    const BoardSurfaces& shown = sharp ? sharp_.Surfaces() : surfaces_;
    DrawUnderBanner(painter, state_, shown);
    motion_->Paint(painter, sharp ? board_->SharpImage() : board_->Image(), shown);
    if (RevealByNames(state_, view_.revealAtEnd, surfaces_)) DrawRevealNames(painter, state_);
    DrawNotes(painter, state_);
    if (view_.deductions) DrawDeductions(painter, state_);
    if (view_.battleOdds) DrawBattleOdds(painter, state_);
  });
  board_->SetToolTip([this](int x, int y) {
    const Long cx = x / kCell + 1, cy = y / kCell + 1;
    // the player's own piece tells its powers; an enemy cell its odds and deductions
    if (QString own = PieceTip(state_, cx, cy); !own.isEmpty()) return own;
    QStringList tips{view_.battleOdds ? BattleOddsTip(state_, cx, cy) : QString(),
                     view_.deductions ? DeductionTip(state_, cx, cy) : QString()};
    tips.removeAll(QString());
    return tips.join('\n');
  });
  board_->SetMouseMove([this](int button, int shift, int x, int y) {
    RunHandler([&] { BanFR_MouseMove(state_, platform_, button, shift, x, y); });
  });

  log_ = new QPlainTextEdit(client_);
  log_->setReadOnly(true);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PlaceLogical(log_, QRect(kRightColumnX, 0, kLogWidth, kLogHeightShort));
  log_->setAccessibleName(tr("戦闘ログ"));

  stock_ = new SurfaceView(kStockPixelsWide, kStockPixelsHigh, client_);
  PlaceLogical(stock_, QRect(QPoint(kRightColumnX, kStockY), stock_->size()));
  stock_->SetMouseDown([this](int button, int shift, int x, int y) {
    RunHandler([&] { OkiKoma_MouseDown(state_, platform_, button, shift, x, y); });
  });
  stock_->SetMouseMove([this](int button, int shift, int x, int y) {
    RunHandler([&] { OkiKoma_MouseMove(state_, platform_, button, shift, x, y); });
  });

  // The keys play as the mouse does, through the same one-at-a-time guard.
  keys_ = std::make_unique<KeyboardPlay>(
      state_, platform_, board_, stock_, [this](const std::function<void()>& h) { RunHandler(h); },
      [this](int button, int x, int y) { BoardPress(button, 0, x, y, board_->GlobalOf(x, y)); });
  board_->SetKeyPress([this](int key) {
    motion_->Finish();
    return keys_->BoardKey(key);
  });
  stock_->SetKeyPress([this](int key) { return keys_->StockKey(key); });
  board_->setFocus();

  coordinates_ = new CoordinateFrame(client_, board_, this);
  setCentralWidget(coordinates_);
  status_ = new GameStatusBar(this);
  setStatusBar(status_);

  BuildMenuBar();
  // The window takes the size of the client area plus the menu bar and the
  // status bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  SetClientWidth(kClientWidth);

  tmrMain_.setInterval(100);
  connect(&tmrMain_, &QTimer::timeout, this, &MainWindow::OnMainTimer);
  tmrThink_.setInterval(1);
  tmrThink_.setTimerType(Qt::PreciseTimer);
  connect(&tmrThink_, &QTimer::timeout, this, &MainWindow::OnThinkTimer);

  QtPlatform::Parts parts;
  parts.window = this;
  parts.surfaces = &surfaces_;
  parts.sharp = &sharp_;
  parts.board = board_;
  parts.stock = stock_;
  parts.log = log_;
  parts.actions = actions_;
  resultTable_ = std::make_unique<ResultTableController>(this);
  // The player closed the table window: its option goes off.
  resultTable_->onClosed = [this] {
    state_.ResultTableOn = false;
    ShowState();
  };
  parts.resultTable = resultTable_.get();
  parts.beforeModal = [this] { ShowState(); };
  parts.notice = [this](const QString& line) {
    if (!view_.misclickNotice || !view_.statusBar) return false;  // the box, as ever
    status_->Notice(line);
    return true;
  };
  parts.finalPosition = [this](const GameState& ended) { KeepFinalPosition(ended); };
  platform_.Attach(std::move(parts));
  // Another screen, or another ratio on this one: the board at its new
  // scale, a fitted window fitted again.
  new ScreenWatch(this, [this] { ApplyScale(); });
  ScaleTipsOf(this);
}

MainWindow::~MainWindow() {
  closing_ = true;
  tmrMain_.stop();
  tmrThink_.stop();
}

void MainWindow::KeepFinalPosition(const GameState& ended) {
  finalState_ = std::make_unique<GameState>(ended);
  finalAction_->setEnabled(true);
  if (finalWindow_ && finalWindow_->isVisible())
    finalWindow_->ShowGame(*finalState_, surfaces_, view_.revealAtEnd);
}

void MainWindow::OpenFinalPosition() {
  if (!finalState_) return;
  if (!finalWindow_) finalWindow_ = new FinalPositionWindow(this);
  finalWindow_->ShowGame(*finalState_, surfaces_, view_.revealAtEnd);
  finalWindow_->show();
  finalWindow_->raise();
}

void MainWindow::ShowStatistics() {
  if (!statsWindow_) statsWindow_ = new StatisticsWindow(this);
  statsWindow_->ShowGames(stats_->Games());
  statsWindow_->show();
  statsWindow_->raise();
}

void MainWindow::ApplyView() {
  const std::span<const ViewItemDef> items = ViewItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    viewActions_[i]->setChecked(view_.*items[i].option);
  status_->setVisible(view_.statusBar);
  ApplyReveal();
  keys_->SpeakDeductions(view_.deductions);
  keys_->SpeakOdds(view_.battleOdds);
  if (!view_.showMoves) motion_->Finish();
  keys_->Announce();
  board_->update();
  coordinates_->ShowCoordinates(view_.coordinates);
  SetClientWidth(clientWidth_);
}

void MainWindow::BoardPress(int button, int shift, int x, int y, const QPoint& at) {
  // The note comes after the game has had its click.
  const bool mayNote =
      button == kRightButton && HandlerMayRun() && !state_.Selected && !state_.PlaceMode;
  RunHandler([&] { BanFR_MouseDown(state_, platform_, button, shift, x, y); });
  if (mayNote) {
    if (QMenu* menu = OpenNoteMenu(x / kCell + 1, y / kCell + 1)) menu->popup(at);
  }
}

// The menu is not run in a loop of its own: its choice comes later as a
// handler of its own, and sets the note only while the piece it was opened
// on still stands there.
QMenu* MainWindow::OpenNoteMenu(Long x, Long y) {
  if (!InBan(x, y) || SideOf(state_.Ban[x][y]) != 1) return nullptr;
  if (noteMenu_) noteMenu_->deleteLater();
  const Long code = state_.Ban[x][y];
  noteMenu_ = BuildNoteMenu(state_, x, y, this, [this, x, y, code](Integer type) {
    RunHandler([&] {
      if (state_.Ban[x][y] == code) state_.Notes[x][y] = type;
    });
    board_->update();
  });
  return noteMenu_;
}

// The reveal draws the computer's pieces from the shipped open sheet; when
// it cannot be loaded (or is too small) their names are drawn instead.
void MainWindow::ApplyReveal() {
  if (!view_.revealAtEnd) {
    surfaces_.RevealBmp = Surface();
    sharp_.RevealLoaded({});
    return;
  }
  if (surfaces_.RevealBmp.Width() > 0) return;
  std::string why;
  Surface sheet;
  const std::string path = FileToOpen(platform_, kRevealSheet);
  if (LoadPictureFile(path, sheet, why)) surfaces_.RevealBmp = std::move(sheet);
  sharp_.RevealLoaded(path);
}

bool MainWindow::Start() {
  if (!FormLoad(state_, platform_)) {
    closing_ = true;
    tmrMain_.stop();
    tmrThink_.stop();
    return false;
  }
  const QString told = stats_->Load();
  if (!told.isEmpty()) TellAboutStatistics(this, told);
  view_ = LoadViewOptions(platform_);
  const LanguageChoice language = LoadLanguageChoice(platform_);
  for (std::size_t i = 0; i < languageActions_.size(); ++i)
    languageActions_[i]->setChecked(LanguageItems()[i].choice == language);
  ApplyView();
  level_ = LoadLevelOptions(platform_);
  ApplyLevel();
  scaleChoice_ = LoadScaleChoice(platform_);
  ApplyScale();
  ShowState();
  CentreOnScreen();
  // The turn clock runs from here to the end; not earlier, so that no tick
  // draws a half-loaded game while a start-up message box is open.
  tmrMain_.start();
  return true;
}

void MainWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  // A window larger than the screen keeps its menu bar on it.
  move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

// One handler at a time. The modal boxes and dialogs of a handler (a move's
// battle box, the version box, the file dialogs, the settings dialog) keep
// the event loop running; a tick or a click that comes meanwhile would run
// game code in the middle of that handler: it is skipped.
bool MainWindow::HandlerMayRun() const {
  return !closing_ && !inHandler_ && state_.MoveInProgress == 0;
}

namespace {
// An item shows a check mark only while checked: Qt's checkable actions
// would flip themselves on a click, and the marks show the state alone.
void ShowMark(QAction* a, bool checked) {
  if (!a || (a->isCheckable() && a->isChecked()) == checked) return;
  a->setCheckable(checked);
  a->setChecked(checked);
}
}  // namespace

void MainWindow::ShowState() {
  if (closing_) return;
  // A search whose game has moved on (a reset, a resignation, a file
  // loaded) stops here and its move is thrown away.
  computer_.Follow(state_);
  for (const MenuItemDef& item : MenuOf(MenuId::Help).items)
    if (const bool* option = OptionOf(state_, item.index))
      ShowMark(Action(MenuId::Help, item.index), *option);
  for (int k = 1; k <= 3; ++k)
    ShowMark(Action(MenuId::Conn, kMenuConnMark1 + k - 1), state_.MarkOn[k] != 0);
  ShowStage();
  setups_->Show(state_);
  if (state_.LogText != shownLog_) {
    shownLog_ = state_.LogText;
    log_->setPlainText(DisplayText(TranslateLog(shownLog_)));
  }
  status_->Show(state_);
  if (const std::optional<Sound> sound = soundCue_.Follow(state_); sound && view_.sound)
    sounds_.Play(*sound);
  motion_->Follow(state_, view_.showMoves);
  FollowRecord();
  keys_->Announce();
  // The computer's clock runs exactly while the state asks for it; a timer
  // already running keeps its interval.
  if (state_.ThinkTimerOn != tmrThink_.isActive()) {
    if (state_.ThinkTimerOn) tmrThink_.start();
    else tmrThink_.stop();
  }
}

// The stage of play: the start commands while offered; the stock box, the
// short log and the island option while placing.
void MainWindow::ShowStage() {
  for (const int start : {kMenuConnFirst, kMenuConnSecond})
    Action(MenuId::Conn, start)->setEnabled(state_.StartOffered);
  Action(MenuId::Help, kMenuHelpIsland)->setEnabled(state_.StockShown);
  if (stock_->isHidden() == state_.StockShown) stock_->setVisible(state_.StockShown);
  const int logHeight = state_.StockShown ? kLogHeightShort : kLogHeightTall;
  if (const QRect at = LogicalGeometry(log_); at.height() != logHeight)
    PlaceLogical(log_, QRect(at.topLeft(), QSize(at.width(), logHeight)));
}

void MainWindow::OnMainTimer() {
  RunHandler([&] { tmrMain_Timer(state_, platform_); });
}

void MainWindow::OnThinkTimer() {
  RunHandler([&] {
    // The searching levels think on a worker; the tick only starts and polls it.
    computer_.Tick(state_, platform_);
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Form_Unload: the program ends at once, and the result-table window goes
  // with it; only the record of a game in play is kept, to be resumed.
  KeepRecordOnClose();
  closing_ = true;
  tmrMain_.stop();
  tmrThink_.stop();
  computer_.Cancel();
  if (QWidget* table = resultTable_->Window()) table->hide();
  if (statsWindow_) statsWindow_->hide();
  event->accept();
  QCoreApplication::quit();
}

void MainWindow::ShowConfigDialog() {
  velmora::ShowConfigDialog(state_, platform_, platform_, this);
}

void MainWindow::SetOuterWidthTwips(int twips) {
  SetClientWidth(twips / kTwipsPerPixel - kFramePixels);
}

void MainWindow::SetClientWidth(int width) {
  clientWidth_ = width;
  client_->setFixedSize(Scaled(width, viewScale_), Scaled(kClientHeight, viewScale_));
  coordinates_->Fit();
  status_->FitWidth(client_->width() + coordinates_->Margin());
  adjustSize();
}

void MainWindow::SetResultTableVisible(bool visible) { resultTable_->SetVisible(state_, visible); }

}  // namespace velmora
