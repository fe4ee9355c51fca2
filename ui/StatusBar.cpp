#include "ui/StatusBar.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <array>

#include "ui/LogicalGeometry.h"

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(StatusBar)
};

// The bar's own margins left and right, around its parts.
constexpr int kBarMargins = 12;
QString MovesLine(Long player, Long computer) {
  return Texts::tr("手数 あなた %1・コンピュータ %2").arg(player).arg(computer);
}

// Everything each part of the bar can say at its longest: the placement's
// texts, the turns and every end; counts of three digits for the moves and
// of two for the pieces.
struct Longest {
  QStringList turn, moves, pieces;
};
Longest LongestTexts() {
  Longest l;
  GameState placed;
  placed.PlaceMode = True;
  l.turn << TurnText(placed) << Texts::tr("こまを配置してください（残り %1）").arg(kMaxFleet)
         << Texts::tr("あなたの番です") << Texts::tr("コンピュータの番です");
  for (const EndRuleRow& row : EndRules()) l.turn << EndText(row.rule);
  l.moves << MovesLine(888, 888);
  l.pieces << Texts::tr("残り 自軍 %1・敵軍 %2").arg(88).arg(88);
  return l;
}

int Widest(const QFontMetrics& fm, const QStringList& texts) {
  int w = 0;
  for (const QString& t : texts) w = std::max(w, fm.horizontalAdvance(t));
  return w;
}

// The pieces of each side on the board, by type (index 0 unused).
struct Fleet {
  std::array<int, kLastType + 1> player{};
  int playerTotal = 0;
  int computerTotal = 0;
};

Fleet FleetOnBoard(const GameState& s) {
  Fleet f;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) {
      if (IsPlayerKoma(s, x, y)) {
        const Long type = s.Ban[x][y];
        if (type >= 1 && type <= kLastType) ++f.player[static_cast<std::size_t>(type)];
        ++f.playerTotal;
      } else if (IsComKoma(s, x, y)) {
        ++f.computerTotal;
      }
    }
  return f;
}

// Sets a label's text (and its accessible name) only when it changed.
void SetText(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  label->setAccessibleName(text);
}

// Accessibility reads the whole bar as its value, as one line, besides each
// label by its name.
class AccessibleStatusBar : public QAccessibleWidget {
 public:
  explicit AccessibleStatusBar(GameStatusBar* bar)
      : QAccessibleWidget(bar, QAccessible::StatusBar), bar_(bar) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? bar_->Text() : QAccessibleWidget::text(t);
  }

 private:
  GameStatusBar* bar_;
};

QAccessibleInterface* StatusBarAccessible(const QString& key, QObject* object) {
  if (key != QLatin1String(GameStatusBar::staticMetaObject.className())) return nullptr;
  auto* bar = qobject_cast<GameStatusBar*>(object);
  return bar ? new AccessibleStatusBar(bar) : nullptr;
}

}  // namespace

int PiecesToPlace(const GameState& s) {
  int n = 0;
  for (int i = 0; i <= kStockLastSlot; ++i)
    if (s.OkiKomaList[static_cast<std::size_t>(i)] != 0) ++n;
  return n;
}

QString EndText(EndRule rule) { return Texts::tr(EndRuleOf(rule).status); }

QString TurnText(const GameState& s) {
  // The end box stands over the final position: the game is over, whoever
  // was to move.
  if (s.GameOver) return EndText(s.EndedBy);
  if (s.PlaceMode) {
    const int left = PiecesToPlace(s);
    if (left == 0) return Texts::tr("配置が終わりました（ｹﾞｰﾑメニューで開始）");
    return Texts::tr("こまを配置してください（残り %1）").arg(left);
  }
  if (s.PlayerTurn) return Texts::tr("あなたの番です");
  if (s.ComTurn) return Texts::tr("コンピュータの番です");
  return {};
}

QString MovesText(const GameState& s) {
  // Placement has no game to count; the state still holds the last game's.
  if (s.PlaceMode) return MovesLine(0, 0);
  return MovesLine(s.PlayerMoves, s.ComMoves);
}

QString PiecesText(const GameState& s) {
  const Fleet f = FleetOnBoard(s);
  return Texts::tr("残り 自軍 %1・敵軍 %2").arg(f.playerTotal).arg(f.computerTotal);
}

