/*
 * Reads and writes whole files through Qt and converts text between code page 932 and UTF-8
 * through iconv. Text goes from ReadBinaryFile to SplitCp932Lines, which cuts the raw bytes into
 * lines and decodes them one by one. Failures of the file functions come back as false with a
 * numbered FileError, while the two conversion functions return only false.
 */
#include "platform/Files.h"

#include <iconv.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace velmora::files {
namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.clear();
  // The text is converted in one call, so the buffer must hold the longest result. A half-width
  // katakana byte of CP932 becomes three bytes in UTF-8, which four per input byte cover.
  std::string buffer(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buffer.data();
  size_t dstLeft = buffer.size();
  const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  // An invalid or cut-off character ends the conversion here, and out stays empty rather than
  // holding the part already converted.
  if (rc == static_cast<size_t>(-1)) return false;
  out.assign(buffer.data(), buffer.size() - dstLeft);
  return true;
}

FileError AccessError(const std::string& what) {
  return {kPathFileAccessError, "パス名またはファイル名が無効です: " + what};
}

// Why a non-empty path cannot be opened, numbered as the game's error boxes
// show it: a missing file (53), a missing folder (76) or no access (70).
// Only the empty path of a cancelled dialog is the silent access error 75.
FileError OpenError(const std::string& path, bool forWriting) {
  const QFileInfo info(QString::fromStdString(path));
  // The folder is tested before the file, since a file in a missing folder is missing too and
  // would be reported as 53 instead of 76. A missing file is no error for writing, which would
  // create it.
  if (!info.absoluteDir().exists()) return {76, "パスが見つかりません: " + path};
  if (!forWriting && !info.exists()) return {kFileNotFoundError, "ファイルが見つかりません: " + path};
  if (info.isDir()) return {75, "パス名またはファイル名が無効です: " + path};
  return {70, (forWriting ? "書き込みできません: " : "読み込みできません: ") + path};
}

}  // namespace

bool DecodeCp932(const std::string& bytes, std::string& utf8) {
  return Convert("UTF-8", "CP932", bytes, utf8);
}

bool EncodeCp932(const std::string& utf8, std::string& bytes) {
  return Convert("CP932", "UTF-8", utf8, bytes);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, FileError& error) {
  lines.clear();
  std::vector<std::uint8_t> raw;
  if (!ReadBinaryFile(path, raw, error)) return false;
  return SplitCp932Lines(std::string(raw.begin(), raw.end()), lines, error);
}

bool SplitCp932Lines(const std::string& text, std::vector<std::string>& lines, FileError& error) {
  lines.clear();
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    // Cutting before decoding cannot split a character, because the second byte of a double-byte
    // CP932 character is never a line feed or carriage return. A line feed at the very end adds no
    // empty line: "a\r\nb\r\n" gives two lines.
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string bytes = text.substr(start, end - start);
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    if (!DecodeCp932(bytes, line)) {
      // The lines decoded so far stay in the vector, so their count plus one is the number of the
      // bad line, and a caller can still use those before it.
      error = {62, "データファイルの文字コードが読めません (" + std::to_string(lines.size() + 1) +
                       "行目)"};
      return false;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return true;
}

bool FileLength(const std::string& path, std::int64_t& length, FileError& error) {
  if (path.empty()) {
    error = AccessError("(空)");
    return false;
  }
  QFileInfo info(QString::fromStdString(path));
  if (!info.exists() || !info.isFile()) {
    error = OpenError(path, false);
    return false;
  }
  length = info.size();
  return true;
}

bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes, FileError& error) {
  if (path.empty()) {
    error = AccessError("(空)");
    return false;
  }
  QFile file(QString::fromStdString(path));
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
    error = OpenError(path, false);
    return false;
  }
  const QByteArray data = file.readAll();
  // readAll returns whatever it got and does not report a failure itself, so a partial read shows
  // only in the file's error state.
  if (file.error() != QFileDevice::NoError) {
    error = {57, "デバイス I/O エラーです: " + file.errorString().toStdString()};
    return false;
  }
  bytes.assign(data.begin(), data.end());
  return true;
}

bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     FileError& error) {
  if (path.empty()) {
    error = AccessError("(空)");
    return false;
  }
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    error = OpenError(path, true);
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  // After a short write commit is not reached; QSaveFile then discards its temporary file and the
  // target keeps its old contents.
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.commit()) {
    error = {57, "デバイス I/O エラーです: " + file.errorString().toStdString()};
    return false;
  }
  return true;
}

}  // namespace velmora::files
