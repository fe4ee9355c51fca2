/*
 * Checks which folders are searched for the game's data: an installed copy gets only the share
 * folder beside its bin folder, while a program in the build folder also gets the build's own data
 * folder.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "ui/QtPlatform.h"

namespace velmora {
namespace {

std::string Clean(const QString& path) { return QDir::cleanPath(path).toStdString(); }

TEST(GameDataFolders, AnInstalledCopyLooksOnlyBesideItself) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
  EXPECT_EQ(DataFoldersOf(prefix.filePath("bin")),
            std::vector<std::string>{Clean(prefix.filePath("share/velmora"))});
}

TEST(GameDataFolders, TheProgramInTheBuildFolderAlsoReadsTheBuildsCopy) {
  // The test programs are built beside the game, in the build folder.
  const QString here = QCoreApplication::applicationDirPath();
  const std::vector<std::string> expected{Clean(here + "/../share/velmora"), Clean(here + "/data")};
  EXPECT_EQ(GameDataFolders(), expected);
  // The trailing "/." names the same folder in another spelling and must still count as the build
  // folder.
  EXPECT_EQ(DataFoldersOf(here + "/."), expected);
}

}  // namespace
}  // namespace velmora
