/*
 * Loads a qtbase catalogue from Qt's own translations folder and hands the installed translator to
 * the caller.
 */
#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace velmora {

std::unique_ptr<QTranslator> InstallQtTranslation(const QLocale& locale) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QString name = QStringLiteral("qtbase");
  const QString prefix = QStringLiteral("_");
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, prefix, folder) &&
      !translator->load(QLocale(QLocale::Japanese, QLocale::Japan), name, prefix, folder))
    return nullptr;
  // Qt takes no ownership here: destroying the returned translator also removes it from the
  // application.
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace velmora
