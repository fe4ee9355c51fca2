// The platform's file layer: saves that fail below it, files that are no
// regular files, the size limit and the line ends of text files.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/files/Files.h"
#include "tests/support/FifoGuard.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A folder of its own for each test, removed afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = fs::path(::testing::TempDir()) /
           ("velmora-files-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

// --- saves that fail below the game's file layer ---

// Runs `body` in a child process (so that a file size limit, a mount or a
// lower user id stays there) and returns what it reported: key=value lines,
// or "skip" with a reason.
std::map<std::string, std::string> InChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {{"skip", "no pipe"}};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    const std::string report = body();
    const ssize_t written = ::write(pipeFds[1], report.data(), report.size());
    ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::map<std::string, std::string> values;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) values["crashed"] = "1";
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// The placement file on the disk before the save, and what the save writes.
const std::vector<std::uint8_t> kOldFile = [] {
  std::vector<std::uint8_t> b(484, 0);
  for (std::size_t i = 0; i < b.size(); i += 4) b[i] = static_cast<std::uint8_t>(i % 31);
  return b;
}();
const std::vector<std::uint8_t> kNewFile(484, 7);

// A way to make writes fail in the child: returns a reason to skip, or "".
// `prepare` puts the old file in place before writes start failing.
struct Fault {
  const char* name;
  std::function<std::string(const fs::path& dir, const std::function<void()>& prepare)> arm;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

// Any user can limit the size of the files it writes: past the limit a write
// fails with EFBIG, as on a full disk.
std::string LimitFileSize(const fs::path&, const std::function<void()>& prepare) {
  prepare();
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{100, 100};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "setrlimit failed";
}

// A real full disk: a 64 KiB file system in a mount namespace of the child,
// where the system allows one (root, or unprivileged user namespaces).
std::string FillTinyDisk(const fs::path& dir, const std::function<void()>& prepare) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "no user namespace";
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return "no mount namespace";
  }
  // Keep the mount in the child's namespace.
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "no private mounts";
  if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return "no tmpfs";
  prepare();
  std::ofstream filler(dir / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  for (int i = 0; i < 64 && filler.write(block.data(), block.size()).flush(); ++i) {}
  return "";
}

class SaveUnderFault : public FilesTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SaveUnderFault, LeavesTheOldFileAndSaysItCouldNotWrite) {
  const fs::path old = dir_ / "SetKoma.pzt", fresh = dir_ / "新しい配置.pzt";
  const auto r = InChild([&]() -> std::string {
    const std::string skip = GetParam().arm(dir_, [&] { WriteAll(old, kOldFile); });
    if (!skip.empty()) return "skip=" + skip + "\n";
    std::ostringstream out;
    FileError e;
    out << "old-saved=" << files::WriteBinaryFile(old.string(), kNewFile, e) << "\n";
    out << "old-error=" << e.description << "\n";
    out << "old-kept=" << (ReadAll(old) == kOldFile) << "\n";
    FileError e2;
    out << "new-saved=" << files::WriteBinaryFile(fresh.string(), kNewFile, e2) << "\n";
    out << "new-error=" << e2.description << "\n";
    out << "new-exists=" << fs::exists(fresh) << "\n";
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++entries;
    out << "entries=" << entries << "\n";
    return out.str();
  });
  if (r.count("skip")) GTEST_SKIP() << r.at("skip");
  ASSERT_FALSE(r.count("crashed"));
  EXPECT_EQ(r.at("old-saved"), "0");
  EXPECT_EQ(r.at("old-kept"), "1");
  EXPECT_TRUE(Contains(r.at("old-error"), "書き込みできません")) << r.at("old-error");
  EXPECT_EQ(r.at("new-saved"), "0");
  EXPECT_EQ(r.at("new-exists"), "0");
  EXPECT_TRUE(Contains(r.at("new-error"), "書き込みできません")) << r.at("new-error");
  // No temporary file stays behind: only the old file (and the filler).
  EXPECT_EQ(r.at("entries"), GetParam().name == std::string("FullDisk") ? "2" : "1");
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveUnderFault,
                         ::testing::Values(Fault{"FileSizeLimit", LimitFileSize},
                                           Fault{"FullDisk", FillTinyDisk}),
                         [](const auto& c) { return std::string(c.param.name); });

