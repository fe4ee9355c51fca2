#pragma once
// A scripted platform for tests: records message boxes and redraws, answers
// Yes/No as told, plays a scripted random sequence and keeps the menus'
// enabling, the log box's height and the settings in plain tables. Files are
// real files.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/MenuTable.h"
#include "game/Platform.h"

namespace velmora::testing {

struct ShownBox {
  std::string text;
  Buttons buttons;
  std::string title;  // as shown: "Velmora" when none was given
};

class FakePlatform : public Platform {
 public:
  FakePlatform();

  // --- scripting ---
  std::deque<Answer> answers;                      // for Yes/No boxes; Yes when empty
  std::deque<float> randoms;                       // scripted Rnd values
  std::deque<std::string> openPaths;               // answers of ShowOpenDialog ("" = cancel)
  std::deque<std::string> savePaths;               // answers of ShowSaveDialog
  std::map<Picture, std::string> pictureFailures;  // which picture fails, with why
  std::function<void()> onMsgBox;                  // runs while a box is "open" (e.g. a timer tick)
  std::function<void(const GameState&)>
      onFinalPosition;  // an ended game's position, before the reset

  // --- records ---
  std::vector<ShownBox> boxes;
  std::vector<std::string> refusals;  // the reason of each refused click, beside its box
  int writeBanCount = 0;
  std::vector<std::int32_t> writeWLCalls;
  std::vector<std::tuple<Picture, std::string>> loadedPictures;
  bool mainWindowClosed = false;
  int logHeight = 159;
  bool stockVisible = true;
  int stockClears = 0;
  std::map<std::string, std::string> settings;  // "app/section/key" -> value
  std::string dialogFile;
  int randomsDrawn = 0;

  // --- Platform ---
  Answer MsgBox(const std::string& text, Buttons buttons, const std::string& title) override;
  void TellRefusal(const std::string& text, const std::string& reason) override {
    refusals.push_back(reason);
    Platform::TellRefusal(text, reason);
  }
  void SetMenuEnabled(MenuId menu, int index, bool enabled) override;
  void SetLogHeight(int pixels) override { logHeight = pixels; }
  void SetStockVisible(bool visible) override { stockVisible = visible; }
  void ClearStock() override { ++stockClears; }
  void WriteBan(const GameState&) override { ++writeBanCount; }
  void WriteWL(const GameState&, std::int32_t currentKoma) override {
    writeWLCalls.push_back(currentKoma);
  }
  void CloseMainWindow() override { mainWindowClosed = true; }
  void KeepFinalPosition(const GameState& s) override {
    if (onFinalPosition) onFinalPosition(s);
  }
  bool LoadPicture(Picture which, const std::string& path, std::string& why) override;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) override;
  void DeleteSetting(const std::string& app, const std::string& section,
                     const std::string& key) override;
  bool ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                     FileError& error) override;
  bool FileLength(const std::string& path, std::int64_t& length, FileError& error) override;
  bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                      FileError& error) override;
  bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                       FileError& error) override;
  void InitFileDialog() override { dialogFile.clear(); }
  void SetDialogFile(const std::string& name) override { dialogFile = name; }
  std::string ShowOpenDialog() override;
  std::string ShowSaveDialog() override;
  void Randomize() override {}
  float Rnd() override;

  // For tests (the game itself never calls these): whether a menu item is
  // enabled (false for an item that does not exist), writing a setting, and
  // the dialog record's file name.
  bool MenuEnabled(MenuId menu, int index) const;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value);
  std::string GetDialogFile() const { return dialogFile; }
  struct Item {
    std::string caption;
    bool enabled;
  };
  std::map<std::pair<MenuId, int>, Item> menu;

 private:
  unsigned long long seed_ = 12345;
};

}  // namespace velmora::testing
