// The main window at the size the player chose (表示 → 表示の大きさ): the
// game's logical pixels times the view scale, fixed as ever.
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <algorithm>

#include "ui/CoordinateFrame.h"
#include "ui/LogicalGeometry.h"
#include "ui/MainWindow.h"
#include "ui/ScaledScrollBars.h"
#include "ui/ScaledTips.h"
#include "ui/StatusBar.h"
#include "ui/SurfaceView.h"

namespace velmora {
void MainWindow::ChooseScale(int percent) {
  scaleChoice_ = percent;
  SaveScaleChoice(platform_, percent);
  ApplyScale();
}

void MainWindow::ApplyScale() {
  const std::span<const ScaleItemDef> items = ScaleItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    scaleActions_[i]->setChecked(items[i].percent == scaleChoice_);
  viewScale_ = scaleChoice_ == kFitScreen ? FittingScale() : scaleChoice_ / 100.0;
  setFont(ScaledFont(baseFont_, viewScale_));
  ScaleScrollBars(log_, viewScale_);
  board_->SetScale(viewScale_);
  stock_->SetScale(viewScale_);
  SetViewScale(this, viewScale_);
  // A board drawn for another scale is drawn again at this one.
  if (sharp_.SetScale(board_->PictureScale()) && sharp_.Scale() > 1) platform_.DrawAgain(state_);
  coordinates_->Fit();
  SetClientWidth(clientWidth_);
  KeepOnScreen();
  board_->update();
  stock_->update();
}

// The window's size at 100 % is its client area, the margin, the status bar
// and the menu bar's height at the base font; what the frame adds around it
// is what it adds now.
double MainWindow::FittingScale() const {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shown) return 1.0;
  const int margin = view_.coordinates ? kCoordinateMargin : 0;
  const int bar = status_->isVisibleTo(this) ? status_->Lines() * kStatusBarHeight : 0;
  const int menu = static_cast<int>(menuBar()->sizeHint().height() / viewScale_);
  const QSize window(clientWidth_ + margin, kClientHeight + margin + bar + menu);
  return FitScale(window, frameGeometry().size() - size(), shown->availableGeometry());
}

// After a change of size the window stays wholly on its screen's free area
// where it can; a window larger than the area keeps its top left in it.
void MainWindow::KeepOnScreen() {
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shown || !isVisible()) return;
  const QRect area = shown->availableGeometry();
  const QRect frame = frameGeometry();
  const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (QPoint(x, y) != frame.topLeft()) move(x, y);
}

}  // namespace velmora
