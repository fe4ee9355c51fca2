#pragma once
// The file settings dialog frmConfig ("設定"): shows the four file paths in
// use, lets the player type or browse for new ones and saves all four when it
// closes. The new paths take effect at the next start.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <span>
#include <string>

#include "game/GameState.h"
#include "game/Platform.h"
#include "platform/Surface.h"
#include "ui/ConfigStore.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace velmora {

// A file shipped with the game, by its bare name, and what it is.
struct ShippedFile {
  const char* name;
  const char* what;  // source text in the "ConfigDialog" context
};

class ConfigDialog : public QDialog {
  Q_OBJECT
 public:
  // Builds the window and runs Form_Load.
  ConfigDialog(GameState& s, Platform& p, ConfigStore& store, QWidget* parent = nullptr);

  // The browse button "参照" of line index (0 sprite sheet, 1 field picture,
  // 2 thinking banner, 3 piece data file).
  void cmdFind_Click(int index);

  // The sprite sheets shipped with the game (the plain one and the one that
  // shows the computer's types) that start-up finds under their bare names,
  // in the current folder or a data folder of the game. They are offered
  // and saved by those bare names, which go on naming the shipped files
  // wherever the game is installed.
  QStringList ShippedSheets() const;
  // The data files shipped with the game (Japanese names, English names; the
  // same table), offered by the button beside the data file's label and
  // found and saved by their bare names as the sheets are.
  QStringList ShippedDataFiles() const;
  // Puts one of the shipped sheets (or any sheet) into txtFile(0) after the
  // same picture test as browsing.
  void PickSheet(const QString& path);

  // The saved dialog file name, restored on closing.
  const std::string& SavedDlgFile() const { return savedDlgFile_; }

  QLabel* label1() const { return label1_; }
  QLabel* lblType(int i) const { return lblType_.at(static_cast<std::size_t>(i)); }
  QPushButton* cmdFind(int i) const { return cmdFind_.at(static_cast<std::size_t>(i)); }
  QLineEdit* txtFile(int i) const { return txtFile_.at(static_cast<std::size_t>(i)); }
  QPushButton* cmdSheet() const { return cmdSheet_; }
  QPushButton* cmdData() const { return cmdData_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Form_Load();
  void Form_Unload();
  // The picture test of indices 0 to 2; tells the player when it fails.
  bool IsPicture(const std::string& path);
  // The file a path names, a bare name found as start-up finds it.
  std::string FileOf(const QString& path) const;
  QStringList Shipped(std::span<const ShippedFile> files) const;
  // The menu of a choice button: the shipped files found, the one the box
  // names checked.
  void FillShippedMenu(QMenu* menu, int index, std::span<const ShippedFile> files,
                       const std::function<void(const QString&)>& pick);

  GameState& s_;
  Platform& p_;
  ConfigStore& store_;
  std::string savedDlgFile_;
  bool unloaded_ = false;
  Surface imgLoad_{201, 201};  // receives the test loads, never shown

  QLabel* label1_ = nullptr;
  std::array<QLabel*, 4> lblType_{};
  std::array<QPushButton*, 4> cmdFind_{};
  std::array<QLineEdit*, 4> txtFile_{};
  QPushButton* cmdSheet_ = nullptr;
  QPushButton* cmdData_ = nullptr;
};

// Shows the dialog modally and returns when the player has closed it.
void ShowConfigDialog(GameState& s, Platform& p, ConfigStore& store, QWidget* parent);

}  // namespace velmora
