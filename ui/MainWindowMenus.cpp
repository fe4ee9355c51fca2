// The main window's menu bar, built in the order it shows: the game's three
// menus from the core's table, then 表示 (its options, the final position,
// the language, the computer's level and time) and 記録.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "game/MenuTable.h"
#include "setup/GameFlow.h"
#include "setup/PlacementMenu.h"
#include "ui/CoreTexts.h"
#include "ui/HelpMenu.h"
#include "ui/MainWindow.h"
#include "ui/RecordStore.h"

namespace velmora {

// BuildMenus has to run first: it fills menus_, and Menu(MenuId::File) would hand SetupMenu a null
// pointer before that. The later builders add to the end of the bar, so moving a call here also
// moves its menu.
void MainWindow::BuildMenuBar() {
  BuildMenus();
  setups_ = std::make_unique<SetupMenu>(
      Menu(MenuId::File), state_, platform_,
      [this](const std::function<void()>& h) { RunHandler(h); }, this);
  BuildViewMenu();
  BuildRecordMenu();
  BuildHelpMenu(menuBar(), this, state_, surfaces_);
}

// Turns the core's table into Qt menus and fills two lookups on the way: menus_ by id for Menu(),
// and actions_ by id and index for Action() and TriggerMenu().
void MainWindow::BuildMenus() {
  for (const MenuDef& def : MenuTree()) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(TranslateCoreText(def.caption)));
    menus_[def.id] = menu;
    for (const MenuItemDef& item : def.items) {
      const std::string caption = item.caption;
      QAction* action = caption == "-"
                            ? menu->addSeparator()
                            : menu->addAction(QString::fromStdString(TranslateCoreText(caption)));
      action->setEnabled(item.enabled);
      // Only items the table marks as checked become checkable here, and the click handler below
      // relies on isCheckable() to know whether Qt has flipped a mark.
      if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
      }
      action->setData(item.index);
      // Separators are entered too, so Action() can return one; TriggerMenu has to rule them out
      // itself.
      actions_[{def.id, item.index}] = action;
      // Copied for the lambda, which runs long after this loop's variables are gone.
      const MenuId id = def.id;
      const int index = item.index;
      connect(action, &QAction::triggered, this, [this, action, id, index] {
        // Qt has just flipped a checked item's mark; the marks show the
        // state, which only the handler changes, so put it back first.
        if (action->isCheckable()) action->setChecked(!action->isChecked());
        Dispatch(id, index);
      });
    }
  }
}

void MainWindow::BuildViewMenu() {
  viewMenu_ = menuBar()->addMenu(QCoreApplication::translate(kViewContext, kViewMenuCaption));
  for (const ViewItemDef& item : ViewItems()) {
    QAction* action = viewMenu_->addAction(QCoreApplication::translate(kViewContext, item.caption));
    action->setCheckable(true);
    // item.option is a pointer to a member of view_, so this one loop and its one handler serve
    // each option in the table, and a new option needs no code here.
    action->setChecked(view_.*item.option);
    viewActions_.push_back(action);
    // These options are the window's own: the mark Qt sets is the option.
    connect(action, &QAction::triggered, this, [this, &item](bool checked) {
      // The option is written first because both the saving and ApplyView work from view_. The
      // lambda holds a reference to the table's own entry, not a copy, so ViewItems() must return
      // entries that outlive these actions.
      view_.*item.option = checked;
      SaveViewOption(platform_, view_, item);
      ApplyView();
    });
  }
  viewMenu_->addSeparator();
  finalAction_ =
      viewMenu_->addAction(QCoreApplication::translate("ViewMenu", "直前のゲームの最終局面"));
  finalAction_->setEnabled(false);
  connect(finalAction_, &QAction::triggered, this, &MainWindow::OpenFinalPosition);
  BuildScaleMenu();
  BuildLanguageMenu();
  BuildLevelMenus();
}

