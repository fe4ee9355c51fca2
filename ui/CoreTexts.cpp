#include "ui/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "game/Battle.h"
#include "game/MenuTable.h"
#include "game/RecordTexts.h"
#include "game/Startup.h"
#include "platform/PictureLoader.h"
#include "platform/files/Files.h"
#include "setup/Replay.h"
#include "ui/SettingsMenu.h"

namespace velmora {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate(kCoreTextContext, text); }
QString Tr(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return QCoreApplication::translate(kCoreTextContext, utf8.constData());
}

// What a placeholder stands for: kept as it is (a number, a path), a piece's
// name from the data file (kept, without the blanks that pad it to the
// result table's column), a core text that must have a translation of its
// own for the pattern to apply, or one that is translated when it can be;
// what a record's line should have held (Expected, from the pieces below),
// and the same within a piece, where it must be known for the piece to apply.
enum class Arg { Verbatim, Name, Known, Maybe, Expected, Piece };
constexpr Arg V = Arg::Verbatim;
constexpr Arg N = Arg::Name;
constexpr Arg K = Arg::Known;
constexpr Arg M = Arg::Maybe;
constexpr Arg E = Arg::Expected;
constexpr Arg P = Arg::Piece;

constexpr int kMostArgs = 4;
struct Pattern {
  const char* source;  // %1 ... %4 stand for the arguments
  std::array<Arg, kMostArgs> args{};
};

// The texts put together of parts, by the patterns they were filled from,
// the more particular first.
const Pattern kPatterns[] = {
    {kSeaLines[0], {V, V}},
    {kSeaLines[1], {V, V}},
    {kSeaLines[2], {V, V}},
    {kPieceLines[0], {N}},
    {kPieceLines[1], {N}},
    {kPieceLines[2], {N}},
    {kPieceLines[3], {N}},
    {kPieceLines[4], {N}},
    {kPieceLines[5], {N}},
    {kPieceLines[6], {N}},
    {kPieceLines[7], {N}},
    {kPieceLines[8], {N}},
    {kTooFewLinesText, {V, V}},
    {kFleetTooLargeText, {V, V}},
    {files::kNotCp932Text, {V}},
    {files::kCannotReadText, {K, V}},
    {files::kCannotWriteText, {K, V}},
    {files::kIoErrorText, {V}},
    {files::kTooLargeText, {M}},
    {files::kBytesText, {V}},
    {kPictureTooLargeText, {V}},
    {kNotAPictureText, {V}},
    {kPictureCutShortText, {V}},
    {kSheetTooSmallText, {V, V, V}},
    {kGameCountText, {V}},
    {record::kVersionText, {V, V}},
    // a file's label and its path, after start-up failed
    {kLabelAndPathText, {K, V}},
    // a record that does not read, and one whose moves do not replay
    {record::kLineNeedsText, {V, E}},
    {kMoveNumberedText, {V, K}},
};

// What the record reader expected on the line where a record went wrong: the
// form of a line, what was wrong with it in brackets after it, or a choice of
// forms, tried in this order; a form without a number or a name in it is a
// text of its own. A line's keyword alone ("fin") stays as the file spells it.
const Pattern kRecordPieces[] = {
    // what was wrong with the line, first: a form may end in brackets of its own
    {record::kEndsHere, {P}},
    {record::kNotUtf8, {P}},
    {record::kControlCharacters, {P}},
    {record::kPieceCodes, {P}},
    {record::kPlayersStep, {P}},
    {record::kNothingAfterEnd, {P}},
    {record::kComputersStep, {P}},
    {record::kWithinFleet, {P}},
    {record::kTypeBits, {P}},
    {record::kDrawsState, {P}},
    {record::kOneSideToMove, {P}},
    {record::kStepOfLevel, {P}},
    {record::kOwnPiece, {P}},
    {record::kPieceReach, {P}},
    // the forms of the lines that take a number or a name
    {record::kVersionForm, {V, V}},
    {record::kTypeForm, {V}},
    {record::kKekkaForm, {V}},
    {record::kEndForm, {V}},
    {record::kValueForm, {V, V, V}},
    {record::kGridForm, {V, V, V}},
    {record::kListForm, {V, V, V, V}},
    {record::kCaptureForm, {V}},
    {record::kTextForm, {V}},
    {record::kBothForms, {V, V}},
    // a choice of forms
    {record::kOneOfThree, {P, P, P}},
    {record::kOneOfTwo, {P, P}},
};

struct CompiledPattern {
  const Pattern* pattern;
  QRegularExpression regex;
};
using CompiledPatterns = std::vector<CompiledPattern>;

