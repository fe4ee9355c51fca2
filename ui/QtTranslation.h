#pragma once
// Qt's own texts (the buttons of the message boxes, the file dialogs) in the
// player's language.
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace velmora {

// Loads and installs Qt's translation for the locale, or the Japanese one
// when Qt has none for it: Japanese is the game's own language, and the game
// has no translation where Qt has none.
// The translator stays in force while the returned object lives; null when
// no translation could be loaded (Qt's English texts stay).
std::unique_ptr<QTranslator> InstallQtTranslation(const QLocale& locale);

}  // namespace velmora
