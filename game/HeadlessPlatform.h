#pragma once
// A platform without a window: no boxes are shown (OK and Yes are answered),
// nothing is drawn, random numbers come from a seeded generator. The match
// runner and the benchmarks play the game's own code on it; since the whole
// game is in GameState, a state copied out of one such game plays on in
// another whose generator stands where the first one's did.
#include <random>

#include "game/Draws.h"
#include "game/MenuTable.h"
#include "game/Platform.h"
#include "platform/files/Files.h"

namespace velmora {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::uint32_t seed = 1) : rng_(seed) {}

  void Seed(std::uint32_t seed) { rng_.seed(seed); }
  // The random source as it stands: the draws still to come.
  const std::mt19937& Draws() const { return rng_; }
  void SetDraws(const std::mt19937& draws) { rng_ = draws; }
  int boxesShown = 0;
  std::string lastBoxText, lastBoxTitle;
  Answer questions = Answer::Yes;  // what every Yes/No box answers

  Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title) override {
    ++boxesShown;
    lastBoxText = text;
    lastBoxTitle = title;
    return buttons == Buttons::OK ? Answer::OK : questions;
  }
  // Nothing is shown: menus, log box, stock box and the redraws do nothing.
  void SetMenuEnabled(MenuId, int, bool) override {}
  void SetLogHeight(int) override {}
  void SetStockVisible(bool) override {}
  void ClearStock() override {}
  void WriteBan(const GameState&) override {}
  void WriteWL(const GameState&, std::int32_t) override {}
  void CloseMainWindow() override {}
  bool LoadPicture(Picture, const std::string&, std::string&) override { return true; }
  std::string GetSetting(const std::string&, const std::string&, const std::string&,
                         const std::string& def) override {
    return def;
  }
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
  void InitFileDialog() override {}
  void SetDialogFile(const std::string&) override {}
  std::string ShowOpenDialog() override { return {}; }
  std::string ShowSaveDialog() override { return {}; }
  void Randomize() override {}
  float Rnd() override { return static_cast<float>(rng_() >> 8) / 16777216.0f; }
  // The random source as text, as a record of a game in play keeps it.
  std::string RandomState() const { return DrawsText(rng_); }
  bool SetRandomState(const std::string& text) { return DrawsFromText(text, rng_); }

 private:
  std::mt19937 rng_;
};

}  // namespace velmora
