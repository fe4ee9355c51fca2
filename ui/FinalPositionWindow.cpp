/*
 * Shows a finished game as a still board beside its log. ShowGame stores the state, draws it into
 * the window's own surfaces and passes the result to the view, while the overlay set in the
 * constructor adds names and notes from the same stored state.
 */
#include "ui/FinalPositionWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>

#include "ui/CoreTexts.h"
#include "ui/NoteMenu.h"
#include "ui/PlaceBeside.h"
#include "ui/QtPlatform.h"
#include "ui/RevealNames.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

constexpr int kLogWidth = 260;

}  // namespace

FinalPositionWindow::FinalPositionWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(QCoreApplication::translate("FinalPositionWindow", "直前のゲームの最終局面"));
  PlaceBesideOwnerWhenFirstShown(this);
  board_ = new SurfaceView(kBoardPixels, kBoardPixels, this);
  // The overlay reads names_ and shown_ when it runs, so ShowGame can change them without setting
  // it again.
  board_->SetOverlay([this](QPainter& painter) {
    if (names_) DrawRevealNames(painter, shown_);
    DrawNotes(painter, shown_);
  });
  log_ = new QPlainTextEdit(this);
  log_->setReadOnly(true);
  log_->setFixedWidth(kLogWidth);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(board_);
  layout->addWidget(log_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FinalPositionWindow::ShowGame(const GameState& final, const BoardSurfaces& pictures,
                                   bool revealOn) {
  // Only these three pictures are taken over; BanFR, the surface shown below, stays this window's
  // own.
  surfaces_.BanBmp = pictures.BanBmp;
  surfaces_.KomaBmp = pictures.KomaBmp;
  surfaces_.RevealBmp = pictures.RevealBmp;
  // The position alone: no cursor frame and no banner of a turn.
  shown_ = final;
  // Board cells count from 1, so 0 puts the cursor off the board.
  shown_.CurX = shown_.CurY = 0;
  shown_.ComTurn = False;
  shown_.Selected = False;
  shown_.PlaceMode = False;
  WriteBan(shown_, surfaces_);
  names_ = RevealByNames(shown_, revealOn, surfaces_);
  board_->Show(surfaces_.BanFR);
  log_->setPlainText(DisplayText(TranslateLog(final.LogText)));
}

}  // namespace velmora
