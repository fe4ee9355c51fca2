#include "ui/ResultTableWindow.h"

#include <QWidget>

namespace velmora {

ResultTableController::ResultTableController(const GameState& s, Platform& p, QWidget* mainWindow)
    : s_(s), p_(p), mainWindow_(mainWindow) {}

ResultTableController::~ResultTableController() = default;

void ResultTableController::WriteWL(std::int32_t currentKoma) {
  // Filled in by the result-table window.
  (void)s_;
  (void)p_;
  lastWLKoma_ = currentKoma;
}

void ResultTableController::SetVisible(bool visible) { (void)visible; (void)mainWindow_; }

QWidget* ResultTableController::Window() const { return window_.data(); }

}  // namespace velmora
