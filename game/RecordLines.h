#pragma once
// The lines of a record file: texts as single tokens, a writer of lines and
// a reader that takes them one by one and says, on the first that does not
// fit, its number and what was expected there; and the three visitors of a
// line's fields, so that one list of them writes, reads and names the line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Rules.h"
#include "platform/files/CoreText.h"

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

// The fields of a line are one function over a visitor (RecordFile's table
// of lines): FieldWriter prints them, FieldReader takes them from the line
// and checks their bounds, FieldNames names them for the format's
// description and counts the tokens the line holds. Each visits a number in
// lo..hi, a run of them, the row's own index, eight hex digits, a text, one
// of two words, the computer's step or `-`, and a check of what was read.
class FieldWriter {
 public:
  FieldWriter(Writer& o, int ofVersion) : version(ofVersion), o_(o) {}
  const int version;

  void Index(const char*, Long row) { o_ << " " << row; }
  template <class T>
  void Number(const char*, const T& v, Long, Long) {
    o_ << " " << static_cast<Long>(v);
  }
  template <class T, std::size_t N>
  void Run(const char*, const std::array<T, N>& vs, Long, Long) {
    for (const T& v : vs) o_ << " " << static_cast<Long>(v);
  }
  void Hex(const char*, std::uint32_t v);
  void Text(const char*, const std::string& t) { o_ << " " << Escape(t); }
  void Word(const char*, bool v, const char* yes, const char* no) { o_ << " " << (v ? yes : no); }
  void Step(const char*, bool com, Long phase);
  void Check(bool, const char*) {}

 private:
  Writer& o_;
};

class FieldReader {
 public:
  // `in` has just taken the line; `what` is its form, for a refusal.
  FieldReader(Reader& in, const std::string& what, int ofVersion)
      : version(ofVersion), in_(in), what_(what) {}
  const int version;
  bool ok = true;

  void Index(const char*, Long row) {
    Long n = 0;
    Take(n, row, row);
  }
  template <class T>
  void Number(const char*, T& v, Long lo, Long hi) {
    Long n = 0;
    if (Take(n, lo, hi)) v = static_cast<T>(n);
  }
  template <class T, std::size_t N>
  void Run(const char* name, std::array<T, N>& vs, Long lo, Long hi) {
    for (T& v : vs) Number(name, v, lo, hi);
  }
  void Hex(const char*, std::uint32_t& v);
  void Text(const char*, std::string& t) { ok = ok && in_.Text(i_++, t, what_); }
  void Word(const char*, bool& v, const char* yes, const char* no);
  // A step of the computer's (9, 0…5, 8 or the search's 6); `-` for the player.
  void Step(const char*, bool com, Long& phase);
  // What was read so far fits; otherwise the line is refused, its form put
  // into the pattern `why`.
  void Check(bool fits, const char* why) {
    if (ok && !fits) ok = in_.FailLast(Fill(why, {what_}));
  }

 private:
  bool Take(Long& n, Long lo, Long hi) {
    ok = ok && in_.Number(i_++, lo, hi, n, what_);
    return ok;
  }
  Reader& in_;
  const std::string& what_;
  std::size_t i_ = 0;
};

class FieldNames {
 public:
  explicit FieldNames(int ofVersion) : version(ofVersion) {}
  const int version;
  std::string form;  // " NAME NAME…", a run as " R0 … R15"
  int count = 0;

  void Index(const char* name, Long) { Add(name); }
  template <class T>
  void Number(const char* name, const T&, Long, Long) {
    Add(name);
  }
  template <class T, std::size_t N>
  void Run(const char* name, const std::array<T, N>&, Long, Long) {
    form += std::string(" ") + name + "0 … " + name + std::to_string(N - 1);
    count += static_cast<int>(N);
  }
  void Hex(const char* name, std::uint32_t) { Add(name); }
  void Text(const char* name, const std::string&) { Add(name); }
  void Word(const char* name, bool, const char*, const char*) { Add(name); }
  void Step(const char* name, bool, Long) { Add(name); }
  void Check(bool, const char*) {}

 private:
  void Add(const char* name) {
    form += std::string(" ") + name;
    ++count;
  }
};

}  // namespace velmora::record
