/*
 * Finds the setups on disk and turns typed names into file paths. PathFor cleans a name through
 * SafeSetupName and joins it to the player's folder and the suffix; NameOf goes the other way.
 * List reads the folders anew at each call, so a setup just saved shows up without any cache to
 * refresh.
 */
#include "ui/SetupStore.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "ui/QtPlatform.h"

namespace velmora {
namespace {

struct ShippedSetup {
  const char* file;
  const char* caption;  // for QCoreApplication::translate("SetupMenu", ...)
};

// The setups made for the game (tools/make_setups.py).
constexpr ShippedSetup kShipped[] = {
    {"defensive.pzt", QT_TRANSLATE_NOOP("SetupMenu", "守りの配置")},
    {"transport-run.pzt", QT_TRANSLATE_NOOP("SetupMenu", "輸送船団の突破")},
    {"balanced.pzt", QT_TRANSLATE_NOOP("SetupMenu", "釣り合いの取れた配置")},
};

// Room for the suffix within the 255 bytes most file systems allow a name.
constexpr int kMaxNameBytes = 200;

bool Refused(QChar c) {
  return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c);
}

}  // namespace

// Refused characters become underscores first, then the ends are trimmed, then the length is cut
// in UTF-8 bytes, not characters. "../fleet" turns into ".._fleet" and, with its leading dots
// gone, "_fleet".
QString SafeSetupName(const QString& typed) {
  QString name;
  for (const QChar c : typed) name += Refused(c) ? QChar('_') : c;
  name = name.trimmed();
  while (name.startsWith('.')) name = name.mid(1).trimmed();
  while (name.endsWith('.') || name.endsWith(' ')) name.chop(1);
  while (name.toUtf8().size() > kMaxNameBytes) name.chop(1);
  // A cut may end in half of a surrogate pair.
  if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
  return name;
}

QString SetupStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/setups");
}

QStringList SetupStore::DefaultShippedFolders() {
  QStringList folders;
  for (const std::string& folder : GameDataFolders())
    folders << QString::fromStdString(folder) + QStringLiteral("/setups");
  return folders;
}

QString SetupStore::PathFor(const QString& typed) const {
  const QString name = SafeSetupName(typed);
  return name.isEmpty() ? QString() : folder_ + QLatin1Char('/') + name + kSetupSuffix;
}

// The suffix is cut off by length without being compared, so the path must end in it: "fleet.pzt"
// gives "fleet".
QString SetupStore::NameOf(const QString& path) {
  const QString file = QFileInfo(path).fileName();
  return file.left(file.size() - static_cast<int>(qstrlen(kSetupSuffix)));
}

std::vector<SetupEntry> SetupStore::List() const {
  std::vector<SetupEntry> list;
  const QDir folder(folder_);
  QStringList names =
      folder.entryList({QStringLiteral("*") + kSetupSuffix}, QDir::Files | QDir::Readable);
  QCollator collator;
  // Digits compare as numbers, so "fleet 2" comes before "fleet 10".
  collator.setNumericMode(true);
  std::sort(names.begin(), names.end(), collator);
  for (const QString& file : names) list.push_back({folder.filePath(file), NameOf(file), false});
  for (const ShippedSetup& shipped : kShipped) {
    // The first folder that holds the file wins, and the break keeps a setup found in several
    // folders from being listed twice. One found in none is left out.
    for (const QString& from : shippedFolders_) {
      const QString path = from + QLatin1Char('/') + shipped.file;
      if (!QFileInfo(path).isFile()) continue;
      list.push_back({path,
                      QCoreApplication::translate("SetupMenu", "%1（同梱）")
                          .arg(QCoreApplication::translate("SetupMenu", shipped.caption)),
                      true});
      break;
    }
  }
  return list;
}

}  // namespace velmora
