#include "ui/RecordStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>
#include <algorithm>

#include "game/RecordFile.h"

namespace velmora {
namespace {

const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// The stamp a millisecond after another, counted on a clock without summer
// time, so that it always names the next moment; a name that is no stamp
// gets the stamp of its own followed by one more place.
QString StampAfter(const QString& stamp) {
  const QDate day = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
  const QTime time = QTime::fromString(stamp.mid(9), QStringLiteral("HHmmss-zzz"));
  if (!day.isValid() || !time.isValid()) return stamp + QLatin1Char('0');
  const QDateTime next = QDateTime(day, time, QTimeZone::utc()).addMSecs(1);
  return next.toString(kStampFormat);
}

bool Resumable(const QString& path) {
  std::string text, why;
  QString fileWhy;
  SavedGame saved;
  return ReadRecordFile(path, text, fileWhy) && ReadSavedGame(text, saved, why) && saved.resumable;
}

}  // namespace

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
  QStringList kept = Kept();
  // Names sort in the order the records were written, also once the clock
  // has gone back (summer time ending, a clock put right): a new name never
  // comes before the newest kept.
  QString stamp = QDateTime::currentDateTime().toString(kStampFormat);
  if (!kept.isEmpty()) {
    const QString last = QFileInfo(kept.back()).fileName().left(kStampFormat.size());
    if (stamp <= last) stamp = StampAfter(last);
  }
  QString path;
  for (int n = 0; n < 100; ++n) {
    path = QStringLiteral("%1/%2-%3%4")
               .arg(folder_, stamp)
               .arg(n, 2, 10, QLatin1Char('0'))
               .arg(QLatin1String(kRecordSuffix));
    if (!QFileInfo::exists(path)) break;
  }
  if (!WriteRecordFile(path, text, why)) return {};
  kept << path;
  Prune(kept, path);
  return path;
}

void RecordStore::Prune(const QStringList& kept, const QString& written) {
  qsizetype excess = kept.size() - kKept;
  for (qsizetype i = 0; i < kept.size() && excess > 0; ++i) {
    if (kept[i] == written) continue;
    // Only a resumable one among the oldest is read further: the newest
    // of them all stays.
    if (Resumable(kept[i]) && std::none_of(kept.begin() + i + 1, kept.end(),
                                           [](const QString& p) { return Resumable(p); }))
      continue;
    QFile::remove(kept[i]);
    --excess;
  }
}

QString RecordStore::CaptionOf(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const QDateTime at = QDateTime::fromString(name.left(kStampFormat.size()), kStampFormat);
  return at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : name;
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