void MainWindow::BuildScaleMenu() {
  viewMenu_->addSeparator();
  QMenu* sizes = viewMenu_->addMenu(QCoreApplication::translate(kViewContext, kScaleMenuCaption));
  // The group keeps a single size marked and, as a child of the submenu, is deleted along with it.
  auto* group = new QActionGroup(sizes);
  for (const ScaleItemDef& item : ScaleItems()) {
    QAction* action = sizes->addAction(QCoreApplication::translate(kViewContext, item.caption));
    action->setCheckable(true);
    action->setChecked(item.percent == scaleChoice_);
    group->addAction(action);
    // Kept in the order of ScaleItems(), one action per entry: ApplyScale pairs the two by index,
    // so an entry skipped here would shift the marks after it.
    scaleActions_.push_back(action);
    const int percent = item.percent;
    connect(action, &QAction::triggered, this, [this, percent] { ChooseScale(percent); });
  }
}

// A position past the end gives null instead of reading outside the list, so callers must check
// the result. The language, level, budget, view and record lookups below keep the same rule.
QAction* MainWindow::ScaleAction(std::size_t item) const {
  return item < scaleActions_.size() ? scaleActions_[item] : nullptr;
}

void MainWindow::BuildLanguageMenu() {
  viewMenu_->addSeparator();
  languageMenu_ =
      viewMenu_->addMenu(QCoreApplication::translate(kViewContext, kLanguageMenuCaption));
  auto* group = new QActionGroup(languageMenu_);
  for (const LanguageItemDef& item : LanguageItems()) {
    QAction* action =
        languageMenu_->addAction(QCoreApplication::translate(kViewContext, item.caption));
    action->setCheckable(true);
    group->addAction(action);
    languageActions_.push_back(action);
    const LanguageChoice choice = item.choice;
    connect(action, &QAction::triggered, this, [this, choice] { ChooseLanguage(choice); });
  }
}

// Stores the choice and shows a message, but retranslates nothing: the captions in this file are
// translated once, while the menus are being built.
void MainWindow::ChooseLanguage(LanguageChoice choice) {
  SaveLanguageChoice(platform_, choice);
  RunGuarded([&] {
    platform_.MsgBox(QCoreApplication::translate(kViewContext, kLanguageLaterText).toStdString());
  });
}

QAction* MainWindow::LanguageAction(std::size_t item) const {
  return item < languageActions_.size() ? languageActions_[item] : nullptr;
}

// Neither list has a QActionGroup. Clicking the item already chosen makes Qt clear its mark, and
// the ApplyLevel call at the end of each handler sets it again, so that call is needed even when
// the value has not changed.
void MainWindow::BuildLevelMenus() {
  viewMenu_->addSeparator();
  QMenu* levels =
      viewMenu_->addMenu(QCoreApplication::translate("LevelMenu", "コンピュータの強さ"));
  for (const LevelItemDef& item : LevelItems()) {
    QAction* action = levels->addAction(QCoreApplication::translate(kLevelContext, item.caption));
    action->setCheckable(true);
    action->setStatusTip(QCoreApplication::translate(kLevelContext, LevelTip(item.level)));
    levelActions_.push_back(action);
    connect(action, &QAction::triggered, this, [this, &item] {
      level_.level = item.level;
      SaveLevelOptions(platform_, level_);
      ApplyLevel();
    });
  }
  QMenu* budgets =
      viewMenu_->addMenu(QCoreApplication::translate("LevelMenu", "コンピュータの持ち時間"));
  for (const int ms : BudgetChoices()) {
    QAction* action =
        budgets->addAction(QCoreApplication::translate("LevelMenu", "%1 ミリ秒").arg(ms));
    action->setCheckable(true);
    budgetActions_.push_back(action);
    connect(action, &QAction::triggered, this, [this, ms] {
      level_.budgetMs = ms;
      SaveLevelOptions(platform_, level_);
      ApplyLevel();
    });
  }
  // Must follow both loops, since ApplyLevel indexes levelActions_ and budgetActions_ once for
  // every table entry. It sets the first marks and passes the current options to the state.
  ApplyLevel();
}

