#include "game/DataPaths.h"

#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

std::string ResolveDataPath(const std::string& name, const std::vector<std::string>& folders) {
  const std::filesystem::path path(name);
  if (name.empty() || path.has_parent_path() || IsFile(path)) return name;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / path;
    if (IsFile(candidate)) return candidate.string();
  }
  return name;
}

}  // namespace velmora
