#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>

#include "tests/ui/QtTestEnvironment.h"
#include "ui/FileDialogs.h"
#include "ui/QtPlatform.h"
#include "ui/QtTranslation.h"

namespace velmora {
namespace {

// Qt's own buttons and dialogs speak the player's language, and Japanese, the
// game's, when Qt has no translation for the player's.
TEST(QtTranslation, BoxesAndDialogsSpeakThePlayersLanguageOrJapanese) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  ASSERT_TRUE(QFileInfo::exists(folder + "/qtbase_ja.qm"))
      << "Qt's translations are missing (Debian package qt6-translations-l10n) in "
      << folder.toStdString();
  struct Case {
    QLocale locale;
    const char* yes;
    const char* no;
    const char* open;  // the title of the open dialog
  };
  const Case cases[] = {
      {QLocale(QLocale::Japanese, QLocale::Japan), "はい(&Y)", "いいえ(&N)", "開く"},
      {QLocale::c(), "はい(&Y)", "いいえ(&N)", "開く"},  // Qt has none for it
      {QLocale(QLocale::German, QLocale::Germany), "&Ja", "&Nein", "Öffnen"},
  };
  QtPlatform p;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const auto translator = InstallQtTranslation(c.locale);
    ASSERT_NE(translator, nullptr);
    QString yes, no;
    ASSERT_TRUE(testing::WithModal([&] { p.MsgBox("本当に投了しますか？", Buttons::YesNo); },
                                   [&](QWidget* modal) {
                                     auto* box = qobject_cast<QMessageBox*>(modal);
                                     ASSERT_NE(box, nullptr);
                                     yes = box->button(QMessageBox::Yes)->text();
                                     no = box->button(QMessageBox::No)->text();
                                     box->button(QMessageBox::No)->click();
                                   }));
    EXPECT_EQ(yes, QString::fromUtf8(c.yes));
    EXPECT_EQ(no, QString::fromUtf8(c.no));
    EXPECT_EQ(MakeFileDialog(FileDialogKind::Open, "", nullptr)->windowTitle(),
              QString::fromUtf8(c.open));
  }
  // Without a translator Qt speaks English again, so that the cases above
  // show the translation's work.
  auto box = MakeMessageBox("", Buttons::YesNo, "", nullptr);
  EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

}  // namespace
}  // namespace velmora
