#include "game/Startup.h"

#include <cstddef>

#include "game/DataPaths.h"
#include "game/Settings.h"

namespace velmora {

namespace {

constexpr std::size_t kDataLines = 23;

// A decoded line cut into its characters: a double-byte character of the
// file is one character, as the data file counts positions.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t n = 1;
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    if (i + n > utf8.size()) n = utf8.size() - i;
    out.push_back(utf8.substr(i, n));
    i += n;
  }
  return out;
}

// The one-character numeric field at a 1-based position: a digit gives its
// value, anything else and a position past the end of the line give 0.
int Digit(const std::vector<std::string>& chars, std::size_t position) {
  if (position < 1 || position > chars.size()) return 0;
  const std::string& c = chars[position - 1];
  return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
}

std::string TooFewLines(std::size_t have) {
  return "データファイルの行が足りません（" + std::to_string(kDataLines) + "行必要ですが、" +
         std::to_string(have) + "行しかありません）";
}

// What stopped one start-up attempt: which file, where, and why.
struct Failure {
  std::string label;
  std::string path;
  std::string why;
};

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

  // The pictures. The paths in use keep what the settings say; only the
  // file that is opened is looked up beside the program.
  const std::vector<std::string> folders = p.DataFolders();
  const std::array<Picture, 3> holders = {Picture::Koma, Picture::Field, Picture::Think};
  for (std::size_t i = 0; i < holders.size(); ++i) {
    const std::string file = ResolveDataPath(*paths[i], folders);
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
  s.OkiKomaLast = 30;

  // The piece data file.
  const std::string file = ResolveDataPath(s.DataPath, folders);
  std::vector<std::string> lines;
  FileError error;
  std::string why;
  if (!p.ReadTextLines(file, lines, error))
    why = error.description;
  else if (ReadDataFile(s, lines, why))
    return true;
  failure = {kSettings[3].label, file, why};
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
  const std::vector<std::string> counts = Characters(lines[0]);
  for (std::size_t t = 1; t <= 14; ++t) {
    const int count = Digit(counts, t);
    s.KomaCount[t] = count;
    for (int k = 0; k < count; ++k) {
      if (static_cast<std::size_t>(s.FillPos) >= s.OkiKomaInit.size()) {
        why = "こまの数の合計が多すぎます（置き場に入るのは" +
              std::to_string(s.OkiKomaInit.size()) + "個までです）";
        return false;
      }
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
    const std::vector<std::string> chars = Characters(s.MsgLine);
    s.KomaMove[t] = Digit(chars, 17);
    s.KomaName[t].clear();
    for (std::size_t i = 17; i < chars.size(); ++i) s.KomaName[t] += chars[i];
    for (std::size_t d = 0; d < 16; ++d) s.Kekka[t][d] = static_cast<Integer>(Digit(chars, d + 1));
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
  for (std::size_t i = 0; i < 5; ++i) s.KekkaMark[i] = lines[18 + i];
  return true;
}

bool FormLoad(GameState& s, Platform& p) {
  Failure failure;
  if (StartOnce(s, p, failure)) return true;

  p.MsgBox(kStartupErrorText, Buttons::OK);
  for (const SettingDef& setting : kSettings)
    p.DeleteSetting(kSettingsApp, kSettingsSection, setting.key);
  if (StartOnce(s, p, failure)) return true;

  // The defaults fail too: starting again would fail the same way for ever.
  std::string text =
      "起動に必要なファイルを読み込めませんでした。\r\n" + failure.label + "：" + failure.path;
  if (!failure.why.empty()) text += "\r\n" + failure.why;
  text += "\r\nプログラムを終了します。";
  p.MsgBox(text, Buttons::OK);
  return false;
}

}  // namespace velmora
