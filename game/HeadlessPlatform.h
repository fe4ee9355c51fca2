#pragma once
// A platform without a window: no boxes are shown (OK and Yes are answered),
// menus keep their state in a table, random numbers come from a seeded
// generator. The match runner and the benchmarks play the game's own code on it.
#include <map>
#include <random>
#include <utility>

#include "game/Files.h"
#include "game/MenuTable.h"
#include "game/Platform.h"

namespace velmora {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::uint32_t seed = 1) : rng_(seed) {
    for (const MenuDef& m : MenuTree())
      for (const MenuItemDef& it : m.items) items_[{m.id, it.index}] = {it.enabled, it.checked};
  }

  void Seed(std::uint32_t seed) { rng_.seed(seed); }
  int boxesShown = 0;
  std::string lastBoxText, lastBoxTitle;

  Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title) override {
    ++boxesShown;
    lastBoxText = text;
    lastBoxTitle = title;
    return buttons == Buttons::OK ? Answer::OK : Answer::Yes;
  }
  bool MenuChecked(MenuId m, int i) const override {
    auto it = items_.find({m, i});
    return it != items_.end() && it->second.second;
  }
  void SetMenuChecked(MenuId m, int i, bool c) override { items_[{m, i}].second = c; }
  bool MenuEnabled(MenuId m, int i) const override {
    auto it = items_.find({m, i});
    return it != items_.end() && it->second.first;
  }
  void SetMenuEnabled(MenuId m, int i, bool e) override { items_[{m, i}].first = e; }
  void SetThinkTimerEnabled(bool e) override { think_ = e; }
  bool ThinkTimerEnabled() const override { return think_; }
  // The log is not kept: a long match would only grow it.
  std::string LogText() const override { return {}; }
  void SetLogText(const std::string&) override {}
  void SetLogHeight(int) override {}
  void SetStockVisible(bool) override {}
  void ClearStock() override {}
  void WriteBan() override {}
  void WriteWL(std::int32_t) override {}
  void CloseMainWindow() override {}
  bool LoadPicture(Picture, const std::string&, std::string&) override { return true; }
  std::string GetSetting(const std::string&, const std::string&, const std::string&,
                         const std::string& def) override {
    return def;
  }
  void SaveSetting(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
  void DeleteSetting(const std::string&, const std::string&, const std::string&) override {}
  bool ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                     FileError& e) override {
    return files::ReadTextLines(path, lines, e);
  }
  bool FileLength(const std::string& path, std::int64_t& n, FileError& e) override {
    return files::FileLength(path, n, e);
  }
  bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& b,
                      FileError& e) override {
    return files::ReadBinaryFile(path, b, e);
  }
  bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& b,
                       FileError& e) override {
    return files::WriteBinaryFile(path, b, e);
  }
  void InitFileDialog() override { dialog_.clear(); }
  void SetDialogFile(const std::string& n) override { dialog_ = n; }
  std::string GetDialogFile() const override { return dialog_; }
  std::string ShowOpenDialog() override { return {}; }
  std::string ShowSaveDialog() override { return {}; }
  void Randomize() override {}
  float Rnd() override { return static_cast<float>(rng_() >> 8) / 16777216.0f; }
  void EndProgram() override {}

 private:
  std::mt19937 rng_;
  bool think_ = false;
  std::string dialog_;
  std::map<std::pair<MenuId, int>, std::pair<bool, bool>> items_;
};

}  // namespace velmora
