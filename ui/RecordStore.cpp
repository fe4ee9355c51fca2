#include "ui/RecordStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "game/RecordFile.h"

namespace velmora {

bool WriteRecordFile(const QString& path, const std::string& text, QString& why) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    why = file.errorString();
    return false;
  }
  const auto size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    why = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    why = file.errorString();
    return false;
  }
  return true;
}

bool ReadRecordFile(const QString& path, std::string& text, QString& why) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    why = QCoreApplication::translate("RecordStore", "%1: ファイルがありません").arg(path);
    return false;
  }
  if (info.size() > static_cast<qint64>(kMaxRecordBytes)) {
    why = QCoreApplication::translate("RecordStore", "%1: ファイルが大きすぎます").arg(path);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    why = file.errorString();
    return false;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxRecordBytes) + 1);
  text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

QString RecordStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/records");
}

QString RecordStore::Keep(const std::string& text, QString& why) const {
  if (!QDir().mkpath(folder_)) {
    why = QCoreApplication::translate("RecordStore", "%1: フォルダを作れません").arg(folder_);
    return {};
  }
  // Names sort by the time they were written; a second record within the
  // same millisecond takes the next number.
  const QString stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  QString path;
  for (int n = 0; n < 100; ++n) {
    path = QStringLiteral("%1/%2-%3%4")
               .arg(folder_, stamp)
               .arg(n, 2, 10, QLatin1Char('0'))
               .arg(QLatin1String(kRecordSuffix));
    if (!QFileInfo::exists(path)) break;
  }
  if (!WriteRecordFile(path, text, why)) return {};
  QStringList kept = Kept();
  while (kept.size() > kKept) QFile::remove(kept.takeFirst());
  return path;
}

QStringList RecordStore::Kept() const {
  const QDir dir(folder_);
  QStringList paths;
  const QStringList names =
      dir.entryList({QStringLiteral("*") + QLatin1String(kRecordSuffix)}, QDir::Files, QDir::Name);
  for (const QString& name : names) paths << dir.filePath(name);
  return paths;
}

}  // namespace velmora
