#pragma once
// mdlComDlg: the one file-dialog record of the program. It remembers the last
// file name, which every open or save dialog proposes, so that loading a
// placement and saving it again offer the same file.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QFileDialog;

namespace velmora {

enum class FileDialogKind { Open, Save };

// The open dialog takes only an existing file; the save dialog asks before it
// lets the player choose an existing one. No filter, no title of our own.
std::unique_ptr<QFileDialog> MakeFileDialog(FileDialogKind kind, const std::string& proposed,
                                            QWidget* parent);

class FileDialogRecord {
 public:
  // Runs one dialog proposing a name; returns the chosen path, "" on cancel.
  using Chooser = std::function<std::string(FileDialogKind, const std::string& proposed)>;

  void InitFileDialog(QWidget* owner);
  void SetDialogFile(const std::string& name) { file_ = name; }
  std::string GetDialogFile() const { return file_; }
  std::string ShowOpenDialog() { return Run(FileDialogKind::Open); }
  std::string ShowSaveDialog() { return Run(FileDialogKind::Save); }

  // Tests put a scripted chooser in place of Qt's dialogs.
  void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

 private:
  std::string Run(FileDialogKind kind);

  QPointer<QWidget> owner_;
  std::string file_;
  Chooser chooser_;
};

}  // namespace velmora