// In a folder where no file may be created, the player's own writable file
// is still saved, written in place.
TEST_F(FilesTest, ASaveInAFolderClosedToNewFilesWritesThePlacementFileInPlace) {
  const fs::path folder = dir_ / "閉じたフォルダー";
  fs::create_directories(folder);
  const fs::path file = folder / "SetKoma.pzt";
  ASSERT_TRUE(WriteAll(file, kOldFile));
  fs::permissions(file, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                           fs::perms::others_exec));
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const auto r = InChild([&]() -> std::string {
    // Root may write anywhere; the save runs as an ordinary user then.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      return "skip=cannot leave root\n";
    if (::access(folder.c_str(), W_OK) == 0) return "skip=the folder is still open to new files\n";
    std::ostringstream out;
    FileError e;
    out << "saved=" << files::WriteBinaryFile(file.string(), kNewFile, e) << "\n";
    out << "error=" << e.description << "\n";
    FileError e2;
    out << "new-saved=" << files::WriteBinaryFile((folder / "new.pzt").string(), kNewFile, e2)
        << "\n";
    out << "new-error=" << e2.number << " " << e2.description << "\n";
    return out.str();
  });
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  if (r.count("skip")) GTEST_SKIP() << r.at("skip");
  ASSERT_FALSE(r.count("crashed"));
  EXPECT_EQ(r.at("saved"), "1") << r.at("error");
  EXPECT_EQ(ReadAll(file), kNewFile);
  EXPECT_EQ(r.at("new-saved"), "0");
  EXPECT_TRUE(Contains(r.at("new-error"), "70 書き込みできません")) << r.at("new-error");
  EXPECT_FALSE(fs::exists(folder / "new.pzt"));
}

// --- saves that succeed ---

// A save replaces the content only: the old file's permissions stay, a new
// file gets the umask's, a link to the placement file stays a link (the file
// it names is written), and no temporary file is left beside it.
TEST_F(FilesTest, ASaveReplacesTheContentAndKeepsPermissionsAndLinks) {
  const fs::path old = dir_ / "SetKoma.pzt", fresh = dir_ / "新しい配置.pzt";
  const fs::path link = dir_ / "link.pzt";
  ASSERT_TRUE(WriteAll(old, kOldFile));
  fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(old.filename(), link);
  const mode_t mask = ::umask(022);
  FileError e;
  EXPECT_TRUE(files::WriteBinaryFile(link.string(), kNewFile, e)) << e.description;
  EXPECT_TRUE(files::WriteBinaryFile(fresh.string(), kNewFile, e)) << e.description;
  ::umask(mask);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(old), kNewFile);
  EXPECT_EQ(ReadAll(fresh), kNewFile);
  EXPECT_EQ(fs::status(old).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 3);
}

// --- paths that are no regular files ---

struct Special {
  const char* name;
  const char* reason;  // what the error says the path is
};

void PrintTo(const Special& s, std::ostream* os) { *os << s.name; }

class NotARegularFile : public FilesTest, public ::testing::WithParamInterface<Special> {};

// A FIFO, a folder or a device is refused by every operation, loudly (never
// the silent error of a cancelled dialog), without waiting on it, and a save
// leaves it as it was.
TEST_P(NotARegularFile, IsRefusedByEveryOperationWithoutBlocking) {
  const std::string kind = GetParam().name;
  const fs::path path = dir_ / "SetKoma.pzt";
  std::unique_ptr<testing::FifoGuard> fifo;
  if (kind == "Fifo") {
    fifo = std::make_unique<testing::FifoGuard>(path.string());
    ASSERT_TRUE(fifo->Made());
  } else if (kind == "Folder") {
    fs::create_directories(path);
  } else if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {  // a null device
    GTEST_SKIP() << "no device nodes here";
  }
  const auto type = fs::status(path).type();

  struct Op {
    const char* name;
    const char* verb;
    std::function<bool(FileError&)> run;
  };
  const Op ops[] = {
      {"FileLength", "読み込みできません",
       [&](FileError& e) {
         std::int64_t n = 0;
         return files::FileLength(path.string(), n, e);
       }},
      {"ReadBinaryFile", "読み込みできません",
       [&](FileError& e) {
         std::vector<std::uint8_t> b;
         return files::ReadBinaryFile(path.string(), b, e);
       }},
      {"ReadTextLines", "読み込みできません",
       [&](FileError& e) {
         std::vector<std::string> l;
         return files::ReadTextLines(path.string(), l, e);
       }},
      {"WriteBinaryFile", "書き込みできません",
       [&](FileError& e) { return files::WriteBinaryFile(path.string(), kNewFile, e); }},
  };
  for (const Op& op : ops) {
    SCOPED_TRACE(op.name);
    FileError e;
    EXPECT_FALSE(op.run(e));
    EXPECT_NE(e.number, kPathFileAccessError);
    EXPECT_TRUE(Contains(e.description, op.verb)) << e.description;
    EXPECT_TRUE(Contains(e.description, GetParam().reason)) << e.description;
    EXPECT_EQ(fs::status(path).type(), type);
  }
  if (fifo) { EXPECT_FALSE(fifo->Released()) << "an operation waited on the FIFO"; }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile,
                         ::testing::Values(Special{"Fifo", "通常のファイルではありません"},
                                           Special{"Folder",
                                                   "ファイルではありません（フォルダーです）"},
                                           Special{"Device", "通常のファイルではありません"}),
                         [](const auto& c) { return std::string(c.param.name); });