// The level goes to the state as the one chosen: the game takes it when the
// board is next set anew. The budget holds from the next move on.
void MainWindow::ApplyLevel() {
  const std::span<const LevelItemDef> items = LevelItems();
  for (std::size_t i = 0; i < items.size(); ++i)
    levelActions_[i]->setChecked(items[i].level == level_.level);
  // A budget that equals none of the choices leaves the whole list unmarked, yet it still goes to
  // the state below.
  const std::span<const int> budgets = BudgetChoices();
  for (std::size_t i = 0; i < budgets.size(); ++i)
    budgetActions_[i]->setChecked(budgets[i] == level_.budgetMs);
  state_.LevelChosen = level_.level;
  state_.SearchBudgetMs = level_.budgetMs;
}

QAction* MainWindow::LevelAction(std::size_t item) const {
  return item < levelActions_.size() ? levelActions_[item] : nullptr;
}

QAction* MainWindow::BudgetAction(std::size_t item) const {
  return item < budgetActions_.size() ? budgetActions_[item] : nullptr;
}

QAction* MainWindow::ViewAction(std::size_t item) const {
  return item < viewActions_.size() ? viewActions_[item] : nullptr;
}

// Uses find, so asking for an unknown pair yields null and adds no empty entry to the map.
QAction* MainWindow::Action(MenuId menu, int index) const {
  auto it = actions_.find({menu, index});
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::Menu(MenuId menu) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : it->second;
}

// Takes the same path as a click: trigger() emits triggered, and the handler from BuildMenus
// restores the mark and calls Dispatch. Unknown pairs, greyed items and separators are ignored.
void MainWindow::TriggerMenu(MenuId menu, int index) {
  QAction* action = Action(menu, index);
  if (action && action->isEnabled() && !action->isSeparator()) action->trigger();
}

// Runs the core's handler for the menu inside RunGuarded, as the other game commands of this
// window do. Only the Help handler is also given the window itself.
void MainWindow::Dispatch(MenuId menu, int index) {
  RunGuarded([&] {
    switch (menu) {
      case MenuId::File: MenuFile_Click(state_, platform_, index); break;
      case MenuId::Conn: MenuConn_Click(state_, platform_, index); break;
      case MenuId::Help: MenuHelp_Click(state_, platform_, *this, index); break;
    }
  });
}

void MainWindow::BuildRecordMenu() {
  recordsFolder_ = RecordStore::DefaultFolder();
  recordDialog_.InitFileDialog(this);
  recordMenu_ = menuBar()->addMenu(QCoreApplication::translate("RecordMenu", "記録(&L)"));
  for (const RecordItemDef& item : RecordItems()) {
    // The caption is a plain character pointer; wrapping it in a string_view compares the text,
    // where a bare == would compare addresses.
    if (std::string_view(item.caption) == "-") {
      // A separator takes a slot as well, because RecordAction uses the enumerator's value as the
      // index. If entry 2 is a separator, entry 3 must still be found at recordActions_[3].
      recordActions_.push_back(recordMenu_->addSeparator());
      continue;
    }
    QAction* action =
        recordMenu_->addAction(QCoreApplication::translate(kRecordContext, item.caption));
    if (item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    // Each table entry names a member function of the window, called here through its pointer. The
    // entry is held by reference, so RecordItems() must outlive the menu.
    connect(action, &QAction::triggered, this, [this, &item] { (this->*item.command)(); });
    recordActions_.push_back(action);
  }
  // Greyed until FollowRecord finds that a move may be taken back and no handler is running.
  RecordAction(RecordItem::TakeBack)->setEnabled(false);
}

QAction* MainWindow::RecordAction(RecordItem item) const {
  const auto i = static_cast<std::size_t>(item);
  return i < recordActions_.size() ? recordActions_[i] : nullptr;
}

}  // namespace velmora
