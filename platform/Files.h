#pragma once
// File services of the platform, shared by the Qt window and the test fake.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace velmora::files {

// Reads a code page 932 text file; lines end in CR LF (a lone LF is taken too).
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, FileError& error);
// Splits code page 932 text into decoded lines (what ReadTextLines does after reading).
bool SplitCp932Lines(const std::string& text, std::vector<std::string>& lines, FileError& error);
// Decodes code page 932 bytes to UTF-8; false when they are not valid CP932.
bool DecodeCp932(const std::string& bytes, std::string& utf8);
// Encodes UTF-8 text as code page 932 (for writing the game's data file).
bool EncodeCp932(const std::string& utf8, std::string& bytes);

bool FileLength(const std::string& path, std::int64_t& length, FileError& error);
bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes, FileError& error);
// Writes to a temporary file beside the target and replaces the target only
// when everything was written.
bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     FileError& error);

}  // namespace velmora::files
