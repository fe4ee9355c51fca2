#include "platform/files/Files.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace velmora::files {
namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.clear();
  std::string buffer(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buffer.data();
  size_t dstLeft = buffer.size();
  const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return false;
  out.assign(buffer.data(), buffer.size() - dstLeft);
  return true;
}

// Why a file operation failed, numbered as the game's error boxes show it.
// Only the empty path of a cancelled dialog is the silent access error 75.
struct Trouble {
  int number;
  std::string reason;
};

const Trouble kMissing{kFileNotFoundError, VELMORA_TEXT("CoreText", "ファイルが見つかりません")};
const Trouble kNoFolder{76, VELMORA_TEXT("CoreText", "フォルダーが見つかりません")};
const Trouble kFolder{52, VELMORA_TEXT("CoreText", "ファイルではありません（フォルダーです）")};
const Trouble kSpecial{
    68, VELMORA_TEXT("CoreText", "通常のファイルではありません（デバイスや名前付きパイプなど）")};
const Trouble kDenied{70, VELMORA_TEXT("CoreText", "アクセスが許可されていません")};
const Trouble kDiskFull{61, VELMORA_TEXT("CoreText", "ディスクの空き容量が足りません")};

enum class Access { Read, Write };

// A load speaks of reading, a save of writing.
FileError Failed(Access access, const Trouble& trouble, const std::string& path) {
  const char* text = access == Access::Read ? kCannotReadText : kCannotWriteText;
  return {trouble.number, Fill(text, {trouble.reason, path})};
}

FileError EmptyPath() {
  return {kPathFileAccessError, VELMORA_TEXT("CoreText", "パス名またはファイル名が無効です: (空)")};
}

namespace fs = std::filesystem;

bool FolderExists(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  return !ec && fs::is_directory(absolute.parent_path(), ec);
}

// What an errno of the system means for the player; for the rest the
// system's own words.
Trouble FromErrno(int e, const std::string& path) {
  switch (e) {
    case ENOENT: return FolderExists(path) ? kMissing : kNoFolder;
    case ENOTDIR: return kNoFolder;
    case EISDIR: return kFolder;
    case EACCES:
    case EPERM:
    case EROFS: return kDenied;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    default: return {57, Fill(kIoErrorText, {std::strerror(e)})};
  }
}

Trouble NotARegularFile(const struct stat& st) { return S_ISDIR(st.st_mode) ? kFolder : kSpecial; }

std::string SizeText(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return Fill(kBytesText, {std::to_string(bytes)});
}

Trouble TooLarge(std::size_t maxBytes) { return {57, Fill(kTooLargeText, {SizeText(maxBytes)})}; }

// A run of CRs before an LF is one line end (a CR LF file written once more
// in text mode has CR CR LF); any other CR ends a line by itself. So no line
// ever keeps a CR.
std::size_t LineEnd(const std::string& text, std::size_t start, std::size_t& next) {
  const std::size_t end = text.find_first_of("\r\n", start);
  if (end == std::string::npos) {
    next = text.size();
    return text.size();
  }
  std::size_t after = end;
  while (after < text.size() && text[after] == '\r') ++after;
  next = after < text.size() && text[after] == '\n' ? after + 1 : end + 1;
  return end;
}

// The file a path names, past any links (a dangling link names the file
// it would lead to).
std::string FinalTarget(const std::string& path) {
  fs::path p = path;
  std::error_code ec;
  for (int depth = 0; depth < 40 && fs::is_symlink(p, ec); ++depth) {
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p.string();
}

// A new file beside `target` for the content that replaces it: with the
// old file's permissions, or those of any new file (the umask's) when there
// is none. -1 with errno set when none can be made.
int OpenTemporaryBeside(const std::string& target, const mode_t* oldMode, std::string& name) {
  static std::minstd_rand names(std::random_device{}());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".velmora-" + std::to_string(names() % 1000000);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                          oldMode ? 0600 : 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0 || !oldMode || ::fchmod(fd, *oldMode) == 0) return fd;
    const int e = errno;
    ::close(fd);
    ::unlink(name.c_str());
    errno = e;
    return -1;
  }
  errno = EEXIST;
  return -1;
}

// Writes every byte, makes sure it reached the disk and closes the file:
// 0, or the errno of the first failure (a full disk may show only at the
// sync or the close).
int WriteAllAndClose(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  int e = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      e = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (e == 0 && ::fdatasync(fd) != 0 && errno != EINVAL) e = errno;
  if (::close(fd) != 0 && e == 0 && errno != EINTR) e = errno;
  return e;
}

}  // namespace

