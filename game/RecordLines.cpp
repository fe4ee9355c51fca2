/*
 * Splits a record into lines and space-separated tokens, and converts single tokens to and from
 * values. Reader moves forward only when a whole line has passed Take; a value refused later gives
 * the line back through FailLast, so the message carries the right line number. Escape and
 * Unescape keep any text within one token. The field visitors build on both, and FieldReader stops
 * converting at its first failure, so that the first reason stands.
 */
#include "game/RecordLines.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "game/RecordTexts.h"
#include "game/ThinkSteps.h"

namespace velmora::record {
namespace {

// No line of a record has more tokens than a grid of the state.
constexpr std::size_t kMostTokens = 200;

}  // namespace

// A text as one token: no spaces, no line breaks, nothing unprintable.
std::string Escape(const std::string& text) {
  // Take refuses empty tokens, so an empty text needs a mark of its own. A real backslash is
  // doubled below, so a text consisting of `\e` is not mistaken for it.
  if (text.empty()) return "\\e";
  std::string out;
  for (const char ch : text) {
    // Where char is signed, bytes of multi-byte UTF-8 characters would be negative and count as
    // control characters; as unsigned they pass through unchanged.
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

bool Unescape(std::string_view token, std::string& out) {
  out.clear();
  // The mark counts only as the whole token; within a longer one, `\e` is refused as an unknown
  // escape.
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
        // Both digits must be there: in `\x1f`, i is 1 and i + 2 is 3, the last index of 4
        // characters. `\x1` is one short and is refused.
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
    // `n` is the number of continuation bytes. The bytes E3 81 82 give n = 2 and cp = 3, then
    // 0xC1, then 0x3042.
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
    // Refuses a character written longer than needed, such as C0 80 for 0, as well as surrogates
    // and anything above 0x10FFFF.
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

bool Reader::Peek(std::string_view keyword) const {
  if (AtEnd()) return false;
  const std::string_view rest = text_.substr(next_);
  // Compares the whole first word, so "note" does not match a line that begins with "notes".
  return rest.substr(0, rest.find_first_of(" \r\n")) == keyword;
}

bool Reader::PeekNamed(std::string_view keyword, std::string_view name) const {
  if (!Peek(keyword)) return false;
  const std::string_view rest = text_.substr(next_ + keyword.size());
  if (rest.empty() || rest[0] != ' ') return false;
  // Without a further separator, npos - 1 is still larger than the rest, so the name runs to the
  // end of the text.
  return rest.substr(1, rest.find_first_of(" \r\n", 1) - 1) == name;
}

// Position and line number change only at the end, so after a failure the reader still stands
// before the same line. A negative `count` accepts any number of tokens up to the cap.
bool Reader::Take(std::string_view keyword, int count, const std::string& expected) {
  tokens_.clear();
  if (AtEnd()) return Fail(Fill(kEndsHere, {expected}));
  std::size_t end = text_.find('\n', next_);
  if (end == std::string_view::npos) end = text_.size();
  std::string_view line = text_.substr(next_, end - next_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!ValidUtf8(line)) return Fail(Fill(kNotUtf8, {expected}));
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 0x20) return Fail(Fill(kControlCharacters, {expected}));
  std::size_t start = 0;
  bool first = true;
  // With `<=`, a space at the end of the line yields one more, empty token and is refused, as are
  // double spaces and an empty line.
  while (start <= line.size()) {
    std::size_t stop = line.find(' ', start);
    if (stop == std::string_view::npos) stop = line.size();
    const std::string_view token = line.substr(start, stop - start);
    if (token.empty() || (first && token != keyword) || tokens_.size() > kMostTokens)
      return Fail(expected);
    if (!first) tokens_.push_back(token);
    first = false;
    start = stop + 1;
  }
  if (count >= 0 && tokens_.size() != static_cast<std::size_t>(count)) return Fail(expected);
  last_ = next_;
  // This can lie one past the end when the last line has no line break, which AtEnd allows for.
  next_ = end + 1;
  ++line_;
  return true;
}

// `count` includes the name itself, which is token 0.
bool Reader::TakeNamed(std::string_view keyword, std::string_view name, int count,
                       const std::string& expected) {
  if (!Take(keyword, count, expected)) return false;
  return tokens_[0] == name || FailLast(expected);
}

bool Reader::Number(std::size_t i, Long lo, Long hi, Long& v, const std::string& expected) {
  const std::string_view t = tokens_[i];
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole token must be the number, so "12x" is refused. `v` may already hold a value out of
  // range when this fails, so use it only on success.
  if (ec != std::errc() || ptr != t.data() + t.size() || v < lo || v > hi)
    return FailLast(expected);
  return true;
}

bool Reader::Text(std::size_t i, std::string& out, const std::string& expected) {
  return Unescape(tokens_[i], out) || FailLast(expected);
}

// Valid once for each line taken, as a second call would lower the line number again; the `ok`
// flag of FieldReader prevents that.
bool Reader::FailLast(const std::string& expected) {
  next_ = last_;
  --line_;
  return Fail(expected);
}

bool Reader::Fail(const std::string& expected) { return FailAt(line_, expected); }

bool Reader::FailAt(std::size_t line, const std::string& expected) {
  why = Fill(kLineNeedsText, {std::to_string(line), expected});
  return false;
}

void FieldWriter::Hex(const char*, std::uint32_t v) {
  char digits[16];
  // Padded with zeros because the reader insists on eight digits: 0x1a2b becomes "00001a2b".
  std::snprintf(digits, sizeof digits, " %08x", static_cast<unsigned>(v));
  o_ << digits;
}

void FieldWriter::Step(const char*, bool com, Long phase) {
  if (com) o_ << " " << phase;
  else o_ << " -";
}

void FieldReader::Hex(const char*, std::uint32_t& v) {
  if (!ok) return;
  const std::string_view hex = in_.Token(i_++);
  unsigned n = 0;
  const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), n, 16);
  // Eight hex digits always fit in 32 bits. A prefix is no digit, so "0x1a2b3c" is refused despite
  // its eight characters.
  if (hex.size() != 8 || ec != std::errc() || ptr != hex.data() + hex.size())
    ok = in_.FailLast(what_);
  else v = n;
}

void FieldReader::Word(const char*, bool& v, const char* yes, const char* no) {
  if (!ok) return;
  const std::string_view word = in_.Token(i_++);
  if (word != yes && word != no) ok = in_.FailLast(what_);
  else v = word == yes;
}

void FieldReader::Step(const char*, bool com, Long& phase) {
  if (!ok) return;
  const std::string_view step = in_.Token(i_++);
  if (!com) {
    // The player's moves carry no step; -1 stands for that in memory and `-` in the file.
    if (step != "-") ok = in_.FailLast(Fill(kPlayersStep, {what_}));
    else phase = -1;
  } else if (step.size() == 1 && IsComputerStep(step[0] - '0')) {
    phase = step[0] - '0';
  } else {
    ok = in_.FailLast(Fill(kComputersStep, {what_}));
  }
}

}  // namespace velmora::record
