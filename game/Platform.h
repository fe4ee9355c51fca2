#pragma once
// Everything the game needs of its windowing platform. The game, the
// placement and the computer player reach the screen, message boxes, menus,
// files, dialogs and random numbers only through this interface; the Qt
// window implements it, and tests use a scripted fake. What is part of the
// game (the options and markers that the menus check, the battle log, whether
// the computer's clock should run) lives in GameState, which the window mirrors.
//
// All text is UTF-8.

#include <cstdint>
#include <string>
#include <vector>

#include "game/Version.h"
#include "platform/files/FileError.h"

namespace velmora {

struct GameState;

enum class Buttons { OK, YesNo };  // YesNo comes with the question icon
enum class Answer { OK, Yes, No };

// The three indexed menus of the main window (see MenuTable.h).
enum class MenuId { File, Conn, Help };

// The hidden picture holders filled at start-up.
enum class Picture { Koma, Field, Think };  // KomaBmp, BanBmp, tnkBMP

inline constexpr const char* kAppTitle = "Velmora";

// The language the game speaks, chosen before the window is built.
enum class Language { Japanese, English };

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal message box; an empty title shows the application title "Velmora".
  virtual Answer MsgBox(const std::string& text, Buttons buttons = Buttons::OK,
                        const std::string& title = {}) = 0;

  // The player's click on a cell the selection may not go to: the box's text,
  // and why where the game can tell (else empty). The game shows the box; a
  // window may tell it otherwise, where the player asked for that.
  virtual void TellRefusal(const std::string& text, const std::string& /*reason*/) { MsgBox(text); }

  // Enables or disables a menu item, by menu and index.
  virtual void SetMenuEnabled(MenuId menu, int index, bool enabled) = 0;

  // The height of the log box txtMsg (its text is GameState::LogText).
  virtual void SetLogHeight(int pixels) = 0;

  // The stock box OkiKoma.
  virtual void SetStockVisible(bool visible) = 0;
  virtual void ClearStock() = 0;

  // The two redraw operations of the windows, from the state they show.
  virtual void WriteBan(const GameState& s) = 0;
  virtual void WriteWL(const GameState& s, std::int32_t currentKoma) = 0;

  // A game has ended (by its rules, a draw accepted, resigning) and its final
  // position (GameOver set) is still on the board, just before the reset
  // empties it: a window that shows the last ended game keeps it.
  virtual void KeepFinalPosition(const GameState&) {}

  // Closes the main window, which ends the program.
  virtual void CloseMainWindow() = 0;

  // Loads a picture file into one of the hidden picture holders. On failure
  // returns false and says why (missing file, no picture, too small).
  virtual bool LoadPicture(Picture which, const std::string& path, std::string& why) = 0;

  // Per-user settings store, by application, section and key. The game reads
  // its settings and deletes them when start-up fails; only the settings
  // dialog writes them.
  virtual std::string GetSetting(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& def) = 0;
  virtual void DeleteSetting(const std::string& app, const std::string& section,
                             const std::string& key) = 0;

  // A text file in code page 932, decoded line by line (lines end in CR LF,
  // LF or CR). At a line that cannot be decoded it stops and fails; `lines`
  // then holds the lines before it.
  virtual bool ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                             FileError& error) = 0;
  // Size of a file; a missing file has no size (returns false, error set).
  virtual bool FileLength(const std::string& path, std::int64_t& length, FileError& error) = 0;
  // Reads a whole binary file.
  virtual bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                              FileError& error) = 0;
  // Replaces a file's content as a whole: the old file stays as it was
  // unless every byte of the new one was written.
  virtual bool WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                               FileError& error) = 0;

  // The open/save dialogs over one record that remembers the last file name.
  virtual void InitFileDialog() = 0;
  virtual void SetDialogFile(const std::string& name) = 0;
  virtual std::string ShowOpenDialog() = 0;  // empty when cancelled
  virtual std::string ShowSaveDialog() = 0;  // empty when cancelled

  // Random numbers uniform in [0, 1), single precision like the original's.
  virtual void Randomize() = 0;  // seed from the clock
  virtual float Rnd() = 0;

  // Folders beside the program that hold the game's own files, best first
  // (the installed one beside the program, the build's data folder). Start-up
  // looks there for a bare file name that is not in the current directory.
  virtual std::vector<std::string> DataFolders() const { return {}; }
  // The shipped pictures and data file of this language are opened for
  // their default names (game/DataPaths.h).
  virtual Language GameLanguage() const { return Language::Japanese; }
};

}  // namespace velmora