// Each pattern as a whole-line expression, its placeholders matching as
// little as they can.
CompiledPatterns Compile(std::span<const Pattern> patterns) {
  CompiledPatterns out;
  for (const Pattern& p : patterns) {
    // The text between the placeholders is matched as it stands.
    const QStringList literal =
        QString::fromUtf8(p.source).split(QRegularExpression(QStringLiteral("%[1-4]")));
    QStringList escaped;
    for (const QString& piece : literal) escaped << QRegularExpression::escape(piece);
    const QString expr = escaped.join(QStringLiteral("(.*?)"));
    out.push_back({&p, QRegularExpression('^' + expr + '$')});
  }
  return out;
}

const CompiledPatterns& LinePatterns() {
  static const CompiledPatterns compiled = Compile(kPatterns);
  return compiled;
}
const CompiledPatterns& RecordPieces() {
  static const CompiledPatterns compiled = Compile(kRecordPieces);
  return compiled;
}

QString TranslateLine(const QString& line);
bool TranslatePiece(const QString& piece, QString& out);

// The argument as the translated pattern shows it; false when a core text
// that must be known is not.
bool ArgumentText(Arg kind, const QString& captured, QString& shown) {
  switch (kind) {
    case Arg::Verbatim: shown = captured; return true;
    case Arg::Name: {
      shown = captured;
      while (shown.endsWith(' ') || shown.endsWith(QChar(0x3000))) shown.chop(1);
      return true;
    }
    case Arg::Known: shown = Tr(captured); return shown != captured;
    case Arg::Maybe: shown = TranslateLine(captured); return true;
    case Arg::Expected:
      if (!TranslatePiece(captured, shown)) shown = captured;
      return true;
    case Arg::Piece: return TranslatePiece(captured, shown);
  }
  return false;
}

bool TranslateByPattern(const CompiledPatterns& patterns, const QString& line, QString& out) {
  for (const CompiledPattern& c : patterns) {
    const QRegularExpressionMatch m = c.regex.match(line);
    if (!m.hasMatch()) continue;
    std::array<QString, kMostArgs> shown;
    bool ok = true;
    const int count = m.lastCapturedIndex();
    for (int n = 1; n <= count && ok; ++n) {
      const auto k = static_cast<std::size_t>(n - 1);
      ok = ArgumentText(c.pattern->args[k], m.captured(n), shown[k]);
    }
    if (!ok) continue;
    // All at once, so that a %1 inside a path is not taken for a placeholder.
    const QString text = Tr(c.pattern->source);
    switch (count) {
      case 0: out = text; break;
      case 1: out = text.arg(shown[0]); break;
      case 2: out = text.arg(shown[0], shown[1]); break;
      case 3: out = text.arg(shown[0], shown[1], shown[2]); break;
      default: out = text.arg(shown[0], shown[1], shown[2], shown[3]); break;
    }
    return true;
  }
  return false;
}

// A piece of what a record's line should have held, wholly translated, or false.
bool TranslatePiece(const QString& piece, QString& out) {
  const bool plain =
      std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (plain) {
    out = piece;
    return true;
  }
  out = Tr(piece);
  return out != piece || TranslateByPattern(RecordPieces(), piece, out);
}

QString TranslateLine(const QString& line) {
  if (line.isEmpty()) return line;
  const QString exact = Tr(line);
  if (exact != line) return exact;
  QString out;
  return TranslateByPattern(LinePatterns(), line, out) ? out : line;
}

QString TranslateLines(const QString& text, bool log) {
  const QString separator = QString::fromUtf8(kLogSeparator);
  QStringList lines = text.split(QStringLiteral("\r\n"));
  for (QString& line : lines) {
    // The separator is a piece of its own, even where a line runs into it.
    if (log && line.endsWith(separator) && line.size() > separator.size()) {
      line = TranslateLine(line.chopped(separator.size())) + separator;
    } else {
      line = TranslateLine(line);
    }
  }
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

bool CoreTextsTranslated() {
  // The first menu's caption stands for all the core's texts.
  const char* caption = MenuTree().front().caption;
  return Tr(caption) != QString::fromUtf8(caption);
}

std::string TranslateCoreText(const std::string& text) {
  if (text.empty() || !CoreTextsTranslated()) return text;
  return TranslateLines(QString::fromStdString(text), false).toStdString();
}

std::string TranslateLog(const std::string& log) {
  if (log.empty() || !CoreTextsTranslated()) return log;
  return TranslateLines(QString::fromStdString(log), true).toStdString();
}

}  // namespace velmora
