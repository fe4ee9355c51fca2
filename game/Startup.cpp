#include "game/Startup.h"

#include <cstddef>

#include "game/DataPaths.h"
#include "game/Settings.h"

namespace velmora {

namespace {

constexpr std::size_t kDataLines = 23;

// The byte offset of the character at a 1-based position of a decoded
// line, or the line's length when it has fewer characters. A double-byte
// character of the file is one character, as the data file counts positions.
// Nothing is allocated: a line may be as long as the file.
std::size_t OffsetOf(const std::string& utf8, std::size_t position) {
  std::size_t i = 0;
  for (std::size_t n = 1; n < position && i < utf8.size(); ++n) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    i += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  }
  return i < utf8.size() ? i : utf8.size();
}

// The one-character numeric field at a 1-based position: a digit gives its
// value, anything else and a position past the end of the line give 0.
int Digit(const std::string& utf8, std::size_t position) {
  if (position < 1) return 0;
  const std::size_t at = OffsetOf(utf8, position);
  if (at >= utf8.size()) return 0;
  const char c = utf8[at];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string TooFewLines(std::size_t have) {
  return Fill(kTooFewLinesText, {std::to_string(kDataLines), std::to_string(have)});
}

// What stopped one start-up attempt: which file, where, and why.
struct Failure {
  std::string label;
  std::string path;
  std::string why;
};

// The file and why it failed. The reasons of the file layer name the file
// already; the others get its name in front.
std::string Describe(const Failure& failure) {
  std::string text = failure.label;
  if (failure.why.find(failure.path) == std::string::npos || failure.path.empty())
    text = Fill(kLabelAndPathText, {failure.label, failure.path});
  if (!failure.why.empty()) text += "\r\n" + failure.why;
  return text;
}

bool StartOnce(GameState& s, Platform& p, Failure& failure) {
  // A fresh random sequence and the placement-file dialog.
  p.Randomize();
  p.InitFileDialog();
  p.SetDialogFile(kPlacementFileName);

  // The settings with their defaults.
  std::array<std::string*, 4> paths = {&s.KomaBmpPath, &s.FieldBmpPath, &s.ThinkBmpPath,
                                       &s.DataPath};
  for (std::size_t i = 0; i < kSettings.size(); ++i) s.SettingKey[i] = kSettings[i].key;
  for (std::size_t i = 0; i < kSettings.size(); ++i)
    *paths[i] =
        p.GetSetting(kSettingsApp, kSettingsSection, s.SettingKey[i], kSettings[i].fallback);

  // The pictures. The paths in use keep what the settings say, so that the
  // settings dialog saves them as they were; only the file that is opened
  // is in the game's language and looked up beside the program.
  const std::array<Picture, 3> holders = {Picture::Koma, Picture::Field, Picture::Think};
  for (std::size_t i = 0; i < holders.size(); ++i) {
    const std::string file = FileToOpen(p, *paths[i]);
    std::string why;
    if (!p.LoadPicture(holders[i], file, why)) {
      failure = {kSettings[i].label, file, why};
      return false;
    }
  }

  // Placement mode with a full stock (the window sizes its own back buffer).
  s.PlaceMode = True;
  s.PlayerTurn = True;
  s.ComTurn = static_cast<Integer>(~s.PlayerTurn);
  s.QuoteChar = "\"";
  s.OkiKomaLast = kStockLastSlot;

  // The piece data file.
  const std::string file = FileToOpen(p, s.DataPath);
  std::vector<std::string> lines;
  FileError error;
  std::string why;
  // The reader stops at a line it cannot decode; lines after the 23rd are
  // not read, so what comes after them does not matter.
  if (!p.ReadTextLines(file, lines, error) && lines.size() < kDataLines) why = error.description;
  else if (ReadDataFile(s, lines, why)) return true;
  failure = {kSettings[kDataFileSetting].label, file, why};
  return false;
}

}  // namespace

bool ReadDataFile(GameState& s, const std::vector<std::string>& lines, std::string& why) {
  // A second start-up fills the stock from the start again, and no entry of
  // an earlier, larger fleet may remain.
  s.OkiKomaInit.fill(0);
  s.OkiKomaList.fill(0);
  s.FillPos = 0;

  if (lines.empty()) {
    why = TooFewLines(0);
    return false;
  }
  s.MsgLine = lines[0];
  int fleet = 0;
  for (std::size_t t = 1; t <= kLastType; ++t) {
    s.KomaCount[t] = Digit(lines[0], t);
    fleet += s.KomaCount[t];
  }
  // A larger fleet would put pieces into stock slots that nothing shows.
  if (fleet > kMaxFleet) {
    why = Fill(kFleetTooLargeText, {std::to_string(fleet), std::to_string(kMaxFleet)});
    return false;
  }
  for (std::size_t t = 1; t <= kLastType; ++t) {
    for (int k = 0; k < s.KomaCount[t]; ++k) {
      s.OkiKomaInit[static_cast<std::size_t>(s.FillPos)] = static_cast<Integer>(t);
      s.OkiKomaList[static_cast<std::size_t>(s.FillPos)] = static_cast<Integer>(t);
      ++s.FillPos;
    }
  }

  for (std::size_t t = 0; t < 16; ++t) {
    if (1 + t >= lines.size()) {
      why = TooFewLines(lines.size());
      return false;
    }
    s.MsgLine = lines[1 + t];
    s.KomaMove[t] = Digit(s.MsgLine, 17);
    s.KomaName[t] = s.MsgLine.substr(OffsetOf(s.MsgLine, 18));
    for (std::size_t d = 0; d < 16; ++d)
      s.Kekka[t][d] = static_cast<Integer>(Digit(s.MsgLine, d + 1));
  }

  if (lines.size() < kDataLines) {
    // Header and symbols are set as far as they go, as a line-by-line read
    // would have done before it ran out of lines.
    if (lines.size() > 17) s.WLTitle = lines[17];
    for (std::size_t i = 18; i < lines.size(); ++i) s.KekkaMark[i - 18] = lines[i];
    why = TooFewLines(lines.size());
    return false;
  }
  s.WLTitle = lines[17];
  for (std::size_t i = 0; i < s.KekkaMark.size(); ++i) s.KekkaMark[i] = lines[18 + i];
  return true;
}

bool FormLoad(GameState& s, Platform& p) {
  Failure failure;
  if (StartOnce(s, p, failure)) return true;

  // The box says what failed, so that the player can mend the file.
  p.MsgBox(std::string(kStartupErrorText) + "\r\n" + Describe(failure), Buttons::OK);
  for (const SettingDef& setting : kSettings)
    p.DeleteSetting(kSettingsApp, kSettingsSection, setting.key);
  if (StartOnce(s, p, failure)) return true;

  // The defaults fail too: starting again would fail the same way for ever.
  p.MsgBox(std::string(kStartupFailedText) + "\r\n" + Describe(failure) + "\r\n" + kProgramEndsText,
           Buttons::OK);
  return false;
}

}  // namespace velmora
