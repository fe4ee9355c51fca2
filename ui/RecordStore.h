#pragma once
// The records kept without asking: one file per game in the user's data
// folder (records/), named by the date and time it was written, the newest
// 500 kept. Every record file, kept or saved where the player chose, is
// written whole or not at all.
#include <QString>
#include <QStringList>
#include <string>

namespace velmora {

inline constexpr const char* kRecordSuffix = ".vrec";

// Writes the file atomically: the old one stays as it was unless every byte
// of the new one reached the disk.
bool WriteRecordFile(const QString& path, const std::string& text, QString& why);
// Reads a record file of at most kMaxRecordBytes.
bool ReadRecordFile(const QString& path, std::string& text, QString& why);

class RecordStore {
 public:
  static constexpr int kKept = 500;

  explicit RecordStore(QString folder) : folder_(std::move(folder)) {}
  // QStandardPaths::AppDataLocation + "/records".
  static QString DefaultFolder();

  const QString& Folder() const { return folder_; }
  // Keeps a record under the date and time, later than every name kept,
  // then drops the oldest beyond kKept, though never the newest record of
  // a game that can be resumed. The path written, or empty with `why`.
  QString Keep(const std::string& text, QString& why) const;
  // The kept records' paths, oldest first.
  QStringList Kept() const;
  // A kept record as a list names it: the date and time it was kept.
  static QString CaptionOf(const QString& path);

 private:
  static void Prune(const QStringList& kept, const QString& written);
  QString folder_;
};

}  // namespace velmora
