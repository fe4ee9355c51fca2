#pragma once
// A move that can be followed: the piece slides from its source to its
// destination, then a battle flashes its result on the destination. The
// game never waits for it: the board the window shows (BanBk, BanFR) is
// already the next position, and the slide is painted over it, hiding the
// piece on its destination until it arrives. Its clock runs only while
// something moves; a click or a key finishes it at once.
#include <QObject>
#include <QPoint>
#include <QVariantAnimation>

#include "game/GameState.h"
#include "ui/BoardRenderer.h"

class QPainter;
class QWidget;

namespace velmora {

inline constexpr int kSlideMs = 150;
inline constexpr int kFlashMs = 250;

// How a battle came out for the player, whoever moved: the flash's colour.
enum class FlashKind { None, Won, Lost, BothLost };
FlashKind FlashOf(const RecordedMove& move);

class MoveAnimation : public QObject {
 public:
  // `view` is repainted while something moves.
  explicit MoveAnimation(QWidget* view);

  // After every handler: the move the record took down since the last call
  // starts to slide, when `enabled` and the board is on the screen; any
  // other change of the game finishes what moves.
  void Follow(const GameState& s, bool enabled);
  // Ends what moves at once; the board shows the position as it is.
  void Finish();
  // Something moves (or stands still on one frame: the clock paused).
  bool Running() const { return clock_.state() != QAbstractAnimation::Stopped; }
  // Stopped whenever nothing moves; a test may pause it on a frame.
  QVariantAnimation& Clock() { return clock_; }

  // Over the shown board `shown` (its inner area, the painter's origin, in
  // logical pixels); `pictures`, of the image's scale, are read for what
  // stood on the destination before the move.
  void Paint(QPainter& painter, const QImage& shown, const BoardSurfaces& pictures) const;

 private:
  int Elapsed() const;
  void PaintSlide(QPainter& painter, const QImage& shown, const BoardSurfaces& pictures,
                  double t) const;
  void PaintFlash(QPainter& painter, double t) const;

  QWidget* view_;
  QVariantAnimation clock_;
  Long serial_ = -1;
  std::size_t moves_ = 0;
  RecordedMove move_;
  FlashKind flash_ = FlashKind::None;
};

}  // namespace velmora
