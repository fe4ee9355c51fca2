#pragma once
// The lines of a record file: texts as single tokens, a writer of lines and
// a reader that takes them one by one and says, on the first that does not
// fit, its number and what was expected there.
#include <string>
#include <string_view>
#include <vector>

#include "game/Rules.h"

namespace velmora::record {

// A text as one token: no spaces, no line breaks, nothing unprintable.
std::string Escape(const std::string& text);
bool Unescape(std::string_view token, std::string& out);
bool ValidUtf8(std::string_view text);

class Writer {
 public:
  Writer& operator<<(const std::string& t) {
    text_ += t;
    return *this;
  }
  Writer& operator<<(const char* t) {
    text_ += t;
    return *this;
  }
  Writer& operator<<(Long v) {
    text_ += std::to_string(v);
    return *this;
  }
  void End() { text_ += '\n'; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Lines are split as they are taken, so that no input makes the reader
// hold more than one line's tokens.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next line begins with `keyword` (and names the field `name`).
  bool Peek(std::string_view keyword) const;
  bool PeekNamed(std::string_view keyword, std::string_view name) const;
  // Takes the next line: `keyword` and `count` more tokens. Otherwise fails,
  // naming what was expected.
  bool Take(std::string_view keyword, int count, const std::string& expected);
  // The same for a line whose first token after the keyword names a field.
  bool TakeNamed(std::string_view keyword, std::string_view name, int count,
                 const std::string& expected);
  // Token i of the line taken as a number in lo..hi, or as a text; failing,
  // the line is given back and named.
  bool Number(std::size_t i, Long lo, Long hi, Long& v, const std::string& expected);
  bool Text(std::size_t i, std::string& out, const std::string& expected);

  std::string_view Token(std::size_t i) const { return tokens_[i]; }
  bool AtEnd() const { return next_ >= text_.size(); }
  // Fails for the line last taken, or for the next one, or for line `line`.
  bool FailLast(const std::string& expected);
  bool Fail(const std::string& expected);
  bool FailAt(std::size_t line, const std::string& expected);
  // The number of the line last taken.
  std::size_t LastLine() const { return line_ - 1; }

  std::string why;

 private:
  std::string_view text_;
  std::size_t next_ = 0, last_ = 0;  // where the next and the last taken line begin
  std::size_t line_ = 1;             // the number of the next line
  std::vector<std::string_view> tokens_;
};

}  // namespace velmora::record