QString PlayerPiecesTip(const GameState& s) {
  const Fleet f = FleetOnBoard(s);
  QStringList lines{Texts::tr("自軍の残りのこま")};
  for (Long type = 1; type <= kLastType; ++type) {
    const int n = f.player[static_cast<std::size_t>(type)];
    if (n == 0) continue;
    lines << Texts::tr("%1 %2")
                 .arg(QString::fromStdString(s.KomaName[static_cast<std::size_t>(type)]))
                 .arg(n);
  }
  if (lines.size() == 1) lines << Texts::tr("なし");
  return lines.join('\n');
}

GameStatusBar::GameStatusBar(QWidget* parent) : QStatusBar(parent) {
  static const bool accessible = (QAccessible::installFactory(StatusBarAccessible), true);
  Q_UNUSED(accessible);
  setSizeGripEnabled(false);  // the window has a fixed size
  // The bar takes the window's width, never widens it: FitWidth fits the
  // parts to it.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setAccessibleName(Texts::tr("ステータスバー"));
  // A notice that comes or goes by itself (its time is up) changes what the
  // bar says at once, not at the next handler.
  connect(this, &QStatusBar::messageChanged, this, [this] {
    const QString all = Text();
    if (accessibleDescription() != all) setAccessibleDescription(all);
  });
  auto* parts = new QWidget(this);
  grid_ = new QGridLayout(parts);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setVerticalSpacing(0);
  turn_ = new QLabel(parts);
  moves_ = new QLabel(parts);
  pieces_ = new QLabel(parts);
  for (QLabel* label : {turn_, moves_, pieces_})
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  addWidget(parts, 1);
  FitWidth(QWIDGETSIZE_MAX);  // one line, until the window tells its width
}

void GameStatusBar::Notice(const QString& text) { showMessage(text, kNoticeMillis); }

void GameStatusBar::FitWidth(int width) {
  const Longest longest = LongestTexts();
  const QFontMetrics fm = turn_->fontMetrics();
  const int turn = Widest(fm, longest.turn), moves = Widest(fm, longest.moves),
            pieces = Widest(fm, longest.pieces);
  // What the bar's own margins and the gaps between the parts take.
  const int room = width - Scaled(kBarMargins, ViewScaleOf(this)) - 2 * grid_->horizontalSpacing();
  lines_ = turn + moves + pieces <= room ? 1 : 2;
  for (QLabel* label : {turn_, moves_, pieces_}) grid_->removeWidget(label);
  for (int c = 0; c < 3; ++c) grid_->setColumnStretch(c, 0);
  // Each part gets the share of the width its longest text needs.
  if (lines_ == 1) {
    grid_->addWidget(turn_, 0, 0);
    grid_->addWidget(moves_, 0, 1);
    grid_->addWidget(pieces_, 0, 2);
    grid_->setColumnStretch(0, turn);
    grid_->setColumnStretch(1, moves);
    grid_->setColumnStretch(2, pieces);
  } else {
    grid_->addWidget(turn_, 0, 0, 1, 2);
    grid_->addWidget(moves_, 1, 0);
    grid_->addWidget(pieces_, 1, 1);
    grid_->setColumnStretch(0, moves);
    grid_->setColumnStretch(1, pieces);
  }
  // A larger view's bar is as much taller, as its font is larger.
  setFixedHeight(Scaled(lines_ * kStatusBarHeight, ViewScaleOf(this)));
}

void GameStatusBar::Show(const GameState& s) {
  SetText(turn_, TurnText(s));
  SetText(moves_, MovesText(s));
  SetText(pieces_, PiecesText(s));
  const QString tip = PlayerPiecesTip(s);
  if (pieces_->toolTip() != tip) pieces_->setToolTip(tip);
  const QString all = Text();
  if (accessibleDescription() != all) setAccessibleDescription(all);
}

QString GameStatusBar::Text() const {
  if (const QString notice = currentMessage(); !notice.isEmpty()) return notice;
  return Texts::tr("%1　%2　%3").arg(turn_->text(), moves_->text(), pieces_->text());
}

}  // namespace velmora
