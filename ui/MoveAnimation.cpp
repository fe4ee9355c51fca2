/*
 * Shows the newest recorded move as a short slide and, after a battle, a fading flash. Follow
 * compares the record's serial and move count with those of its last call, then starts or stops
 * the clock. Each tick merely asks the view to repaint; Paint reads the clock to pick the slide or
 * the flash and how far along it is. move_ and flash_ are set before the clock starts and are read
 * only while it runs.
 */
#include "ui/MoveAnimation.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "game/Record.h"
#include "ui/SurfaceImage.h"

namespace velmora {
namespace {

// Held over the cell at the flash's start, fading to nothing.
constexpr int kFlashAlpha = 170;

QColor FlashColour(FlashKind kind) {
  switch (kind) {
    case FlashKind::Won: return QColor(0, 200, 0, kFlashAlpha);
    case FlashKind::Lost: return QColor(220, 0, 0, kFlashAlpha);
    case FlashKind::BothLost: return QColor(255, 176, 0, kFlashAlpha);
    case FlashKind::None: break;
  }
  // Fully transparent, so a fill with it changes nothing.
  return QColor(0, 0, 0, 0);
}

FlashKind KindOf(AttackEnd end) {
  switch (end) {
    case AttackEnd::Win: return FlashKind::Won;
    case AttackEnd::Lose: return FlashKind::Lost;
    case AttackEnd::Both: break;
  }
  return FlashKind::BothLost;
}

// windowHandle() is null until the native window exists, hence the check before isExposed().
bool OnScreen(const QWidget* view) {
  const QWindow* window = view->window()->windowHandle();
  return view->isVisible() && window && window->isExposed();
}

// Board coordinates count from 1: cell (1, 1) starts at pixel (0, 0), and cell (3, 2) at (2 *
// kCell, kCell).
QPoint CellCorner(Long x, Long y) {
  return QPoint(static_cast<int>(x - 1) * kCell, static_cast<int>(y - 1) * kCell);
}

}  // namespace

FlashKind FlashOf(const RecordedMove& move) {
  const std::optional<AttackEnd> end = PlayersBattleOf(move);
  return end ? KindOf(*end) : FlashKind::None;
}

MoveAnimation::MoveAnimation(QWidget* view) : view_(view) {
  clock_.setStartValue(0);
  connect(&clock_, &QVariantAnimation::valueChanged, view_, [this] { view_->update(); });
  // The clock is already stopped when this arrives, so this repaint clears the last frame.
  connect(&clock_, &QVariantAnimation::finished, view_, [this] { view_->update(); });
}

void MoveAnimation::Follow(const GameState& s, bool enabled) {
  const GameRecord& r = s.Record;
  const bool fresh = r.serial != serial_;
  // True only for a record that grew by exactly one move. Going from 7 moves to 8 slides; a
  // take-back from 7 to 6, or a new record that arrives with 30 moves, does not.
  const bool oneMore = fresh ? r.moves.size() == 1 : r.moves.size() == moves_ + 1;
  const bool changed = fresh || r.moves.size() != moves_;
  serial_ = r.serial;
  moves_ = r.moves.size();
  // Comes before move_ is replaced, and is needed for a restart: start() does nothing on an
  // animation that is already running.
  if (changed && Running()) Finish();
  if (changed && oneMore && enabled && OnScreen(view_)) {
    move_ = r.moves.back();
    flash_ = FlashOf(move_);
    clock_.setDuration(kSlideMs + (flash_ == FlashKind::None ? 0 : kFlashMs));
    // The value equals the elapsed milliseconds: it runs to 150 for a plain move and to 400 when a
    // flash follows.
    clock_.setEndValue(clock_.duration());
    clock_.start();
  }
  // What moves stands only over the position it ends in.
  if (Running() && (!enabled || s.PlaceMode != 0 || s.Ban[move_.dx][move_.dy] != move_.result))
    Finish();
}

void MoveAnimation::Finish() {
  if (!Running()) return;
  clock_.stop();
  view_->update();
}

int MoveAnimation::Elapsed() const { return clock_.currentTime(); }

void MoveAnimation::Paint(QPainter& painter, const QImage& shown,
                          const BoardSurfaces& pictures) const {
  if (!Running()) return;
  // At 90 ms the slide is at t = 0.6; at 275 ms the flash is at t = 0.5.
  const int ms = Elapsed();
  if (ms < kSlideMs) PaintSlide(painter, shown, pictures, static_cast<double>(ms) / kSlideMs);
  else PaintFlash(painter, static_cast<double>(ms - kSlideMs) / kFlashMs);
}

// Over the part of the board the move crosses: the destination as it stood
// before (its sea, the last move's fill, what the mover meets there), then
// the mover, drawn as the board draws a piece, on its way.
void MoveAnimation::PaintSlide(QPainter& painter, const QImage& shown,
                               const BoardSurfaces& pictures, double t) const {
  const QPoint from = CellCorner(move_.sx, move_.sy), to = CellCorner(move_.dx, move_.dy);
  const QRect area = QRect(from, QSize(kCell, kCell)) | QRect(to, QSize(kCell, kCell));
  // The part is drawn at the scale of the pictures, as the board was.
  const int n = pictures.BanBk.Scale();
  // The area is in logical pixels and the image is n times as large, so both corner and size are
  // multiplied before copying.
  Surface part = SurfaceOf(shown.copy(QRect(area.topLeft() * n, area.size() * n)), n);

  const QPoint dst = to - area.topLeft();
  BitBlt(part, dst.x(), dst.y(), kCell, kCell, pictures.BanBmp, to.x(), to.y(), SRCCOPY);
  part.LineRel(dst.x(), dst.y(), kCell - 1, kCell - 1, QBColor(kLastMoveColour), true);
  DrawTile(part, dst.x(), dst.y(), pictures.KomaBmp, static_cast<int>(move_.target));

  // Interpolated on the board, then made relative to the copied part. Moving from column 3 to
  // column 1, halfway is one kCell from the part's left edge.
  const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * t - QPointF(area.topLeft());
  DrawTile(part, static_cast<int>(at.x()), static_cast<int>(at.y()), pictures.KomaBmp,
           static_cast<int>(move_.mover));

  painter.drawImage(QRectF(area), ImageOf(part));
}

void MoveAnimation::PaintFlash(QPainter& painter, double t) const {
  QColor colour = FlashColour(flash_);
  // Fades in a straight line: 170 at the start, 85 at t = 0.5.
  colour.setAlpha(static_cast<int>(colour.alpha() * (1.0 - t)));
  painter.fillRect(QRect(CellCorner(move_.dx, move_.dy), QSize(kCell, kCell)), colour);
}

}  // namespace velmora
