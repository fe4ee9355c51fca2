#pragma once
// The record menu 記録(&L), after the view menu: the games kept, replayed
// and resumed, and take-backs. Each item is one entry of a table: its
// caption, its shortcut and the command of the window it runs.
#include <span>

namespace velmora {

// What the record menu asks of the main window.
class RecordCommands {
 public:
  virtual void SaveGameRecord() = 0;
  virtual void OpenGameRecord() = 0;
  virtual void ReplayThisGame() = 0;
  virtual void ResumeInterruptedGame() = 0;
  virtual void TakeBackMove() = 0;
  virtual void ShowStatistics() = 0;

 protected:
  ~RecordCommands() = default;
};

struct RecordItemDef {
  const char* caption;   // the source text for QCoreApplication::translate("RecordMenu", ...)
  const char* shortcut;  // a key sequence, or null; "-" as caption is a separator
  void (RecordCommands::*command)();
};

inline constexpr const char* kRecordContext = "RecordMenu";
inline constexpr const char* kRecordMenuCaption = "記録(&L)";

// The items that the window refers to, by their place in RecordItems().
enum class RecordItem : int {
  Save = 0,
  Open = 1,
  Replay = 2,
  Resume = 3,
  TakeBack = 4,
  Statistics = 6
};

std::span<const RecordItemDef> RecordItems();

}  // namespace velmora
