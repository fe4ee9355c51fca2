/*
 * Stands in for the game's platform by consuming queues that a test fills beforehand and recording
 * what the game asked for. Answers, dialog paths and random numbers are taken from the front of
 * their queues, so a test must script them in the order the game will ask. An empty queue has a
 * fallback instead of failing. File calls go straight to the real file functions.
 */
#include "tests/support/FakePlatform.h"

#include "platform/files/Files.h"

namespace velmora::testing {

FakePlatform::FakePlatform() {
  // Starts from the captions and enabling in the menu table, so a test sees the menus before the
  // game has changed any item.
  for (const MenuDef& m : MenuTree())
    for (const MenuItemDef& it : m.items) menu[{m.id, it.index}] = Item{it.caption, it.enabled};
}

Answer FakePlatform::MsgBox(const std::string& text, Buttons buttons, const std::string& title) {
  boxes.push_back({text, buttons, title.empty() ? std::string(kAppTitle) : title});
  // Runs after the box is recorded and before an answer is taken, so the callback can inspect the
  // box or still queue its answer.
  if (onMsgBox) onMsgBox();
  // A plain OK box leaves the queue alone; only the other boxes use up a scripted answer.
  if (buttons == Buttons::OK) return Answer::OK;
  if (answers.empty()) return Answer::Yes;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

bool FakePlatform::MenuEnabled(MenuId m, int index) const {
  auto it = menu.find({m, index});
  return it != menu.end() && it->second.enabled;
}

void FakePlatform::SetMenuEnabled(MenuId m, int index, bool enabled) {
  auto it = menu.find({m, index});
  // An unknown item is ignored rather than added, so MenuEnabled goes on reporting false for it.
  if (it != menu.end()) it->second.enabled = enabled;
}

bool FakePlatform::LoadPicture(Picture which, const std::string& path, std::string& why) {
  // Recorded before the outcome is decided, so failed loads are listed too.
  loadedPictures.emplace_back(which, path);
  auto it = pictureFailures.find(which);
  if (it == pictureFailures.end()) return true;
  why = it->second;
  return false;
}

std::string FakePlatform::GetSetting(const std::string& app, const std::string& section,
                                     const std::string& key, const std::string& def) {
  auto it = settings.find(app + "/" + section + "/" + key);
  return it == settings.end() ? def : it->second;
}

void FakePlatform::SaveSetting(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& value) {
  settings[app + "/" + section + "/" + key] = value;
}

void FakePlatform::DeleteSetting(const std::string& app, const std::string& section,
                                 const std::string& key) {
  settings.erase(app + "/" + section + "/" + key);
}

bool FakePlatform::ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                                 FileError& error) {
  return files::ReadTextLines(path, lines, error);
}

bool FakePlatform::FileLength(const std::string& path, std::int64_t& length, FileError& error) {
  return files::FileLength(path, length, error);
}

bool FakePlatform::ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                                  FileError& error) {
  return files::ReadBinaryFile(path, bytes, error);
}

bool FakePlatform::WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                   FileError& error) {
  return files::WriteBinaryFile(path, bytes, error);
}

std::string FakePlatform::ShowOpenDialog() {
  if (openPaths.empty()) return {};
  std::string p = openPaths.front();
  openPaths.pop_front();
  // A cancelled dialog keeps the file name from before.
  if (!p.empty()) dialogFile = p;
  return p;
}

std::string FakePlatform::ShowSaveDialog() {
  if (savePaths.empty()) return {};
  std::string p = savePaths.front();
  savePaths.pop_front();
  if (!p.empty()) dialogFile = p;
  return p;
}

float FakePlatform::Rnd() {
  ++randomsDrawn;
  if (!randoms.empty()) {
    const float r = randoms.front();
    randoms.pop_front();
    return r;
  }
  // A fixed LCG so that unscripted draws are still repeatable.
  seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still below
  // 1.
  return static_cast<float>((seed_ >> 40) & 0xFFFFFF) / 16777216.0f;
}

}  // namespace velmora::testing
