#include "game/RecordFile.h"

#include <charconv>
#include <cstdio>
#include <span>
#include <vector>

namespace velmora {
namespace {

// --- the state of a game in play, field by field, in the order written ---

struct ScalarField {
  const char* name;
  Long GameState::*asLong = nullptr;
  Integer GameState::*asInteger = nullptr;
  bool GameState::*asBool = nullptr;
  Long lo = 0, hi = 0;  // what a sound game ever holds there
};

constexpr Long kCellHi = 12;
constexpr Long kCountHi = 64;

const ScalarField kScalars[] = {
    {"placemode", nullptr, &GameState::PlaceMode, nullptr, -1, 0},
    {"playerturn", nullptr, &GameState::PlayerTurn, nullptr, -1, 0},
    {"comturn", nullptr, &GameState::ComTurn, nullptr, -1, 0},
    {"selected", nullptr, &GameState::Selected, nullptr, -1, 0},
    {"curx", &GameState::CurX, nullptr, nullptr, 0, kCellHi},
    {"cury", &GameState::CurY, nullptr, nullptr, 0, kCellHi},
    {"okix", &GameState::OkiX, nullptr, nullptr, 0, kCellHi},
    {"okiy", &GameState::OkiY, nullptr, nullptr, 0, kCellHi},
    {"srcx", &GameState::SrcX, nullptr, nullptr, 0, kCellHi},
    {"srcy", &GameState::SrcY, nullptr, nullptr, 0, kStockLastSlot},
    {"lastx", &GameState::LastX, nullptr, nullptr, 0, kCellHi},
    {"lasty", &GameState::LastY, nullptr, nullptr, 0, kCellHi},
    {"movedkoma", nullptr, &GameState::MovedKoma, nullptr, 0, 31},
    {"movesumplayer", nullptr, &GameState::MoveSumPlayer, nullptr, 0, 32767},
    {"movesumcom", nullptr, &GameState::MoveSumCom, nullptr, 0, 32767},
    {"battlecode", nullptr, &GameState::BattleCode, nullptr, 0, 9},
    {"okikomalast", nullptr, &GameState::OkiKomaLast, nullptr, 0, kStockLastSlot},
    {"randx", nullptr, &GameState::RandX, nullptr, -kCountHi, kCountHi},
    {"randy", nullptr, &GameState::RandY, nullptr, -kCountHi, kCountHi},
    {"loopa", nullptr, &GameState::LoopA, nullptr, -kCountHi, kCountHi},
    {"loopb", nullptr, &GameState::LoopB, nullptr, -kCountHi, kCountHi},
    {"fillpos", nullptr, &GameState::FillPos, nullptr, -kCountHi, kCountHi},
    {"thinktimeron", nullptr, nullptr, &GameState::ThinkTimerOn, 0, 1},
    {"thinkstep", &GameState::ThinkStep, nullptr, nullptr, 0, 9},
    {"thinkx", &GameState::ThinkX, nullptr, nullptr, 0, kCellHi},
    {"thinky", &GameState::ThinkY, nullptr, nullptr, 0, kCellHi},
    {"capturecount", &GameState::CaptureCount, nullptr, nullptr, 0, kMaxFleet},
    {"atkcount", &GameState::AtkCount, nullptr, nullptr, 0, kMaxFleet},
    {"battlebox", nullptr, nullptr, &GameState::BattleBox, 0, 1},
    {"logcolumn", nullptr, nullptr, &GameState::LogColumn, 0, 1},
    {"resulttable", nullptr, nullptr, &GameState::ResultTableOn, 0, 1},
    {"island", nullptr, nullptr, &GameState::IslandIgnored, 0, 1},
};

Long Get(const GameState& s, const ScalarField& f) {
  if (f.asLong) return s.*f.asLong;
  if (f.asInteger) return s.*f.asInteger;
  return (s.*f.asBool) ? 1 : 0;
}
void Set(GameState& s, const ScalarField& f, Long v) {
  if (f.asLong) s.*f.asLong = v;
  else if (f.asInteger) s.*f.asInteger = static_cast<Integer>(v);
  else s.*f.asBool = v != 0;
}

// The 13 x 13 grids, read and written row by row (y outer, x inner).
struct GridField {
  const char* name;
  Long lo, hi;
  Long (*get)(const GameState&, Long x, Long y);
  void (*set)(GameState&, Long x, Long y, Long v);
};

const GridField kGrids[] = {
    {"ban", 0, 31, [](const GameState& s, Long x, Long y) { return s.Ban[x][y]; },
     [](GameState& s, Long x, Long y, Long v) { s.Ban[x][y] = v; }},
    {"movemap", 0, 1, [](const GameState& s, Long x, Long y) { return s.MoveMap[x][y]; },
     [](GameState& s, Long x, Long y, Long v) { s.MoveMap[x][y] = v; }},
    {"movemapsave", 0, 1, [](const GameState& s, Long x, Long y) { return s.MoveMapSave[x][y]; },
     [](GameState& s, Long x, Long y, Long v) { s.MoveMapSave[x][y] = v; }},
    {"notes", 0, kLastType,
     [](const GameState& s, Long x, Long y) { return static_cast<Long>(s.Notes[x][y]); },
     [](GameState& s, Long x, Long y, Long v) { s.Notes[x][y] = static_cast<Integer>(v); }},
    {"deduce", 0, 65535,
     [](const GameState& s, Long x, Long y) { return static_cast<Long>(s.Deduce.onCell[x][y]); },
     [](GameState& s, Long x, Long y, Long v) {
       s.Deduce.onCell[x][y] = static_cast<TypeMask>(v);
     }},
};

// Lists of numbers: the stock, the markers and what the player knows lost.
struct ListField {
  const char* name;
  std::size_t size;
  Long lo, hi;
  Long (*get)(const GameState&, std::size_t i);
  void (*set)(GameState&, std::size_t i, Long v);
};

const ListField kLists[] = {
    {"stock", kStockListSize, 0, kLastType,
     [](const GameState& s, std::size_t i) { return static_cast<Long>(s.OkiKomaList[i]); },
     [](GameState& s, std::size_t i, Long v) { s.OkiKomaList[i] = static_cast<Integer>(v); }},
    {"markx", 4, 0, kCellHi, [](const GameState& s, std::size_t i) { return s.MarkX[i]; },
     [](GameState& s, std::size_t i, Long v) { s.MarkX[i] = v; }},
    {"marky", 4, 0, kCellHi, [](const GameState& s, std::size_t i) { return s.MarkY[i]; },
     [](GameState& s, std::size_t i, Long v) { s.MarkY[i] = v; }},
    {"markon", 4, -1, 0,
     [](const GameState& s, std::size_t i) { return static_cast<Long>(s.MarkOn[i]); },
     [](GameState& s, std::size_t i, Long v) { s.MarkOn[i] = static_cast<Integer>(v); }},
    {"lost", kMaxFleet, 0, 65535,
     [](const GameState& s, std::size_t i) { return static_cast<Long>(s.Deduce.lost[i]); },
     [](GameState& s, std::size_t i, Long v) { s.Deduce.lost[i] = static_cast<TypeMask>(v); }},
    {"lostcount", 1, 0, kMaxFleet,
     [](const GameState& s, std::size_t) { return s.Deduce.lostCount; },
     [](GameState& s, std::size_t, Long v) { s.Deduce.lostCount = v; }},
    {"fleetwhole", 1, 0, 1,
     [](const GameState& s, std::size_t) { return static_cast<Long>(s.Deduce.fleetWhole); },
     [](GameState& s, std::size_t, Long v) { s.Deduce.fleetWhole = v != 0; }},
};

// The texts of the state: the battle log and the parts of a battle message.
struct TextField {
  const char* name;
  std::string GameState::*member;
};
const TextField kTexts[] = {
    {"log", &GameState::LogText},     {"logsea", &GameState::LogSea},
    {"msghead", &GameState::MsgHead}, {"msgline", &GameState::MsgLine},
    {"msgtail", &GameState::MsgTail}, {"quote", &GameState::QuoteChar},
};

const char* const kPhaseNames[] = {"9", "0", "1", "2", "3", "4", "5", "8"};

// --- writing ---

// A text as one token: no spaces, no line breaks, nothing unprintable.
std::string Escape(const std::string& text) {
  if (text.empty()) return "\\e";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case ' ': out += "\\s"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", c);
          out += hex;
        } else {
          out += ch;
        }
    }
  }
  return out;
}

