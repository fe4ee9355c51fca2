// The placement menu's setups: saved under a name the player types, chosen
// again from a list with a preview of each, the last one offered first; the
// thoughtful placement from the same menu; all only while placing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>

#include "game/MenuTable.h"
#include "setup/PlacementFile.h"
#include "setup/RandomPlacement.h"
#include "tests/ui/QtTestEnvironment.h"
#include "ui/MainWindow.h"
#include "ui/SetupDialog.h"
#include "ui/SetupMenu.h"
#include "ui/StatusBar.h"

namespace velmora {
namespace {

// Runs `action`; each modal window that opens meanwhile goes to the next
// handler, which reads it and closes it. False unless every handler ran.
bool WithModals(const std::function<void()>& action,
                std::deque<std::function<void(QWidget*)>> handlers) {
  // Holds the window already handed out. The timer ticks at 5 ms intervals and may find the same
  // window still active after its handler has returned; without this check that tick would spend
  // the next handler on it.
  QWidget* last = nullptr;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last || handlers.empty()) return;
    last = modal;
    // The handler leaves the queue before it runs. What it does can spin an event loop in which
    // the timer ticks again, and by then the queue has to start with the handler of the next
    // window.
    auto handler = std::move(handlers.front());
    handlers.pop_front();
    handler(modal);
  });
  // Bounds the wait at five seconds: a window nobody closes would keep the action in its event
  // loop for good. The guard closes the active modal windows until none is left, the action
  // returns, and handlers still queued turn the result false.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  poll.start();
  guard.start(5000);
  // Blocks while its modal windows run their own event loops, and those loops are what let the two
  // timers fire. The timers are locals, so they end with this call and their captured references
  // do not outlive it.
  action();
  return handlers.empty();
}

// The ASSERT returns from the lambda alone. With a window of another kind the failure is recorded,
// the window stays open, and the guard in WithModals closes it.
auto TypeName(const QString& name) {
  return [name](QWidget* modal) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    dialog->setTextValue(name);
    dialog->accept();
  };
}

// Copies the text out before the click, since the click closes the box. A box without the wanted
// button is closed instead, so the action can still return. The string behind `text` has to
// outlive the call that shows the box.
auto Answer(QMessageBox::StandardButton button, QString* text = nullptr) {
  return [button, text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr) << modal->metaObject()->className();
    if (text) *text = box->text();
    if (QAbstractButton* b = box->button(button)) b->click();
    else box->close();
  };
}

// A started window whose player's setups are kept in a folder of the test's.
struct SetupWindow {
  SetupWindow() {
    EXPECT_TRUE(dir.isValid());
    EXPECT_TRUE(w.Start());
    // Replaced after Start, so whatever store the window begins with is not the one the tests save
    // into. The setups folder does not exist yet at this point; a test that puts a file there by
    // hand makes it first.
    w.Setups().SetStore(SetupStore(dir.path() + "/setups", SetupStore::DefaultShippedFolders()));
  }
  void Trigger(SetupItem item) { w.Setups().Action(item)->trigger(); }
  // Declared before the window, so it is destroyed after it and the folder is still there while
  // the window closes.
  QTemporaryDir dir;
  MainWindow w;
};

std::vector<QString> Captions(const QListWidget& list) {
  std::vector<QString> captions;
  for (int i = 0; i < list.count(); ++i) captions.push_back(list.item(i)->text());
  return captions;
}