// --- the size limit of the game's own files ---

TEST_F(FilesTest, AFileLargerThanTheGameReadsIsRefusedUnread) {
  // Sparse files: the large one takes no room and no time.
  for (const std::uintmax_t size : {std::uintmax_t{64 * 1024 + 1}, std::uintmax_t{1} << 30}) {
    SCOPED_TRACE(size);
    const fs::path path = dir_ / "large.dat";
    std::ofstream(path) << "2222222222222\r\n";
    fs::resize_file(path, size);
    std::vector<std::string> lines;
    FileError e;
    EXPECT_FALSE(files::ReadTextLines(path.string(), lines, e));
    EXPECT_TRUE(Contains(e.description, "大きすぎます（64 KiBまで）")) << e.description;
    EXPECT_TRUE(lines.empty());
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(files::ReadBinaryFile(path.string(), bytes, e));
    EXPECT_TRUE(bytes.empty());
  }
  // Up to the limit it is read.
  const fs::path path = dir_ / "limit.dat";
  std::ofstream(path) << "2";
  fs::resize_file(path, files::kMaxGameFileBytes);
  std::vector<std::uint8_t> bytes;
  FileError e;
  EXPECT_TRUE(files::ReadBinaryFile(path.string(), bytes, e)) << e.description;
  EXPECT_EQ(bytes.size(), files::kMaxGameFileBytes);
}

// --- line ends ---

struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class SplitLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SplitLines, EndsLinesAtCrLfLfOrALoneCrAndKeepsNoCr) {
  std::vector<std::string> lines;
  FileError e;
  ASSERT_TRUE(files::SplitCp932Lines(GetParam().bytes, lines, e)) << e.description;
  EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SplitLines,
    ::testing::Values(LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"Lf", "a\nb\n", {"a", "b"}},
                      LinesCase{"CrOnly", "a\rb\r", {"a", "b"}},
                      LinesCase{"LastLineWithoutEnd", "a\r\nb", {"a", "b"}},
                      LinesCase{"StrayCrBeforeCrLf", "a\r\r\nb\r\r\r\n", {"a", "b"}},
                      LinesCase{"LoneCrInTheMiddle", "a\rb\r\nc", {"a", "b", "c"}},
                      LinesCase{"TwoLoneCrsHoldAnEmptyLine", "a\r\rb", {"a", "", "b"}},
                      LinesCase{"EmptyLines", "\r\n\na\r\n\r\n", {"", "", "a", ""}},
                      LinesCase{"DoubleByteCharacters", "\x83\x41\x82\xA2\r\n", {"アい"}},
                      LinesCase{"NoText", "", {}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SplitLines, StopsAtTheFirstLineThatIsNoCodePage932AndSaysWhich) {
  std::vector<std::string> lines;
  FileError e;
  EXPECT_FALSE(files::SplitCp932Lines("a\r\nb\r\n\xFF\xFE\r\nc\r\n", lines, e));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(Contains(e.description, "3行目")) << e.description;
  EXPECT_TRUE(Contains(e.description, "932")) << e.description;
}

}  // namespace
}  // namespace velmora