class Out {
 public:
  Out& operator<<(const std::string& t) {
    text_ += t;
    return *this;
  }
  Out& operator<<(const char* t) {
    text_ += t;
    return *this;
  }
  Out& operator<<(Long v) {
    text_ += std::to_string(v);
    return *this;
  }
  void End() { text_ += '\n'; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

void WriteNotes(Out& o, const std::vector<NoteChange>& notes) {
  for (const NoteChange& n : notes) {
    o << "note " << n.x << " " << n.y << " " << static_cast<Long>(n.type);
    o.End();
  }
}

void WriteRecordLines(Out& o, const GameRecord& r) {
  char digest[16];
  std::snprintf(digest, sizeof digest, "%08x", static_cast<unsigned>(r.dataDigest));
  o << kRecordMagic << " " << static_cast<Long>(kRecordVersion);
  o.End();
  o << "data " << digest << " " << Escape(r.dataName);
  o.End();
  for (Long t = 1; t <= kLastType; ++t) {
    o << "type " << t << " " << r.range[t] << " " << r.count[t] << " " << Escape(r.names[t]);
    o.End();
  }
  for (Long a = 0; a < 16; ++a) {
    o << "kekka " << a;
    for (Long d = 0; d < 16; ++d) o << " " << static_cast<Long>(r.kekka[a][d]);
    o.End();
  }
  o << "first " << (r.playerFirst ? "player" : "computer");
  o.End();
  o << "options " << Long{r.battleBox} << " " << Long{r.logColumn} << " " << Long{r.resultTable}
    << " " << Long{r.islandIgnored};
  o.End();
  o << "fleet " << (r.fleetWhole ? "whole" : "part");
  o.End();
  o << "startlog " << Escape(r.startLog);
  o.End();
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y)
      if (r.start[x][y] != 0) {
        o << "piece " << x << " " << y << " " << r.start[x][y];
        o.End();
      }
  for (const RecordedMove& m : r.moves) {
    WriteNotes(o, m.notes);
    o << "move " << (m.com ? "computer" : "player") << " " << m.sx << " " << m.sy << " " << m.dx
      << " " << m.dy << " " << m.mover << " " << m.target << " " << static_cast<Long>(m.battle)
      << " " << m.result << " ";
    if (m.com) o << m.phase;
    else o << "-";
    o.End();
  }
  WriteNotes(o, r.lateNotes);
  o << "takebacks " << static_cast<Long>(r.takeBacks);
  o.End();
  if (r.Ended()) {
    o << "end " << static_cast<Long>(r.end) << " " << Escape(r.endTitle) << " "
      << Escape(r.endText);
    o.End();
  }
}

void WriteResume(Out& o, const GameState& s, const std::string& draws) {
  o << "resume";
  o.End();
  for (const ScalarField& f : kScalars) {
    o << "value " << f.name << " " << Get(s, f);
    o.End();
  }
  for (const GridField& g : kGrids) {
    o << "grid " << g.name;
    for (Long y = 0; y <= 12; ++y)
      for (Long x = 0; x <= 12; ++x) o << " " << g.get(s, x, y);
    o.End();
  }
  for (const ListField& l : kLists) {
    o << "list " << l.name;
    for (std::size_t i = 0; i < l.size; ++i) o << " " << l.get(s, i);
    o.End();
  }
  for (Long i = 1; i <= kMaxFleet; ++i) {
    const CaptureRec& c = s.CaptureList[static_cast<std::size_t>(i)];
    o << "capture " << i << " " << c.KomaX << " " << c.KomaY << " " << c.Koma;
    for (Long k = 1; k <= kMaxFleet; ++k) o << " " << c.AtkX[k] << " " << c.AtkY[k];
    o.End();
  }
  for (const TextField& t : kTexts) {
    o << "text " << t.name << " " << Escape(s.*t.member);
    o.End();
  }
  o << "draws " << Escape(draws);
  o.End();
}

// --- reading ---

bool Unescape(std::string_view token, std::string& out) {
  out.clear();
  if (token == "\\e") return true;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] != '\\') {
      out += token[i];
      continue;
    }
    if (++i == token.size()) return false;
    switch (token[i]) {
      case '\\': out += '\\'; break;
      case 's': out += ' '; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      case 'x': {
        if (i + 2 >= token.size()) return false;
        unsigned v = 0;
        const char* first = token.data() + i + 1;
        const auto [ptr, ec] = std::from_chars(first, first + 2, v, 16);
        if (ec != std::errc() || ptr != first + 2) return false;
        out += static_cast<char>(v);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

bool ValidUtf8(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) n = 0, cp = c;
    else if ((c & 0xE0) == 0xC0) n = 1, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 2, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 3, cp = c & 0x07;
    else return false;
    if (i + n >= t.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(t[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

class Reader {
 public:
  explicit Reader(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      start = end + 1;
    }
  }

  // The next line, when it begins with `keyword`, as its tokens after it.
  bool Peek(std::string_view keyword) const {
    if (at_ >= lines_.size()) return false;
    const std::string_view line = lines_[at_];
    return line.substr(0, line.find(' ')) == keyword;
  }

  // Takes the next line: it must be `keyword` and `count` tokens (any
  // number when count is negative). Otherwise fails, naming what was expected.
  bool Take(std::string_view keyword, int count, const std::string& expected) {
    tokens_.clear();
    if (at_ >= lines_.size()) return Fail(expected + "(ここでファイルが終わっています)");
    const std::string_view line = lines_[at_];
    if (!ValidUtf8(line)) return Fail(expected + "(この行はUTF-8の文字列ではありません)");
    for (const char c : line)
      if (static_cast<unsigned char>(c) < 0x20) return Fail(expected + "(制御文字があります)");
    std::size_t start = 0;
    bool first = true;
    bool ok = true;
    while (start <= line.size()) {
      std::size_t end = line.find(' ', start);
      if (end == std::string_view::npos) end = line.size();
      const std::string_view token = line.substr(start, end - start);
      if (token.empty()) ok = false;
      if (first) {
        if (token != keyword) ok = false;
        first = false;
      } else {
        tokens_.push_back(token);
      }
      start = end + 1;
    }
    if (!ok || (count >= 0 && tokens_.size() != static_cast<std::size_t>(count)))
      return Fail(expected);
    ++at_;
    return true;
  }

  // The same for a line whose first token names a field.
  bool TakeNamed(std::string_view keyword, std::string_view name, int count,
                 const std::string& expected) {
    if (!Take(keyword, count, expected)) return false;
    return tokens_[0] == name || FailLast(expected);
  }

  bool Number(std::size_t i, Long lo, Long hi, Long& v, const std::string& expected) {
    const std::string_view t = tokens_[i];
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size() || v < lo || v > hi) {
      --at_;
      return Fail(expected);
    }
    return true;
  }

  bool Text(std::size_t i, std::string& out, const std::string& expected) {
    if (!Unescape(tokens_[i], out)) {
      --at_;
      return Fail(expected);
    }
    return true;
  }

  std::string_view Token(std::size_t i) const { return tokens_[i]; }
  std::size_t Tokens() const { return tokens_.size(); }
  bool AtEnd() const { return at_ >= lines_.size(); }
  // Fails for the line last taken.
  bool FailLast(const std::string& expected) {
    --at_;
    return Fail(expected);
  }
  bool Fail(const std::string& expected) {
    why = "記録の" + std::to_string(at_ + 1) + "行目: " + expected + "が必要です";
    return false;
  }

  std::string why;

 private:
  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;
  std::vector<std::string_view> tokens_;
};

bool IsPieceCode(Long c) {
  return (c >= 1 && c <= kLastType) || (c >= kComCodeOffset + 1 && c <= kComCodeOffset + kLastType);
}

bool IsScratchCell(Long x, Long y) { return x == 0 && (y == 0 || y == 1); }

bool FleetsFit(const RecordBoard& ban, bool scratchAllowed) {
  int player = 0, com = 0;
  for (Long x = 0; x <= 12; ++x)
    for (Long y = 0; y <= 12; ++y) {
      const Long c = ban[x][y];
      if (c == 0) continue;
      if (!IsPieceCode(c)) return false;
      if (!InBan(x, y) && !(scratchAllowed && IsScratchCell(x, y))) return false;
      if (InBan(x, y)) ++(c < kComCodeOffset ? player : com);
    }
  return player <= kMaxFleet && com <= kMaxFleet;
}

bool ReadNotes(Reader& in, std::vector<NoteChange>& notes) {
  while (in.Peek("note")) {
    const std::string what = "\"note 列 行 種類\"";
    Long x = 0, y = 0, t = 0;
    if (!in.Take("note", 3, what) || !in.Number(0, 1, kBoardSize, x, what) ||
        !in.Number(1, 1, kBoardSize, y, what) || !in.Number(2, 0, kLastType, t, what))
      return false;
    notes.push_back({x, y, static_cast<Integer>(t)});
  }
  return true;
}

bool ReadMove(Reader& in, RecordedMove& m) {
  const std::string what =
      "\"move player|computer 元列 元行 先列 先行 元コード 先コード 戦闘 結果 段階\"";
  if (!in.Take("move", 10, what)) return false;
  const std::string_view side = in.Token(0);
  if (side != "player" && side != "computer") return in.FailLast(what);
  m.com = side == "computer";
  Long battle = 0;
  if (!in.Number(1, 1, kBoardSize, m.sx, what) || !in.Number(2, 1, kBoardSize, m.sy, what) ||
      !in.Number(3, 1, kBoardSize, m.dx, what) || !in.Number(4, 1, kBoardSize, m.dy, what) ||
      !in.Number(5, 1, 31, m.mover, what) || !in.Number(6, 0, 31, m.target, what) ||
      !in.Number(7, 0, 9, battle, what) || !in.Number(8, 0, 31, m.result, what))
    return false;
  m.battle = static_cast<Integer>(battle);
  if (!IsPieceCode(m.mover) || (m.target != 0 && !IsPieceCode(m.target)) ||
      (m.result != 0 && !IsPieceCode(m.result)))
    return in.FailLast(what + "(こまのコード)");
  if (!m.com) {
    if (in.Token(9) != "-") return in.FailLast(what + "(自軍の手の段階は -)");
    m.phase = -1;
    return true;
  }
  for (const char* phase : kPhaseNames)
    if (in.Token(9) == phase) {
      m.phase = in.Token(9)[0] - '0';
      return true;
    }
  return in.FailLast(what + "(段階は 9 0 1 2 3 4 5 8 のどれか)");
}

bool ReadFlag(Reader& in, std::size_t i, bool& v, const std::string& what) {
  Long n = 0;
  if (!in.Number(i, 0, 1, n, what)) return false;
  v = n != 0;
  return true;
}

bool ReadRecordLines(Reader& in, GameRecord& r) {
  const std::string version = std::string("\"") + kRecordMagic + " " +
                              std::to_string(kRecordVersion) + "\" (Velmoraのゲーム記録)";
  if (!in.Take(kRecordMagic, 1, version)) return false;
  if (in.Token(0) != std::to_string(kRecordVersion)) return in.FailLast(version);
  r.begun = true;
  {
    const std::string what = "\"data 要約(16進8桁) ファイル名\"";
    if (!in.Take("data", 2, what)) return false;
    const std::string_view hex = in.Token(0);
    unsigned v = 0;
    const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (hex.size() != 8 || ec != std::errc() || ptr != hex.data() + hex.size())
      return in.FailLast(what);
    r.dataDigest = v;
    if (!in.Text(1, r.dataName, what)) return false;
  }
  for (Long t = 1; t <= kLastType; ++t) {
    const std::string what = "\"type " + std::to_string(t) + " 移動力 数 名前\"";
    Long n = 0;
    if (!in.Take("type", 4, what) || !in.Number(0, t, t, n, what) ||
        !in.Number(1, 0, 99, r.range[t], what) || !in.Number(2, 0, kMaxFleet, r.count[t], what) ||
        !in.Text(3, r.names[t], what))
      return false;
  }
  for (Long a = 0; a < 16; ++a) {
    const std::string what = "\"kekka " + std::to_string(a) + "\" と16の結果コード(0～9)";
    Long n = 0;
    if (!in.Take("kekka", 17, what) || !in.Number(0, a, a, n, what)) return false;
    for (Long d = 0; d < 16; ++d) {
      if (!in.Number(static_cast<std::size_t>(d + 1), 0, 9, n, what)) return false;
      r.kekka[a][d] = static_cast<Integer>(n);
    }
  }
  {
    const std::string what = "\"first player\" か \"first computer\"";
    if (!in.Take("first", 1, what)) return false;
    if (in.Token(0) != "player" && in.Token(0) != "computer") return in.FailLast(what);
    r.playerFirst = in.Token(0) == "player";
  }
  {
    const std::string what = "\"options 戦闘ボックス ログ列 結果表 島を無視\" (各 0 か 1)";
    if (!in.Take("options", 4, what) || !ReadFlag(in, 0, r.battleBox, what) ||
        !ReadFlag(in, 1, r.logColumn, what) || !ReadFlag(in, 2, r.resultTable, what) ||
        !ReadFlag(in, 3, r.islandIgnored, what))
      return false;
  }
  {
    const std::string what = "\"fleet whole\" か \"fleet part\"";
    if (!in.Take("fleet", 1, what)) return false;
    if (in.Token(0) != "whole" && in.Token(0) != "part") return in.FailLast(what);
    r.fleetWhole = in.Token(0) == "whole";
  }
  if (!in.Take("startlog", 1, "\"startlog 開始時のログ\"") ||
      !in.Text(0, r.startLog, "\"startlog 開始時のログ\""))
    return false;
  while (in.Peek("piece")) {
    const std::string what = "\"piece 列 行 コード\" (空いたマスに1つ)";
    Long x = 0, y = 0, c = 0;
    if (!in.Take("piece", 3, what) || !in.Number(0, 1, kBoardSize, x, what) ||
        !in.Number(1, 1, kBoardSize, y, what) || !in.Number(2, 1, 31, c, what))
      return false;
    if (!IsPieceCode(c) || r.start[x][y] != 0) return in.FailLast(what);
    r.start[x][y] = c;
    if (!FleetsFit(r.start, false)) return in.FailLast(what + "(各軍30こままで)");
  }
  for (;;) {
    std::vector<NoteChange> notes;
    if (!ReadNotes(in, notes)) return false;
    if (!in.Peek("move")) {
      r.lateNotes = std::move(notes);
      break;
    }
    RecordedMove m;
    if (!ReadMove(in, m)) return false;
    m.notes = std::move(notes);
    r.moves.push_back(std::move(m));
  }
  {
    const std::string what = "\"move\"、\"note\" か \"takebacks 回数\"";
    Long n = 0;
    if (!in.Take("takebacks", 1, what) || !in.Number(0, 0, 1000000, n, what)) return false;
    r.takeBacks = static_cast<int>(n);
  }
  if (in.Peek("end")) {
    const std::string what = "\"end 終わり方(1～9) 題 文\"";
    Long rule = 0;
    if (!in.Take("end", 3, what) || !in.Number(0, 1, 9, rule, what) ||
        !in.Text(1, r.endTitle, what) || !in.Text(2, r.endText, what))
      return false;
    r.end = static_cast<EndRule>(rule);
  }
  return true;
}

bool ReadResume(Reader& in, SavedGame& out) {
  GameState& s = out.state;
  for (const ScalarField& f : kScalars) {
    const std::string what = std::string("\"value ") + f.name + "\" と " + std::to_string(f.lo) +
                             "～" + std::to_string(f.hi) + " の値";
    Long v = 0;
    if (!in.TakeNamed("value", f.name, 2, what) || !in.Number(1, f.lo, f.hi, v, what)) return false;
    Set(s, f, v);
  }
  for (const GridField& g : kGrids) {
    const std::string what = std::string("\"grid ") + g.name + "\" と169の値(" +
                             std::to_string(g.lo) + "～" + std::to_string(g.hi) + ")";
    if (!in.TakeNamed("grid", g.name, 170, what)) return false;
    std::size_t i = 1;
    for (Long y = 0; y <= 12; ++y)
      for (Long x = 0; x <= 12; ++x) {
        Long v = 0;
        if (!in.Number(i++, g.lo, g.hi, v, what)) return false;
        g.set(s, x, y, v);
      }
  }
  for (const ListField& l : kLists) {
    const std::string what = std::string("\"list ") + l.name + "\" と" + std::to_string(l.size) +
                             "の値(" + std::to_string(l.lo) + "～" + std::to_string(l.hi) + ")";
    if (!in.TakeNamed("list", l.name, static_cast<int>(l.size + 1), what)) return false;
    for (std::size_t i = 0; i < l.size; ++i) {
      Long v = 0;
      if (!in.Number(i + 1, l.lo, l.hi, v, what)) return false;
      l.set(s, i, v);
    }
  }
  for (Long i = 1; i <= kMaxFleet; ++i) {
    const std::string what = "\"capture " + std::to_string(i) + " 列 行 コード\" と30組の列と行";
    CaptureRec& c = s.CaptureList[static_cast<std::size_t>(i)];
    Long n = 0;
    if (!in.Take("capture", 4 + 2 * kMaxFleet, what) || !in.Number(0, i, i, n, what) ||
        !in.Number(1, 0, kCellHi, c.KomaX, what) || !in.Number(2, 0, kCellHi, c.KomaY, what) ||
        !in.Number(3, 0, 31, c.Koma, what))
      return false;
    for (Long k = 1; k <= kMaxFleet; ++k)
      if (!in.Number(static_cast<std::size_t>(2 + 2 * k), 0, kCellHi, c.AtkX[k], what) ||
          !in.Number(static_cast<std::size_t>(3 + 2 * k), 0, kCellHi, c.AtkY[k], what))
        return false;
  }
  for (const TextField& t : kTexts) {
    const std::string what = std::string("\"text ") + t.name + " 文\"";
    if (!in.TakeNamed("text", t.name, 2, what) || !in.Text(1, s.*t.member, what)) return false;
  }
  const std::string what = "\"draws 乱数の状態\"";
  if (!in.Take("draws", 1, what) || !in.Text(0, out.draws, what)) return false;
  // Sound enough to play on: piece codes on the sea, the border empty but
  // for the two scratch cells of trial battles, at most a fleet a side.
  if (!FleetsFit(s.Ban, true)) return in.Fail("\"fin\" の前に正しい盤面(\"grid ban\")");
  return true;
}

}  // namespace

bool GameInProgress(const GameState& s) {
  return s.Record.begun && !s.Record.Ended() && !s.PlaceMode && !s.GameOver;
}

std::string WriteSavedGame(const GameState& s, const std::string& draws) {
  GameState copy = s;
  TakeDownNotes(copy);
  Out o;
  WriteRecordLines(o, copy.Record);
  if (GameInProgress(copy)) WriteResume(o, copy, draws);
  o << "fin";
  o.End();
  return o.Take();
}

bool ReadSavedGame(std::string_view text, SavedGame& out, std::string& why) {
  out = SavedGame{};
  if (text.size() > kMaxRecordBytes) {
    why = "記録が大きすぎます";
    return false;
  }
  Reader in(text);
  SavedGame read;
  bool ok = ReadRecordLines(in, read.record);
  if (ok && in.Peek("resume")) {
    if (read.record.Ended()) ok = in.Fail("\"fin\"(終わったゲームに続きはありません)");
    else ok = in.Take("resume", 0, "\"resume\"") && ReadResume(in, read);
    read.resumable = ok;
  }
  if (ok) ok = in.Take("fin", 0, read.resumable ? "\"fin\"" : "\"resume\" か \"fin\"");
  if (ok && !in.AtEnd()) ok = in.Fail("記録の終わり(\"fin\" の後には何もありません)");
  if (!ok) {
    why = in.why;
    return false;
  }
  out = std::move(read);
  return true;
}

void ResumeGame(const SavedGame& saved, GameState& s) {
  const GameState& from = saved.state;
  for (const ScalarField& f : kScalars) Set(s, f, Get(from, f));
  for (const GridField& g : kGrids)
    for (Long y = 0; y <= 12; ++y)
      for (Long x = 0; x <= 12; ++x) g.set(s, x, y, g.get(from, x, y));
  for (const ListField& l : kLists)
    for (std::size_t i = 0; i < l.size; ++i) l.set(s, i, l.get(from, i));
  s.CaptureList = from.CaptureList;
  for (const TextField& t : kTexts) s.*t.member = from.*t.member;
  const GameRecord& r = saved.record;
  s.KomaName = r.names;
  s.KomaMove = r.range;
  s.KomaCount = r.count;
  s.Kekka = r.kekka;
  s.GameOver = false;
  s.MoveInProgress = 0;
  s.EndedBy = EndRule::None;
  s.Record = r;
  for (Long x = 1; x <= kBoardSize; ++x)
    for (Long y = 1; y <= kBoardSize; ++y) s.Record.boardNow[x][y] = s.Ban[x][y];
  s.Record.notesSeen = s.Notes;
}

}  // namespace velmora