TEST(SetupMenu, ASavedSetupIsPlacedAgainFromTheListAfterAReset) {
  SetupWindow t;
  GameState& s = t.w.State();
  // An earlier setup, listed before the one saved last.
  s.Ban[1][10] = kFleetCarrier;
  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Save); }, {TypeName("0-下書き")}));
  t.w.TriggerMenu(MenuId::File, kMenuFileReset);
  t.w.TriggerMenu(MenuId::File, kMenuFileRandom);
  // A copy, not a reference: the reset further down empties s.Ban, and the chosen setup has to
  // bring back exactly this board.
  const BoardArray placed = s.Ban;
  ASSERT_FALSE(s.StockShown);

  // A separator in the name stays in the name, never a folder.
  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Save); }, {TypeName("攻め/右翼")}));
  const QString path = t.dir.path() + "/setups/攻め_右翼.pzt";
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(QFile(path).size(), static_cast<qint64>(kPlacementFileSize));
  EXPECT_EQ(t.w.Setups().LastUsed(), path);

  t.w.TriggerMenu(MenuId::File, kMenuFileReset);
  ASSERT_EQ(s.Ban, BoardArray{});
  ASSERT_TRUE(s.StockShown);

  QStringList shownCaptions;
  // Accepts the dialog without touching the row, so the setup placed is the preselected one. It
  // stands second in the list, after 0-下書き, which shows that the first row is not simply taken.
  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Choose); }, {[&](QWidget* modal) {
                           auto* list = modal->findChild<QListWidget*>();
                           ASSERT_NE(list, nullptr);
                           // The last one used is chosen from the start.
                           ASSERT_NE(list->currentItem(), nullptr);
                           EXPECT_EQ(list->currentItem()->text(), "攻め_右翼");
                           EXPECT_FALSE(list->currentItem()->icon().isNull());
                           for (const QString& c : Captions(*list)) shownCaptions << c;
                           static_cast<QDialog*>(modal)->accept();
                         }}));
  EXPECT_EQ(s.Ban, placed);
  EXPECT_FALSE(s.StockShown);
  // The whole fleet stands: nothing is left to place.
  QAccessibleInterface* turn = QAccessible::queryAccessibleInterface(t.w.Status()->Turn());
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->text(QAccessible::Name), "配置が終わりました（ｹﾞｰﾑメニューで開始）");
  EXPECT_TRUE(s.StartOffered);
  EXPECT_EQ(s.PlaceMode, True);
  // The player's, then the three shipped with the game.
  EXPECT_EQ(shownCaptions, (QStringList{"0-下書き", "攻め_右翼", "守りの配置（同梱）",
                                        "輸送船団の突破（同梱）", "釣り合いの取れた配置（同梱）"}));
}

TEST(SetupMenu, ASetupOfTheSameNameIsReplacedOnlyWhenThePlayerSaysSo) {
  SetupWindow t;
  GameState& s = t.w.State();
  s.Ban[2][9] = kMine;
  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Save); }, {TypeName("守り")}));
  const QString path = t.dir.path() + "/setups/守り.pzt";
  // Gives an empty array if the file cannot be opened, which the size check below turns into a
  // failure before the bytes are compared with anything.
  const QByteArray first = [&] {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_EQ(first.size(), 484);

  // Changes the board between the saves. With equal boards the old and the new file would hold the
  // same bytes, and a replacement could not be told from a refusal.
  s.Ban[3][9] = kTransport;
  QString asked;
  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Save); },
                         {TypeName("守り"), Answer(QMessageBox::No, &asked)}));
  EXPECT_EQ(asked, "配置「守り」はもうあります。置き換えますか？");
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), first);
  kept.close();

  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Save); },
                         {TypeName("守り"), Answer(QMessageBox::Yes)}));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_NE(kept.readAll(), first);

  // A name that leaves nothing is refused with a box.
  QString refused;
  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Save); },
                         {TypeName(" ..  "), Answer(QMessageBox::Ok, &refused)}));
  EXPECT_EQ(refused, "その名前では保存できません。");
}

TEST(SetupMenu, AFileThatIsNoPlacementIsListedAndRefusedAsTheMenuRefusesIt) {
  SetupWindow t;
  GameState& s = t.w.State();
  ASSERT_TRUE(QDir().mkpath(t.dir.path() + "/setups"));
  QFile broken(t.dir.path() + "/setups/broken.pzt");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("short");
  broken.close();
  s.Ban[5][9] = kDestroyer;
  const BoardArray before = s.Ban;

  QString told;
  ASSERT_TRUE(WithModals([&] { t.Trigger(SetupItem::Choose); },
                         {[](QWidget* modal) {
                            auto* list = modal->findChild<QListWidget*>();
                            ASSERT_NE(list, nullptr);
                            ASSERT_EQ(list->item(0)->text(), "broken");
                            EXPECT_TRUE(list->item(0)->icon().isNull());  // nothing to preview
                            list->setCurrentRow(0);
                            static_cast<QDialog*>(modal)->accept();
                          },
                          Answer(QMessageBox::Ok, &told)}));
  EXPECT_EQ(told, "ファイルを読み込めません");
  EXPECT_EQ(s.Ban, before);
  EXPECT_TRUE(s.StockShown);
}

