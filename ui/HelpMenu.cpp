/*
 * Adds the help menu, whose action finds or makes the help window, fills it from the current state
 * and brings it to the front.
 */
#include "ui/HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/HelpWindow.h"

namespace velmora {

QMenu* BuildHelpMenu(QMenuBar* bar, QWidget* owner, const GameState& s, const BoardSurfaces& g) {
  QMenu* menu = bar->addMenu(QCoreApplication::translate("HelpMenu", "ヘルプ(&H)"));
  QAction* howTo = menu->addAction(QCoreApplication::translate("HelpMenu", "遊び方"));
  howTo->setShortcut(QKeySequence(Qt::Key_F1));
  // The state and pictures are captured by reference and must outlive the connection, which ends
  // with the owner, its context object.
  QObject::connect(howTo, &QAction::triggered, owner, [owner, &s, &g] {
    auto* window = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) window = new HelpWindow(owner);
    window->ShowGame(s, g.KomaBmp);
    window->show();
    window->raise();
    window->activateWindow();
  });
  return menu;
}

}  // namespace velmora
