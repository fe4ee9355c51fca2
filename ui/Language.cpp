/*
 * Carries the language choice from the settings store to installed translators. The saved word
 * becomes a choice, the choice a locale, and the locale selects the translation files.
 * LanguageInUse looks at the translator really installed, not at the choice, so it answers
 * Japanese until InstallTranslations has found a file.
 */
#include "ui/Language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include "game/Settings.h"
#include "ui/QtTranslation.h"
#include "ui/ViewMenu.h"

namespace velmora {

// The macro only marks the text for extraction; whoever shows it must translate it in the ViewMenu
// context.
const char* const kLanguageMenuCaption = QT_TRANSLATE_NOOP("ViewMenu", "言語");
const char* const kLanguageLaterText =
    QT_TRANSLATE_NOOP("ViewMenu", "言語の変更はプログラム再起動後に有効になります");

namespace {

// A language's own name stays as it is written in that language.
constexpr LanguageItemDef kLanguageItems[] = {
    {QT_TRANSLATE_NOOP("ViewMenu", "自動"), "auto", LanguageChoice::Auto},
    {QT_TRANSLATE_NOOP("ViewMenu", "日本語"), "ja", LanguageChoice::Japanese},
    {QT_TRANSLATE_NOOP("ViewMenu", "English"), "en", LanguageChoice::English},
};

// The game's translation installed last; it leaves by itself when it goes.
QPointer<QTranslator> installedGame;

}  // namespace

std::span<const LanguageItemDef> LanguageItems() { return kLanguageItems; }

LanguageChoice LoadLanguageChoice(Platform& p) {
  const std::string value = p.GetSetting(kSettingsApp, kViewSection, kLanguageKey, {});
  // The match is exact: "en" gives English, while "EN" falls through to Auto.
  for (const LanguageItemDef& item : kLanguageItems)
    if (value == item.value) return item.choice;
  return LanguageChoice::Auto;
}

void SaveLanguageChoice(ConfigStore& store, LanguageChoice choice) {
  for (const LanguageItemDef& item : kLanguageItems)
    if (item.choice == choice)
      store.SaveSetting(kSettingsApp, kViewSection, kLanguageKey, item.value);
}

// Only Auto uses the system locale; the other choices ignore it.
QLocale LocaleOf(LanguageChoice choice, const QLocale& system) {
  switch (choice) {
    case LanguageChoice::Japanese: return QLocale(QLocale::Japanese, QLocale::Japan);
    case LanguageChoice::English: return QLocale(QLocale::English, QLocale::UnitedStates);
    case LanguageChoice::Auto: break;
  }
  return system;
}

// The caller must keep the returned object: a QTranslator removes itself from the application when
// destroyed.
Translations InstallTranslations(LanguageChoice choice, const QLocale& system,
                                 const std::vector<std::string>& folders) {
  const QLocale locale = LocaleOf(choice, system);
  Translations t;
  // Japanese is the source: it needs no translation, whatever files lie there.
  if (locale.language() != QLocale::Japanese) {
    auto game = std::make_unique<QTranslator>();
    for (const std::string& folder : folders) {
      // The first folder with a loadable file wins. Qt tries the fuller name first, so for
      // American English velmora_en_US comes before velmora_en. If no folder has one, t.game stays
      // null.
      if (game->load(locale, QStringLiteral("velmora"), QStringLiteral("_"),
                     QString::fromStdString(folder))) {
        QCoreApplication::installTranslator(game.get());
        // The raw pointer is taken before the move; moving the unique_ptr leaves the translator at
        // the same address.
        installedGame = game.get();
        t.game = std::move(game);
        break;
      }
    }
  }
  t.qt = InstallQtTranslation(locale);
  return t;
}

}  // namespace velmora

namespace velmora {

Language LanguageInUse() {
  // The language is the one recorded in the loaded file. A translation into any language but
  // English still counts as Japanese here.
  return installedGame && QLocale(installedGame->language()).language() == QLocale::English
             ? Language::English
             : Language::Japanese;
}

}  // namespace velmora
