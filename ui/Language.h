#pragma once
// The language the game speaks: 表示 → 言語 chooses 自動 (the user's locale),
// 日本語 or English. The choice is kept in the view section of the settings
// store and applies at the next start, when the translations are installed.
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/Platform.h"
#include "ui/ConfigStore.h"

namespace velmora {

enum class LanguageChoice { Auto, Japanese, English };

struct LanguageItemDef {
  const char* caption;  // source text in the "ViewMenu" context, as all texts here
  const char* value;    // as saved under kLanguageKey
  LanguageChoice choice;
};

extern const char* const kLanguageMenuCaption;           // "言語"
inline constexpr const char* kLanguageKey = "Language";  // in kViewSection
// Told when the player has chosen.
extern const char* const kLanguageLaterText;

std::span<const LanguageItemDef> LanguageItems();

// The saved choice; none saved, or one unknown, is Auto.
LanguageChoice LoadLanguageChoice(Platform& p);
void SaveLanguageChoice(ConfigStore& store, LanguageChoice choice);

// The locale whose translation the game takes for a choice.
QLocale LocaleOf(LanguageChoice choice, const QLocale& system);

// The game's translation and Qt's own, installed while this lives.
struct Translations {
  std::unique_ptr<QTranslator> game;  // null: the game speaks Japanese, its source language
  std::unique_ptr<QTranslator> qt;
};

// Installs the translations for a choice. The game's (velmora_<language>.qm)
// is looked for in the given folders in turn, the folders of the game's own
// files; Qt's buttons and dialogs speak the same language, or Japanese when
// Qt has none for it.
Translations InstallTranslations(LanguageChoice choice, const QLocale& system,
                                 const std::vector<std::string>& folders);

// English while the game's English translation is installed, else Japanese:
// the language whose shipped pictures and data file the game opens.
Language LanguageInUse();

}  // namespace velmora
