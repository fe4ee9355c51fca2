/*
 * Builds and runs the open and save dialogs around one remembered file name. A request passes
 * through Run, which gives the name to the chooser when one is set and otherwise to a modal Qt
 * dialog. A non-empty answer becomes the next proposal.
 */
#include "ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace velmora {

std::unique_ptr<QFileDialog> MakeFileDialog(FileDialogKind kind, const std::string& proposed,
                                            QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  if (kind == FileDialogKind::Open) {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  }
  // Propose the remembered name: its folder when that exists, else the
  // current folder, as a bare name is taken relative to it.
  const QFileInfo info(QString::fromStdString(proposed));
  // "saves/a.dat" is relative but has a slash, so absoluteDir resolves it to the saves folder
  // under the current one.
  QDir folder = info.isAbsolute() || proposed.find('/') != std::string::npos ? info.absoluteDir()
                                                                             : QDir::current();
  if (!folder.exists()) folder = QDir::current();
  dialog->setDirectory(folder);
  // Only the last part of the path is selected, so a name whose folder is gone is still proposed,
  // now in the current folder.
  if (!proposed.empty()) dialog->selectFile(info.fileName());
  return dialog;
}

namespace {

std::string RunFileDialog(FileDialogKind kind, const std::string& proposed, QWidget* owner) {
  auto dialog = MakeFileDialog(kind, proposed, owner);
  if (dialog->exec() != QDialog::Accepted) return {};
  const QStringList files = dialog->selectedFiles();
  return files.isEmpty() ? std::string() : files.front().toStdString();
}

}  // namespace

void FileDialogRecord::InitFileDialog(QWidget* owner) {
  // The QPointer turns null if the owner is destroyed first; later dialogs then open without a
  // parent.
  owner_ = owner;
  file_.clear();
}

std::string FileDialogRecord::Run(FileDialogKind kind) {
  std::string chosen = chooser_ ? chooser_(kind, file_) : RunFileDialog(kind, file_, owner_);
  // A cancelled dialog leaves the remembered name alone.
  if (!chosen.empty()) file_ = chosen;
  return chosen;
}

}  // namespace velmora
