// A refused click: the box by default; with 操作の誤りを状態バーで知らせる the
// same text and its reason in the status bar instead, while the bar shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <memory>
#include <optional>
#include <ostream>

#include "tests/ui/QtTestEnvironment.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

struct MisclickCase {
  bool notice, statusBar;
  bool box;  // the box, or the notice in the bar
};

void PrintTo(const MisclickCase& c, std::ostream* os) {
  *os << (c.notice ? "notice" : "box") << (c.statusBar ? ", bar shown" : ", bar hidden");
}

class MisclickNotice : public ::testing::TestWithParam<MisclickCase> {};

TEST_P(MisclickNotice, TheRefusalIsToldInTheBarOnlyWhereThePlayerAskedForIt) {
  const MisclickCase c = GetParam();
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  std::optional<testing::ViewOptionOn> notice;
  if (c.notice) notice.emplace(w, "MisclicksInStatusBar");
  if (!c.statusBar) w.ViewAction(0)->trigger();
  ASSERT_EQ(w.View().statusBar, c.statusBar);

  testing::LeftClick(*w.Stock(), 5, 5);  // the stock's first piece
  ASSERT_EQ(w.State().Selected, True);
  QString boxText;
  const bool boxed = testing::WithModal(
      [&] { testing::LeftClick(*w.Board(), 2 * kCell + 5, 10 * kCell + 5); },  // (3, 11)
      [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) boxText = box->text();
        modal->close();
      });
  EXPECT_EQ(w.State().Selected, True) << "the selection stays";
  EXPECT_EQ(w.State().Ban[3][11], 0);
  EXPECT_EQ(boxed, c.box);
  const QString told = QStringLiteral("配置できません：本土にはこまを置けません");
  if (c.box) {
    EXPECT_EQ(boxText.toStdString(), "配置できません");
    EXPECT_TRUE(w.Status()->currentMessage().isEmpty());
  } else {
    EXPECT_EQ(w.Status()->currentMessage(), told);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.Status());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Value), told);
    EXPECT_EQ(bar->text(QAccessible::Description), told);
    // The notice stands a while, then goes, and the bar says the turn again.
    EXPECT_FALSE(testing::PumpUntil([&] { return w.Status()->currentMessage().isEmpty(); },
                                    kNoticeMillis / 2));
    EXPECT_TRUE(testing::PumpUntil([&] { return w.Status()->currentMessage().isEmpty(); },
                                   kNoticeMillis + 5000));
    EXPECT_TRUE(bar->text(QAccessible::Description).contains(TurnText(w.State())));
  }
  if (!c.statusBar) w.ViewAction(0)->trigger();
  w.close();
}

INSTANTIATE_TEST_SUITE_P(Options, MisclickNotice,
                         ::testing::Values(MisclickCase{false, true, true},
                                           MisclickCase{true, true, false},
                                           MisclickCase{true, false, true}));

// The notice reads in the player's language, the reason as well as the box's
// text.
TEST(MisclickNotice, ReadsInEnglish) {
  const Translations english =
      InstallTranslations(LanguageChoice::English, QLocale(), GameDataFolders());
  ASSERT_NE(english.game, nullptr);
  MainWindow w;
  ASSERT_TRUE(w.Start());
  w.show();
  testing::ViewOptionOn notice(w, "MisclicksInStatusBar");
  testing::LeftClick(*w.Stock(), 5, 5);
  testing::LeftClick(*w.Board(), 2 * kCell + 5, 5 * kCell + 5);  // (3, 6), the island row
  EXPECT_EQ(w.Status()->currentMessage(),
            QStringLiteral("Cannot place there: Pieces are set up only on your own rows"));
  w.close();
}

}  // namespace
}  // namespace velmora
