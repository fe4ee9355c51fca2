/*
 * Adds the setup items to a menu and carries them out. A triggered action goes through run_ to
 * Save, Choose or ThoughtfulPlacement. Save and Choose turn a dialog's answer into a path, pass it
 * to the placement code and record it with KeepAsLast when that reports success. LastUsed reads
 * the record back from the program's settings for the next dialog.
 */
#include "ui/SetupMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>

#include "game/Settings.h"
#include "setup/ChosenSetup.h"
#include "setup/PlacementMenu.h"
#include "setup/RandomPlacement.h"
#include "ui/QtPlatform.h"
#include "ui/SetupDialog.h"

namespace velmora {
namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SetupMenu)
};
std::string Text(const QString& text) { return text.toStdString(); }

// The order must stay that of SetupItem: the constructor appends one action for each row, and
// Action uses the enum value as the index into actions_.
constexpr SetupItemDef kItems[] = {
    {SetupItem::Save, QT_TRANSLATE_NOOP("SetupMenu", "配置を保存(&S)…")},
    {SetupItem::Choose, QT_TRANSLATE_NOOP("SetupMenu", "配置を選ぶ(&O)…")},
    {SetupItem::Thoughtful, QT_TRANSLATE_NOOP("SetupMenu", "よく考えた配置(&T)")},
};

}  // namespace

std::span<const SetupItemDef> SetupItems() { return kItems; }

SetupMenu::SetupMenu(QMenu* menu, GameState& s, QtPlatform& p, Runner run, QWidget* owner)
    : s_(s),
      p_(p),
      run_(std::move(run)),
      owner_(owner),
      store_(SetupStore::DefaultFolder(), SetupStore::DefaultShippedFolders()) {
  menu->addSeparator();
  for (const SetupItemDef& def : kItems) {
    QAction* action = menu->addAction(Texts::tr(def.caption));
    actions_.push_back(action);
    // The connection ends with the menu, not with this object, which the handler uses through
    // `this`; the SetupMenu must therefore outlive any trigger of its actions.
    QObject::connect(action, &QAction::triggered, menu, [this, item = def.item] {
      run_([this, item] {
        switch (item) {
          case SetupItem::Save: Save(); break;
          case SetupItem::Choose: Choose(); break;
          case SetupItem::Thoughtful: ThoughtfulPlacement(s_, p_); break;
        }
      });
    });
  }
}

void SetupMenu::Show(const GameState& s) {
  for (QAction* action : actions_) action->setEnabled(s.PlaceMode != 0);
}

QAction* SetupMenu::Action(SetupItem item) const {
  return actions_[static_cast<std::size_t>(item)];
}

QString SetupMenu::LastUsed() const {
  return QString::fromStdString(p_.GetSetting(kSettingsApp, kSetupsSection, kLastSetupKey, {}));
}

void SetupMenu::KeepAsLast(const QString& path) {
  p_.SaveSetting(kSettingsApp, kSetupsSection, kLastSetupKey, path.toStdString());
}

// The board as it stands, under a name the player types, in the setups
// folder; an earlier setup of that name is replaced only when the player
// says so.
void SetupMenu::Save() {
  QInputDialog dialog(owner_);
  dialog.setWindowTitle(Texts::tr("配置を保存"));
  dialog.setLabelText(Texts::tr("配置の名前:"));
  dialog.setOkButtonText(Texts::tr("保存"));
  dialog.setCancelButtonText(Texts::tr("キャンセル"));
  const QString last = LastUsed();
  // The last name is offered only if that setup lies directly in the player's folder; after a
  // shipped one was chosen the field starts empty.
  if (!last.isEmpty() &&
      QFileInfo(last).absolutePath() == QFileInfo(store_.Folder()).absoluteFilePath())
    dialog.setTextValue(SetupStore::NameOf(last));
  if (dialog.exec() != QDialog::Accepted) return;
  const QString path = store_.PathFor(dialog.textValue());
  if (path.isEmpty()) {
    p_.MsgBox(Text(Texts::tr("その名前では保存できません。")));
    return;
  }
  // mkpath also succeeds when the folder is already there, so this fails only if it cannot be
  // made.
  if (!QDir().mkpath(store_.Folder())) {
    p_.MsgBox(Text(Texts::tr("配置を保存するフォルダを作れません: %1").arg(store_.Folder())));
    return;
  }
  // The question shows the name taken from the path, which may differ from the typed one: "a/b" is
  // asked about as "a_b".
  if (QFileInfo::exists(path) &&
      p_.MsgBox(Text(Texts::tr("配置「%1」はもうあります。置き換えますか？")
                         .arg(SetupStore::NameOf(path))),
                Buttons::YesNo) != Answer::Yes)
    return;
  // A save that fails leaves the earlier record of the last setup as it was.
  if (SavePlacementFile(s_, p_, path.toStdString())) KeepAsLast(path);
}

// The setup chosen from the list is loaded as the placement menu loads a
// file, with the same checks and boxes; the stock keeps what it leaves.
void SetupMenu::Choose() {
  const std::vector<SetupEntry> setups = store_.List();
  if (setups.empty()) {
    p_.MsgBox(Text(Texts::tr("選べる配置がありません。")));
    return;
  }
  SetupDialog dialog(setups, LastUsed(), owner_);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString path = dialog.Chosen();
  // Only a setup that was really loaded becomes the last one; a refused file does not change the
  // record.
  if (!path.isEmpty() && LoadChosenSetup(s_, p_, path.toStdString())) KeepAsLast(path);
}

}  // namespace velmora