TEST(SetupMenu, ItemsFollowThePlacementMenusOwnAndWorkOnlyWhilePlacing) {
  SetupWindow t;
  const QList<QAction*> shown = t.w.Menu(MenuId::File)->actions();
  const std::size_t table = MenuOf(MenuId::File).items.size();
  // The menu holds its own n items, one separator, then the setup items. With n = 10 the separator
  // is shown[10] and the setup items begin at shown[11]. The count is asserted first because the
  // indexing below relies on it.
  ASSERT_EQ(static_cast<std::size_t>(shown.size()), table + 1 + SetupItems().size());
  EXPECT_EQ(shown[static_cast<int>(table) - 1], t.w.Action(MenuId::File, kMenuFileReset));
  EXPECT_TRUE(shown[static_cast<int>(table)]->isSeparator());
  const char* captions[] = {"配置を保存(&S)…", "配置を選ぶ(&O)…", "よく考えた配置(&T)"};
  for (std::size_t i = 0; i < SetupItems().size(); ++i) {
    QAction* a = t.w.Setups().Action(SetupItems()[i].item);
    EXPECT_EQ(a, shown[static_cast<int>(table + 1 + i)]);
    EXPECT_EQ(a->text(), captions[i]);
    EXPECT_TRUE(a->isEnabled()) << i;
  }

  // The thoughtful placement, and the game it starts: the items go off.
  t.Trigger(SetupItem::Thoughtful);
  GameState& s = t.w.State();
  EXPECT_FALSE(s.StockShown);
  for (Long x = 1; x <= kBoardSize; ++x)
    EXPECT_FALSE(KeptBehindFrontRow(s.Ban[x][kPlayerSetUpFirstRow])) << x;
  t.w.TriggerMenu(MenuId::Conn, kMenuConnFirst);
  ASSERT_EQ(s.PlaceMode, False);
  for (const SetupItemDef& def : SetupItems())
    EXPECT_FALSE(t.w.Setups().Action(def.item)->isEnabled());
  const BoardArray inPlay = s.Ban;
  t.Trigger(SetupItem::Thoughtful);  // a disabled item does nothing
  EXPECT_EQ(s.Ban, inPlay);

  t.w.TriggerMenu(MenuId::File, kMenuFileReset);
  for (const SetupItemDef& def : SetupItems())
    EXPECT_TRUE(t.w.Setups().Action(def.item)->isEnabled());
}

TEST(SetupName, IsMadeSafeForAFileName) {
  const std::pair<QString, QString> cases[] = {
      {"守り", "守り"},
      {"a/b\\c", "a_b_c"},
      {"..hidden", "hidden"},
      {" . .x", "x"},
      {"end. ", "end"},
      {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
      {"tab\there", "tab_here"},
      {"...", ""},
      {"   ", ""},
  };
  for (const auto& [typed, safe] : cases)
    EXPECT_EQ(SafeSetupName(typed), safe) << typed.toStdString();
  // 300 characters of three bytes are 900 bytes, far over the limit of 200. At most 66 whole
  // characters fit, 198 bytes, so a length from 61 to 66 passes; a cut at 200 characters, 600
  // bytes, would fail.
  const QString longName = SafeSetupName(QString(300, QChar(0x914D)));  // 配, three bytes each
  EXPECT_LE(longName.toUtf8().size(), 200);
  EXPECT_GT(longName.size(), 60);
}

TEST(SetupPreview, DrawsEachPieceOnItsOwnCell) {
  BoardArray ban{};
  ban[2][9] = kMine;
  ban[9][2] = ComCode(kMine);
  ban[3][8] = kTransport;
  const QImage image = PreviewOf(ban);
  // Cells are numbered from 1 and repeat at steps of kPreviewCell + 1 pixels, so column 2 begins
  // at kPreviewCell + 1. The 4 added moves the sample from the cell's corner into its inside.
  auto at = [&](Long x, Long y) {
    return image.pixel((x - 1) * (kPreviewCell + 1) + 4, (y - 1) * (kPreviewCell + 1) + 4);
  };
  const QRgb emptySetUp = at(5, 9), emptySea = at(5, 3), island = at(1, 6), channel = at(4, 6);
  EXPECT_NE(at(2, 9), emptySetUp);
  EXPECT_NE(at(3, 8), at(2, 9));  // a transport is no mine
  EXPECT_NE(at(9, 2), emptySea);
  EXPECT_NE(at(9, 2), at(2, 9));  // nor the enemy's mine the player's
  EXPECT_EQ(at(2, 9 - 7), emptySea);
  EXPECT_NE(island, channel);
  EXPECT_EQ(channel, emptySea);

  // A file shows the board it holds, column by column.
  QTemporaryDir dir;
  QFile file(dir.filePath("setup.pzt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::vector<std::uint8_t> bytes = EncodePlacement(ban);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // Closed before the preview reads the path, so no bytes are left in the write buffer. The images
  // are then compared by content.
  file.close();
  EXPECT_EQ(PreviewOfFile(file.fileName()), image);
}

}  // namespace
}  // namespace velmora
