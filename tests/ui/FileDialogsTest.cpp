/*
 * Checks the remembered file name and the open and save dialogs at two levels. The
 * FileDialogRecord tests replace the dialog with a chooser that logs each proposal and answers
 * from a queue, so the rules for remembering a name run without a window. The FileDialogs fixture
 * writes a real file into a temporary folder, then inspects the dialogs MakeFileDialog builds and
 * finally drives a record through real modal dialogs, one accepted and one rejected.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <deque>

#include "tests/ui/QtTestEnvironment.h"
#include "ui/FileDialogs.h"

namespace velmora {
namespace {

// A record whose dialogs answer from a script and note what they proposed.
struct ScriptedRecord {
  ScriptedRecord() {
    // The chooser captures this, so the struct has to stay at the address where it was built. A
    // test must queue at least one answer per dialog it shows, because front() on an empty deque
    // is undefined.
    record.SetChooser([this](FileDialogKind kind, const std::string& proposed) {
      kinds.push_back(kind);
      proposals.push_back(proposed);
      std::string answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  FileDialogRecord record;
  std::deque<std::string> answers;
  std::vector<FileDialogKind> kinds;
  std::vector<std::string> proposals;
};

TEST(FileDialogRecord, StartsEmptyAndProposesWhatWasSet) {
  ScriptedRecord s;
  // A name is set first so that the empty result below proves InitFileDialog clears it, not merely
  // that a new record starts empty.
  s.record.SetDialogFile("stale");
  s.record.InitFileDialog(nullptr);
  EXPECT_EQ(s.record.GetDialogFile(), "");
  s.record.SetDialogFile("SetKoma.pzt");
  EXPECT_EQ(s.record.GetDialogFile(), "SetKoma.pzt");
  s.answers = {""};
  s.record.ShowSaveDialog();
  EXPECT_EQ(s.proposals.back(), "SetKoma.pzt");
}

TEST(FileDialogRecord, ChosenFileIsProposedByTheNextDialogOfEitherKind) {
  ScriptedRecord s;
  s.record.SetDialogFile("SetKoma.pzt");
  // Each answer becomes the next proposal, whichever kind of dialog follows: SetKoma.pzt is
  // proposed first, then the 配置.pzt path, then /tmp/b.pzt. The closing empty answer is a cancel,
  // needed only to see what the save left behind.
  s.answers = {"/tmp/a/配置.pzt", "/tmp/b.pzt", ""};
  EXPECT_EQ(s.record.ShowOpenDialog(), "/tmp/a/配置.pzt");
  EXPECT_EQ(s.record.GetDialogFile(), "/tmp/a/配置.pzt");
  EXPECT_EQ(s.record.ShowSaveDialog(), "/tmp/b.pzt");
  EXPECT_EQ(s.record.ShowOpenDialog(), "");
  EXPECT_EQ(s.proposals,
            (std::vector<std::string>{"SetKoma.pzt", "/tmp/a/配置.pzt", "/tmp/b.pzt"}));
  EXPECT_EQ(s.kinds, (std::vector<FileDialogKind>{FileDialogKind::Open, FileDialogKind::Save,
                                                  FileDialogKind::Open}));
}

TEST(FileDialogRecord, CancelGivesEmptyAndKeepsTheRememberedName) {
  ScriptedRecord s;
  s.record.SetDialogFile("C:/fleet.pzt");
  s.answers = {"", ""};
  EXPECT_EQ(s.record.ShowOpenDialog(), "");
  EXPECT_EQ(s.record.ShowSaveDialog(), "");
  EXPECT_EQ(s.record.GetDialogFile(), "C:/fleet.pzt");
}

class FileDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on the file
    // being there.
    ASSERT_TRUE(dir_.isValid());
    existing_ = dir_.filePath("既存.pzt");
    QFile f(existing_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(484, '\0'));
  }
  QTemporaryDir dir_;
  QString existing_;
};

TEST_F(FileDialogs, OpenTakesOnlyExistingFilesAndSaveAsksBeforeOverwriting) {
  auto open = MakeFileDialog(FileDialogKind::Open, existing_.toStdString(), nullptr);
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
  EXPECT_TRUE(open->nameFilters().isEmpty() || open->nameFilters() == QStringList{"All Files (*)"});

  auto save = MakeFileDialog(FileDialogKind::Save, existing_.toStdString(), nullptr);
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(FileDialogs, DialogOpensOnTheProposedFile) {
  auto dialog = MakeFileDialog(FileDialogKind::Open, existing_.toStdString(), nullptr);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
  // compares equal.
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir_.path()).canonicalPath());
  const QStringList selected = dialog->selectedFiles();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(QFileInfo(selected.front()).fileName().toStdString(), "既存.pzt");

  // A bare name is proposed in the current folder; a folder that is gone falls back to it.
  for (const std::string& proposed :
       {std::string("SetKoma.pzt"), (dir_.path() + "/gone/SetKoma.pzt").toStdString()}) {
    auto bare = MakeFileDialog(FileDialogKind::Save, proposed, nullptr);
    EXPECT_EQ(QDir(bare->directory()).canonicalPath(), QDir::current().canonicalPath()) << proposed;
  }
}

TEST_F(FileDialogs, RealDialogReturnsTheAcceptedFileAndRemembersIt) {
  FileDialogRecord record;
  record.InitFileDialog(nullptr);
  record.SetDialogFile(existing_.toStdString());
  std::string chosen;
  ASSERT_TRUE(testing::WithModal([&] { chosen = record.ShowOpenDialog(); },
                                 [](QWidget* modal) {
                                   auto* d = qobject_cast<QFileDialog*>(modal);
                                   ASSERT_NE(d, nullptr);
                                   // The cast to QDialog is needed because accept() is protected
                                   // in QFileDialog but public in its base. The call is virtual,
                                   // so the file dialog's own handling still runs.
                                   static_cast<QDialog*>(d)->accept();
                                 }));
  EXPECT_EQ(QFileInfo(QString::fromStdString(chosen)).canonicalFilePath(),
            QFileInfo(existing_).canonicalFilePath());
  EXPECT_EQ(record.GetDialogFile(), chosen);

  // Rejecting must give an empty result yet leave the name from the accepted dialog in the record.
  ASSERT_TRUE(testing::WithModal([&] { chosen = record.ShowSaveDialog(); },
                                 [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }));
  EXPECT_EQ(chosen, "");
  EXPECT_EQ(QFileInfo(QString::fromStdString(record.GetDialogFile())).canonicalFilePath(),
            QFileInfo(existing_).canonicalFilePath());
}

}  // namespace
}  // namespace velmora
