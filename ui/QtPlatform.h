#pragma once
// The platform of the game on Qt: message boxes, the main window's menus,
// log box height, stock and redraws, picture loading, the settings store,
// files, the file dialogs and the random source.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "game/GameState.h"
#include "game/Platform.h"
#include "platform/files/CoreText.h"
#include "ui/BoardRenderer.h"
#include "ui/ConfigStore.h"
#include "ui/FileDialogs.h"
#include "ui/SharpBoard.h"

class QAction;
class QMessageBox;
class QPlainTextEdit;
class QWidget;

namespace velmora {

class ResultTableController;
class SurfaceView;

// The game's texts break lines with CR LF; Qt's widgets want LF alone.
QString DisplayText(const std::string& text);
// The title a message box shows: the application title when none was given.
QString MessageBoxTitle(const std::string& title);
// A box ready to run: text, buttons, icon, title. Line breaks may be CR LF.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, Buttons buttons,
                                            const std::string& title, QWidget* parent);

// Told when the settings file is no regular file (a FIFO, a folder, a
// device); the path follows.
inline const std::string kMsgSettingsMovedAside = VELMORA_TEXT(
    "CoreText",
    "設定ファイルが通常のファイルではないため、別の名前に移して既定の設定を使います。") "\r\n";
inline const std::string kMsgSettingsNotUsable =
    VELMORA_TEXT("CoreText",
                 "設定ファイルが通常のファイルではなく、別の名前に移すこともできません。"
                 "既定の設定を使い、設定は保存しません。") "\r\n";

// Folders searched, after the current one, for the game's own files given by
// a bare name: the installed one beside the program, and the build's data
// folder only for the program that runs in the build folder.
std::vector<std::string> GameDataFolders();
// The same for a program in the given folder.
std::vector<std::string> DataFoldersOf(const QString& programDir);

class QtPlatform : public Platform, public ConfigStore {
 public:
  // The parts of the main window the platform works on. Any may be null (a
  // test may build the platform alone); then its operations do nothing.
  struct Parts {
    QWidget* window = nullptr;
    BoardSurfaces* surfaces = nullptr;
    // The same board drawn for a larger view, when it is one.
    SharpBoard* sharp = nullptr;
    SurfaceView* board = nullptr;
    SurfaceView* stock = nullptr;
    QPlainTextEdit* log = nullptr;
    ResultTableController* resultTable = nullptr;
    std::map<std::pair<MenuId, int>, QAction*> actions;
    // Runs before a box or dialog turns the event loop: the window then shows
    // the state as it stands (the log of the move before its end box).
    std::function<void()> beforeModal;
    // Keeps an ended game's final position (for 直前のゲームの最終局面).
    std::function<void(const GameState&)> finalPosition;
    // Tells a refused click in a line of the window's own, where the player
    // asked for that; false when the box is wanted.
    std::function<bool(const QString&)> notice;
  };

  QtPlatform() = default;
  explicit QtPlatform(Parts parts) : parts_(std::move(parts)) {}
  void Attach(Parts parts) {
    parts_ = std::move(parts);
    drawn_.reset();
  }

  FileDialogRecord& DialogRecord() { return dialog_; }
  // Draws the board again whatever it last drew (the view's scale changed).
  void DrawAgain(const GameState& s) {
    drawn_.reset();
    WriteBan(s);
  }

  Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK,
                const std::string& title = {}) override;
  void TellRefusal(const std::string& text, const std::string& reason) override;
  void SetMenuEnabled(MenuId menu, int index, bool enabled) override;
  void SetLogHeight(int pixels) override;
  void SetStockVisible(bool visible) override;
  void ClearStock() override;
  void WriteBan(const GameState& s) override;
  void WriteWL(const GameState& s, std::int32_t currentKoma) override;
  void CloseMainWindow() override;
  void KeepFinalPosition(const GameState& s) override {
    if (parts_.finalPosition) parts_.finalPosition(s);
  }
  bool LoadPicture(Picture which, const std::string& path, std::string& why) override;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void DeleteSetting(const std::string& app, const std::string& section,
                     const std::string& key) override;
  bool ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                     FileError& error) override;
  bool FileLength(const std::string& path, std::int64_t& length, FileError& error) override;
  bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                      FileError& error) override;
  bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                       FileError& error) override;
  void InitFileDialog() override { dialog_.InitFileDialog(parts_.window); }
  void SetDialogFile(const std::string& name) override { dialog_.SetDialogFile(name); }
  std::string GetDialogFile() const override { return dialog_.GetDialogFile(); }
  std::string ShowOpenDialog() override;
  std::string ShowSaveDialog() override;
  void Randomize() override;
  float Rnd() override;
  // Where the random source stands, as text, and setting it there again:
  // the window saves it with a game in play, so that a resumed game draws
  // what it would have.
  std::string RandomState() const;
  bool SetRandomState(const std::string& text);
  std::vector<std::string> DataFolders() const override { return GameDataFolders(); }
  Language GameLanguage() const override;

 private:
  QAction* ActionOf(MenuId menu, int index) const;
  void BeforeModal() const;
  // The settings file of an application, once it is safe to open.
  bool SettingsFileReady(const std::string& app, QString& file);

  Parts parts_;
  // What the shown board and stock were last drawn from; none when the
  // surfaces have changed since (a new picture, the stock cleared).
  std::optional<DrawnKey> drawn_;
  FileDialogRecord dialog_;
  std::mt19937 rng_{1};
  bool settingsWarned_ = false;  // the player hears of a broken settings file once
};

}  // namespace velmora
