#pragma once
// The game's files on the standard library and the system's own calls,
// shared by the Qt window, the headless platform and the test fake.
//
// No operation here ever opens a folder, a FIFO or a device as a file: a
// FIFO would block the game until some other program writes to it, and a
// save must never write to a device.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/CoreText.h"
#include "platform/files/FileError.h"

namespace velmora::files {

// The game's own files (the data file of 23 short lines, placement files of
// 484 bytes) are small; a larger file is refused before it is read, so that
// no file can make the game allocate much.
inline constexpr std::size_t kMaxGameFileBytes = 64 * 1024;

// The errors' texts that are filled with a reason, a path, a size or a line;
// the window translates each by its pattern.
inline constexpr const char* kCannotReadText =
    VELMORA_TEXT("CoreText", "読み込みできません（%1）: %2");
inline constexpr const char* kCannotWriteText =
    VELMORA_TEXT("CoreText", "書き込みできません（%1）: %2");
inline constexpr const char* kIoErrorText = VELMORA_TEXT("CoreText", "デバイス I/O エラーです: %1");
inline constexpr const char* kTooLargeText =
    VELMORA_TEXT("CoreText", "ファイルが大きすぎます（%1まで）");
inline constexpr const char* kBytesText = VELMORA_TEXT("CoreText", "%1 バイト");
inline constexpr const char* kNotCp932Text =
    VELMORA_TEXT("CoreText", "%1行目がコードページ 932（シフトJIS）の文字として読めません");

// Reads a regular file of at most maxBytes bytes. A folder, a FIFO, a device
// and a larger file are refused without reading them.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& bytes, FileError& error);

// Reads a code page 932 text file (at most kMaxGameFileBytes) line by line.
// A line ends in CR LF, LF or a lone CR. Like a line-by-line reader it stops
// at the first line that is no code page 932 text: it returns false with the
// line's number, and `lines` holds the lines before it.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, FileError& error);
// Splits code page 932 text into decoded lines (what ReadTextLines does after reading).
bool SplitCp932Lines(const std::string& text, std::vector<std::string>& lines, FileError& error);
// Decodes code page 932 bytes to UTF-8; false when they are not valid CP932.
bool DecodeCp932(const std::string& bytes, std::string& utf8);
// Encodes UTF-8 text as code page 932 (for writing the game's data file).
bool EncodeCp932(const std::string& utf8, std::string& bytes);

// The length of a file that is to be read; a missing file, a folder or a
// device has none (false, and why, in words of reading).
bool FileLength(const std::string& path, std::int64_t& length, FileError& error);
// Reads a whole file of at most kMaxGameFileBytes.
bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes, FileError& error);
// Writes to a temporary file beside the target and replaces the target only
// when every byte reached the disk; any failure leaves the old file as it
// was and says why, in words of writing. Where no temporary file can be made
// (a folder the player may not create files in) the file is overwritten in
// place. A folder, a FIFO or a device is refused.
bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     FileError& error);

}  // namespace velmora::files
