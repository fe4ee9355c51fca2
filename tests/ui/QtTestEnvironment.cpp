#include "tests/ui/QtTestEnvironment.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/GameSummary.h"
#include "game/Record.h"
#include "game/Rules.h"
#include "game/Settings.h"
#include "game/Startup.h"
#include "platform/files/Files.h"
#include "ui/MainWindow.h"
#include "ui/SurfaceView.h"
#include "ui/ViewMenu.h"

namespace velmora::testing {
namespace {

// What a box says, for the failure that names it.
std::string Describe(QWidget* modal) {
  QString what = modal->metaObject()->className() + QStringLiteral(" \"") + modal->windowTitle() +
                 QStringLiteral("\"");
  if (auto* box = qobject_cast<QMessageBox*>(modal)) what += QStringLiteral(": ") + box->text();
  return what.toStdString();
}

// A modal box nobody closes keeps its own event loop, and the test in it,
// waiting until the test's time runs out. The watch fails the test at once
// instead: a box left open this long is closed and reported. Every test that
// meets a box on purpose answers it within a few milliseconds.
class ModalWatch {
 public:
  ModalWatch() {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    poll_.start();
  }

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != seen_) {
      seen_ = modal;
      since_.start();
      return;
    }
    if (!modal || since_.elapsed() < kModalLeftOpenMs) return;
    ADD_FAILURE() << "a modal box was left open: " << Describe(modal);
    seen_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    else modal->close();
  }

  QTimer poll_;
  QPointer<QWidget> seen_;
  QElapsedTimer since_;
};

// The windows' tests read the board's pixels the moment a move is made: each
// test begins with moves shown at once, and a test of their slide turns it on.
class MovesShownAtOnce : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ShowMoves(false); }
};

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    // Before the application exists, so that nothing reads the user's store.
    setenv("XDG_CONFIG_HOME", dir_->path().toLocal8Bit().constData(), 1);
    // The records kept without asking go there too.
    setenv("XDG_DATA_HOME", dir_->path().toLocal8Bit().constData(), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_->path());
    app_ = std::make_unique<QApplication>(argc_, argv_);
    watch_ = std::make_unique<ModalWatch>();
    folder_ = dir_->path();
    ::testing::UnitTest::GetInstance()->listeners().Append(new MovesShownAtOnce);
  }
  void TearDown() override {
    watch_.reset();
    app_.reset();
    dir_.reset();
  }
  static QString folder_;

 private:
  int argc_ = 1;
  char name_[16] = "velmora-tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<ModalWatch> watch_;
};

QString QtEnvironment::folder_;

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QString SettingsFolder() { return QtEnvironment::folder_; }

void ShowMoves(bool on) {
  const QString app = QString::fromUtf8(kSettingsApp);
  QSettings store(SettingsFolder() + '/' + app + '/' + app + QStringLiteral(".ini"),
                  QSettings::IniFormat);
  store.setValue(QStringLiteral("View/ShowMoves"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& onModal) {
  bool seen = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen) return;
    seen = true;
    poll.stop();
    onModal(modal);
  });
  // A box `onModal` leaves open, or a second one, fails the test (ModalWatch).
  poll.start();
  action();
  poll.stop();
  return seen;
}

}  // namespace velmora::testing

namespace velmora::testing {

bool PumpUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() >= ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

ViewOptionOn::ViewOptionOn(MainWindow& w, const char* key) {
  const std::span<const ViewItemDef> items = ViewItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (std::string_view(items[i].key) == key) item_ = w.ViewAction(i);
  EXPECT_NE(item_, nullptr) << key;
  if (item_ && !item_->isChecked()) item_->trigger();
}

ViewOptionOn::~ViewOptionOn() {
  if (item_ && item_->isChecked()) item_->trigger();
}

void LeftClick(QWidget& view, int x, int y) {
  const QPointF at(x + 1, y + 1);  // inside the one-pixel border
  QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
}

void Key(QWidget* view, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(view, &press);
}

QString TipAt(SurfaceView* board, int x, int y) {
  const QPoint at((x - 1) * kCell + 20, (y - 1) * kCell + 20);
  QHelpEvent help(QEvent::ToolTip, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &help);
  return help.isAccepted() ? QToolTip::text() : QString();
}

void SetUpLandingInOneMove(GameState& s) {
  s.Ban = BoardArray{};
  s.Ban[6][2] = kTransport;
  s.Ban[2][3] = ComCode(kCruiser);
  s.KomaMove[kTransport] = 1;
  s.Kekka[kTransport][0] = 3;
  PlayersTurnInPlay(s);
}

GameState ShippedDataFile(const char* file) {
  GameState s;
  std::vector<std::string> lines;
  FileError error;
  EXPECT_TRUE(
      files::ReadTextLines(std::string(VELMORA_SOURCE_DIR) + "/assets/" + file, lines, error))
      << error.description;
  std::string why;
  EXPECT_TRUE(ReadDataFile(s, lines, why)) << why;
  return s;
}

void PlayersTurnInPlay(GameState& s) {
  s.PlaceMode = False;
  s.PlayerTurn = True;
  s.ComTurn = False;
}

void UseShortGameTables(GameState& s) {
  s.KomaMove.fill(1);
  for (auto& row : s.Kekka) row.fill(3);
}

void SetUpShortGame(MainWindow& w, const QString& records) {
  ASSERT_TRUE(w.Start());
  w.SetRecordsFolder(records);
  GameState& s = w.State();
  s.Ban = BoardArray{};
  s.Ban[6][3] = kTransport;
  s.Ban[2][9] = kDestroyer;
  s.Ban[10][3] = ComCode(kDestroyer);
  UseShortGameTables(s);
  PlayersTurnInPlay(s);
  BeginGameSummary(s, true);
  BeginRecord(s, w.Platform());  // as a game start does
}

}  // namespace velmora::testing
