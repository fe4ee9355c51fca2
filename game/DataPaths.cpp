/*
 * Turns a file name into the path to open: the name is first swapped for its English counterpart
 * if the language asks for it, then looked for in the data folders. The swap comes first because
 * it matches bare names exactly and would miss one with a folder in front.
 */
#include "game/DataPaths.h"

#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
  return std::filesystem::is_regular_file(p, ec);
}

struct ShippedPair {
  const char* japanese;
  const char* english;
};
constexpr ShippedPair kShippedPairs[] = {
    {"dbgkoma.bmp", "dbgkoma-en.bmp"},   {"dbgkoma-open.bmp", "dbgkoma-open-en.bmp"},
    {"field.jpg", "field-en.jpg"},       {"sikou.bmp", "sikou-en.bmp"},
    {"easydata.dat", "easydata-en.dat"},
};

}  // namespace

std::string InLanguage(const std::string& name, Language language) {
  if (language != Language::English) return name;
  for (const ShippedPair& pair : kShippedPairs)
    if (name == pair.japanese) return pair.english;
  return name;
}

std::string FileToOpen(const Platform& p, const std::string& path) {
  return ResolveDataPath(InLanguage(path, p.GameLanguage()), p.DataFolders());
}

std::string ResolveDataPath(const std::string& name, const std::vector<std::string>& folders) {
  const std::filesystem::path path(name);
  if (name.empty() || path.has_parent_path() || IsFile(path)) return name;
  for (const std::string& folder : folders) {
    // An empty folder would only give the bare name again, which was tried above.
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / path;
    if (IsFile(candidate)) return candidate.string();
  }
  return name;
}

}  // namespace velmora