bool DecodeCp932(const std::string& bytes, std::string& utf8) {
  return Convert("UTF-8", "CP932", bytes, utf8);
}

bool EncodeCp932(const std::string& utf8, std::string& bytes) {
  return Convert("CP932", "UTF-8", utf8, bytes);
}

// The file a read names must be a regular file: a cancelled dialog's empty
// path, a missing file, a folder, a FIFO or a device each say so.
static bool StatRegularFile(const std::string& path, struct stat& st, FileError& error) {
  if (path.empty()) {
    error = EmptyPath();
    return false;
  }
  if (::stat(path.c_str(), &st) != 0) {
    const int e = errno;
    error = Failed(Access::Read, FromErrno(e, path), path);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = Failed(Access::Read, NotARegularFile(st), path);
    return false;
  }
  return true;
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& bytes, FileError& error) {
  bytes.clear();
  // Look before opening: opening a FIFO waits for a writer, and opening a
  // device may do something of its own.
  struct stat st {};
  if (!StatRegularFile(path, st, error)) return false;
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    error = Failed(Access::Read, TooLarge(maxBytes), path);
    return false;
  }
  // Not blocking, in case the path was replaced by a FIFO meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    error = Failed(Access::Read, FromErrno(e, path), path);
    return false;
  }
  bool ok = true;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = Failed(Access::Read, NotARegularFile(st), path);
    ok = false;
  }
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[16 * 1024];
  while (ok) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      error = Failed(Access::Read, FromErrno(e, path), path);
      ok = false;
    } else if (n == 0) {
      break;
    } else if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {  // it grew meanwhile
      error = Failed(Access::Read, TooLarge(maxBytes), path);
      ok = false;
    } else {
      bytes.insert(bytes.end(), chunk, chunk + n);
    }
  }
  ::close(fd);
  if (!ok) bytes.clear();
  return ok;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, FileError& error) {
  lines.clear();
  std::vector<std::uint8_t> raw;
  if (!ReadRegularFile(path, kMaxGameFileBytes, raw, error)) return false;
  return SplitCp932Lines(std::string(raw.begin(), raw.end()), lines, error);
}

bool SplitCp932Lines(const std::string& text, std::vector<std::string>& lines, FileError& error) {
  // CR and LF never occur inside a double-byte character of code page 932
  // (its trail bytes are 0x40 and above), so the bytes can be split first.
  lines.clear();
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t next = 0;
    const std::size_t end = LineEnd(text, start, next);
    if (!DecodeCp932(text.substr(start, end - start), line)) {
      error = {62, Fill(kNotCp932Text, {std::to_string(lines.size() + 1)})};
      return false;
    }
    lines.push_back(line);
    start = next;
  }
  return true;
}

bool FileLength(const std::string& path, std::int64_t& length, FileError& error) {
  struct stat st {};
  if (!StatRegularFile(path, st, error)) return false;
  length = static_cast<std::int64_t>(st.st_size);
  return true;
}

bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes, FileError& error) {
  return ReadRegularFile(path, kMaxGameFileBytes, bytes, error);
}

bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     FileError& error) {
  if (path.empty()) {
    error = EmptyPath();
    return false;
  }
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    error = Failed(Access::Write, NotARegularFile(st), path);
    return false;
  }
  const auto fail = [&](int e) {
    Trouble trouble = FromErrno(e, path);
    if (!FolderExists(path)) trouble = kNoFolder;
    error = Failed(Access::Write, trouble, path);
    return false;
  };
  // A file the player may not write stays as it is, even where the folder
  // would let a new file replace it.
  if (exists && ::access(path.c_str(), W_OK) != 0) return fail(EACCES);

  // A link is followed: the file it names gets the new content, the link stays.
  const std::string target = FinalTarget(path);
  const mode_t oldMode = st.st_mode & 07777;
  std::string temporary;
  int fd = OpenTemporaryBeside(target, exists ? &oldMode : nullptr, temporary);
  if (fd < 0) {
    const int e = errno;
    // A writable file in a folder where the player may not create files (so
    // no temporary file beside it) is overwritten in place.
    if (e != EACCES) return fail(e);
    fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return fail(errno);
    const int written = WriteAllAndClose(fd, bytes);
    return written == 0 || fail(written);
  }
  // On any failure the temporary file is thrown away and the old file stays
  // as it was.
  int e = WriteAllAndClose(fd, bytes);
  if (e == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) e = errno;
  if (e != 0) {
    ::unlink(temporary.c_str());
    return fail(e);
  }
  return true;
}

}  // namespace velmora::files
