#include "ui/FinalPositionWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>

#include "ui/CoreTexts.h"
#include "ui/QtPlatform.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

constexpr int kLogWidth = 260;

}  // namespace

FinalPositionWindow::FinalPositionWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(QCoreApplication::translate("FinalPositionWindow", "直前のゲームの最終局面"));
  board_ = new SurfaceView(kBoardPixels, kBoardPixels, this);
  log_ = new QPlainTextEdit(this);
  log_->setReadOnly(true);
  log_->setFixedWidth(kLogWidth);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(board_);
  layout->addWidget(log_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FinalPositionWindow::ShowGame(const GameState& final, const BoardSurfaces& pictures) {
  surfaces_.BanBmp = pictures.BanBmp;
  surfaces_.KomaBmp = pictures.KomaBmp;
  surfaces_.RevealBmp = pictures.RevealBmp;
  // The position alone: no cursor frame and no banner of a turn.
  GameState shown = final;
  shown.CurX = shown.CurY = 0;
  shown.ComTurn = False;
  shown.Selected = False;
  shown.PlaceMode = False;
  WriteBan(shown, surfaces_);
  board_->Show(surfaces_.BanFR);
  log_->setPlainText(DisplayText(TranslateLog(final.LogText)));
}

}  // namespace velmora
