#include "ui/StatusBar.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <array>
#include <utility>

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(StatusBar)
};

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

MoveTally::Turn MoveTally::TurnOf(const GameState& s) {
  if (s.PlaceMode) return Turn::None;
  if (s.PlayerTurn) return Turn::Player;
  if (s.ComTurn) return Turn::Computer;
  return Turn::None;
}

void MoveTally::Update(const GameState& s) {
  const Turn now = TurnOf(s);
  if (now == Turn::None) {
    player_ = computer_ = 0;
  } else if (last_ == Turn::Player && now == Turn::Computer) {
    ++player_;
  } else if (last_ == Turn::Computer && now == Turn::Player) {
    ++computer_;
  }
  last_ = now;
}

int PiecesToPlace(const GameState& s) {
  int n = 0;
  for (int i = 0; i <= kStockLastSlot; ++i)
    if (s.OkiKomaList[static_cast<std::size_t>(i)] != 0) ++n;
  return n;
}

QString TurnText(const GameState& s) {
  if (s.PlaceMode) {
    const int left = PiecesToPlace(s);
    if (left == 0) return Texts::tr("配置が終わりました（ｹﾞｰﾑメニューで開始）");
    return Texts::tr("こまを配置してください（残り %1）").arg(left);
  }
  if (s.PlayerTurn) return Texts::tr("あなたの番です");
  if (s.ComTurn) return Texts::tr("コンピュータの番です");
  return {};
}

QString MovesText(const MoveTally& tally) {
  return Texts::tr("手数 あなた %1・コンピュータ %2").arg(tally.Player()).arg(tally.Computer());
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
  setFixedHeight(kStatusBarHeight);
  // The bar takes the window's width, never widens it: the narrow window
  // shows the board alone and the bar's texts are clipped to it.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setAccessibleName(Texts::tr("ステータスバー"));
  turn_ = new QLabel(this);
  moves_ = new QLabel(this);
  pieces_ = new QLabel(this);
  // Shares of the width by the length of what each part says at most: the
  // placement's turn text is the longest, the pieces left the shortest.
  const std::pair<QLabel*, int> parts[] = {{turn_, 5}, {moves_, 4}, {pieces_, 3}};
  for (const auto& [label, share] : parts) {
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(label, share);
  }
}

void GameStatusBar::Show(const GameState& s) {
  tally_.Update(s);
  SetText(turn_, TurnText(s));
  SetText(moves_, MovesText(tally_));
  SetText(pieces_, PiecesText(s));
  const QString tip = PlayerPiecesTip(s);
  if (pieces_->toolTip() != tip) pieces_->setToolTip(tip);
  const QString all = Text();
  if (accessibleDescription() != all) setAccessibleDescription(all);
}

QString GameStatusBar::Text() const {
  return Texts::tr("%1　%2　%3").arg(turn_->text(), moves_->text(), pieces_->text());
}

}  // namespace velmora
