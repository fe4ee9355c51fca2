#include "ui/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace velmora {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate(kCoreTextContext, text); }
QString Tr(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return QCoreApplication::translate(kCoreTextContext, utf8.constData());
}

// The texts the core shows whole, each as one line (a box of several lines
// is translated line by line). lupdate reads them from here; at run time any
// line is looked up as it is.
// clang-format off
constexpr const char* kTexts[] = {
    // the menus
    QT_TRANSLATE_NOOP("CoreText", "こま配置(&K)"),
    QT_TRANSLATE_NOOP("CoreText", "こまの配置情報のロード "),
    QT_TRANSLATE_NOOP("CoreText", "こまの配置情報のセーブ"),
    QT_TRANSLATE_NOOP("CoreText", "こまのランダム配置(&R)"),
    QT_TRANSLATE_NOOP("CoreText", "こまの配置終了(&E)"),
    QT_TRANSLATE_NOOP("CoreText", "こま配置モードへ戻る(&R)"),
    QT_TRANSLATE_NOOP("CoreText", "ｹﾞｰﾑ(&G)"),
    QT_TRANSLATE_NOOP("CoreText", "先攻でゲームを開始(&B)"),
    QT_TRANSLATE_NOOP("CoreText", "後攻でゲームを開始(&A)"),
    QT_TRANSLATE_NOOP("CoreText", "最後に動いたこまのマーキング ・・・(&1)"),
    QT_TRANSLATE_NOOP("CoreText", "最後に動いたこまのマーキング ・・・(&2)"),
    QT_TRANSLATE_NOOP("CoreText", "最後に動いたこまのマーキング ・・・(&3)"),
    QT_TRANSLATE_NOOP("CoreText", "投了"),
    QT_TRANSLATE_NOOP("CoreText", "プログラムの終了(&E)"),
    QT_TRANSLATE_NOOP("CoreText", "設定(&C)"),
    QT_TRANSLATE_NOOP("CoreText", "読み込むファイルの変更"),
    QT_TRANSLATE_NOOP("CoreText", "メッセージボックスの表示"),
    QT_TRANSLATE_NOOP("CoreText", "ログウィンドウの表示"),
    QT_TRANSLATE_NOOP("CoreText", "勝敗表の表示"),
    QT_TRANSLATE_NOOP("CoreText", "中央の島を無視"),
    QT_TRANSLATE_NOOP("CoreText", "バージョン情報"),
    // moves, battles and the end of a game
    QT_TRANSLATE_NOOP("CoreText", "配置できません"),
    QT_TRANSLATE_NOOP("CoreText", "移動できません"),
    QT_TRANSLATE_NOOP("CoreText", "敵軍勝利"),
    QT_TRANSLATE_NOOP("CoreText", "自軍勝利"),
    QT_TRANSLATE_NOOP("CoreText", "相討ち"),
    QT_TRANSLATE_NOOP("CoreText", "敵艦船が移動"),
    QT_TRANSLATE_NOOP("CoreText", "敵航空機が移動"),
    QT_TRANSLATE_NOOP("CoreText", "引き分けの条件を満たしました"),
    QT_TRANSLATE_NOOP("CoreText", "引き分けです"),
    QT_TRANSLATE_NOOP("CoreText", "動かす駒がありません。投了します"),
    QT_TRANSLATE_NOOP("CoreText", "あなたの負けです"),
    QT_TRANSLATE_NOOP("CoreText", "相手の動かす駒が無くなりました。"),
    QT_TRANSLATE_NOOP("CoreText", "あなたの勝ちです"),
    QT_TRANSLATE_NOOP("CoreText", "勝利条件："),
    QT_TRANSLATE_NOOP("CoreText", "\"敵軍本土への輸送船の進入\""),
    QT_TRANSLATE_NOOP("CoreText", "を達成しました。"),
    QT_TRANSLATE_NOOP("CoreText", "自軍本土に上陸されてしまいました..."),
    QT_TRANSLATE_NOOP("CoreText", "自軍の駒はどれも動けません。投了します"),
    QT_TRANSLATE_NOOP("CoreText", "相手の駒はどれも動けなくなりました。"),
    QT_TRANSLATE_NOOP("CoreText", "どちらの側も100手の間、戦闘がありません。"),
    QT_TRANSLATE_NOOP("CoreText", "引き分けにしますか？"),
    QT_TRANSLATE_NOOP("CoreText", "引き分けに合意しました。"),
    QT_TRANSLATE_NOOP("CoreText", "投了しました"),
    QT_TRANSLATE_NOOP("CoreText", "こま配置モードへ戻って中断しました"),
    // starting and resigning
    QT_TRANSLATE_NOOP("CoreText", "本当に投了しますか？"),
    QT_TRANSLATE_NOOP("CoreText", "敵軍のこまを配置できないため、ゲームを開始できません。"),
    QT_TRANSLATE_NOOP("CoreText", "(2～5行目の空きが足りないか、敵軍のこまが30を超えます)"),
    QT_TRANSLATE_NOOP("CoreText", "こま配置モードへ戻ってからやり直してください。"),
    QT_TRANSLATE_NOOP("CoreText", "自軍のこまが盤上にないため、ゲームを開始できません。"),
    QT_TRANSLATE_NOOP("CoreText", "先にこまを配置してください。"),
    // files
    QT_TRANSLATE_NOOP("CoreText", "ファイルを読み込めません"),
    QT_TRANSLATE_NOOP("CoreText", "ファイルに書き込めません"),
    QT_TRANSLATE_NOOP("CoreText", "ファイルが見つかりません"),
    QT_TRANSLATE_NOOP("CoreText", "フォルダーが見つかりません"),
    QT_TRANSLATE_NOOP("CoreText", "ファイルではありません（フォルダーです）"),
    QT_TRANSLATE_NOOP("CoreText", "通常のファイルではありません（デバイスや名前付きパイプなど）"),
    QT_TRANSLATE_NOOP("CoreText", "アクセスが許可されていません"),
    QT_TRANSLATE_NOOP("CoreText", "ディスクの空き容量が足りません"),
    QT_TRANSLATE_NOOP("CoreText", "パス名またはファイル名が無効です: (空)"),
    // start-up, and the settings file
    QT_TRANSLATE_NOOP("CoreText", "起動中にエラーが発生しました。"),
    QT_TRANSLATE_NOOP("CoreText", "設定を初期化します"),
    QT_TRANSLATE_NOOP("CoreText", "起動に必要なファイルを読み込めませんでした。"),
    QT_TRANSLATE_NOOP("CoreText", "プログラムを終了します。"),
    QT_TRANSLATE_NOOP("CoreText", "こまの画像"),
    QT_TRANSLATE_NOOP("CoreText", "フィールドの画像"),
    QT_TRANSLATE_NOOP("CoreText", "コンピュータ思考中の画像"),
    QT_TRANSLATE_NOOP("CoreText", "こまの個数・勝敗などのデータファイル"),
    QT_TRANSLATE_NOOP("CoreText", "設定ファイルが通常のファイルではないため、別の名前に移して既定の設定を使います。"),
    QT_TRANSLATE_NOOP("CoreText", "設定ファイルが通常のファイルではなく、別の名前に移すこともできません。既定の設定を使い、設定は保存しません。"),
    // records, and a move of one that does not replay
    QT_TRANSLATE_NOOP("CoreText", "記録が大きすぎます"),
    QT_TRANSLATE_NOOP("CoreText", "ゲームは終わっています"),
    QT_TRANSLATE_NOOP("CoreText", "自軍の手番です"),
    QT_TRANSLATE_NOOP("CoreText", "敵軍の手番です"),
    QT_TRANSLATE_NOOP("CoreText", "盤面が記録と違います"),
    QT_TRANSLATE_NOOP("CoreText", "その手は指せません"),
    QT_TRANSLATE_NOOP("CoreText", "戦闘の結果が記録と違います"),
};
// clang-format on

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

// The texts the core builds, the more particular first.
// clang-format off
const Pattern kPatterns[] = {
    {QT_TRANSLATE_NOOP("CoreText", "海域(%1,%2)で敵軍と戦闘"), {V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "海域(%1,%2)へ自軍が進軍"), {V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "海域(%1,%2)へ敵軍が進軍"), {V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵艦船により撃沈"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵艦船により撃墜"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵航空機により撃沈"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵航空機により撃墜"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵艦船を撃沈"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵航空機を撃墜"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵艦船と相討ち"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が敵航空機と相討ち"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "%1が移動"), {N}},
    {QT_TRANSLATE_NOOP("CoreText", "データファイルの行が足りません（%1行必要ですが、%2行しかありません）"), {V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "こまの数の合計が%1個あります（1つの艦隊は%2個までです）"), {V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "%1行目がコードページ 932（シフトJIS）の文字として読めません"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "読み込みできません（%1）: %2"), {K, V}},
    {QT_TRANSLATE_NOOP("CoreText", "書き込みできません（%1）: %2"), {K, V}},
    {QT_TRANSLATE_NOOP("CoreText", "デバイス I/O エラーです: %1"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "ファイルが大きすぎます（%1まで）"), {M}},
    {QT_TRANSLATE_NOOP("CoreText", "%1 バイト"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "画像が大きすぎます: %1"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "画像ファイルではありません: %1"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "画像ファイルが途中までしかありません（壊れています）: %1"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "こまの画像が小さすぎます (%1 x %2 以上が必要です): %3"), {V, V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "ゲーム回数：%1"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "この記録は版 %1 です。このプログラムが読める記録は版 1 から版 %2 までです。"), {V, V}},
    // a file's label and its path, after start-up failed
    {QT_TRANSLATE_NOOP("CoreText", "%1：%2"), {K, V}},
    // a record that does not read, and one whose moves do not replay
    {QT_TRANSLATE_NOOP("CoreText", "記録の%1行目: %2が必要です"), {V, E}},
    {QT_TRANSLATE_NOOP("CoreText", "%1手目: %2"), {V, K}},
};

// What the record reader expected on the line where a record went wrong: the
// form of a line, what was wrong with it in brackets after it, or a choice of
// forms, tried in this order. A line's keyword alone ("fin") stays as the
// file spells it. The reader puts its messages together of these pieces; a
// new message whose piece is missing here stays Japanese in that part.
const Pattern kRecordPieces[] = {
    // what was wrong with the line, first: a form may end in brackets of its own
    {QT_TRANSLATE_NOOP("CoreText", "%1(ここでファイルが終わっています)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(この行はUTF-8の文字列ではありません)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(制御文字があります)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(こまのコード)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(自軍の手の段階は -)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(終わったゲームに続きはありません)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(段階は 9 0 1 2 3 4 5 8 と 6 のどれか)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(各種類は艦隊の数まで)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(種類1～14のビット)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(乱数の生成器の状態)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(どちらか一方だけが -1)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(標準の強さでは 9 0 1 2 3 4 5 8、強いと公平では 9 か 6)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(選んだのは自軍のこま)"), {P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1(選んだこまの動けるマス)"), {P}},
    // the forms of the lines
    {QT_TRANSLATE_NOOP("CoreText", "\"%1 %2\" (Velmoraのゲーム記録)"), {V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"data 要約(16進8桁) ファイル名\"")},
    {QT_TRANSLATE_NOOP("CoreText", "\"type %1 移動力(0～9) 数(0～9) 名前\""), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"type\" の数の合計が30まで")},
    {QT_TRANSLATE_NOOP("CoreText", "\"kekka %1\" と16の結果コード(0～9)"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"options 戦闘ボックス ログ列 結果表 島を無視\" (各 0 か 1)")},
    {QT_TRANSLATE_NOOP("CoreText", "\"startlog 開始時のログ\"")},
    {QT_TRANSLATE_NOOP("CoreText", "\"piece 列 行 コード\" (空いたマスに1つ)")},
    {QT_TRANSLATE_NOOP("CoreText", "\"note 列 行 種類\"")},
    {QT_TRANSLATE_NOOP("CoreText", "\"move player|computer 元列 元行 先列 先行 元コード 先コード 戦闘 結果 段階\"")},
    {QT_TRANSLATE_NOOP("CoreText", "\"takebacks 回数\"")},
    {QT_TRANSLATE_NOOP("CoreText", "\"end 終わり方(1～%1) 題 文\""), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"value %1\" と %2～%3 の値"), {V, V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"grid %1\" と169の値(%2～%3)"), {V, V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"list %1\" と%2の値(%3～%4)"), {V, V, V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"capture %1 列 行 コード\" と30組の列と行"), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"text %1 文\""), {V}},
    {QT_TRANSLATE_NOOP("CoreText", "\"draws 乱数の状態\"")},
    {QT_TRANSLATE_NOOP("CoreText", "\"fin\" の前に正しい盤面(\"grid ban\")")},
    {QT_TRANSLATE_NOOP("CoreText", "正しい盤面(\"grid ban\": 縁は空、各種類は艦隊の数まで)")},
    {QT_TRANSLATE_NOOP("CoreText", "手番の側に動けるこまのある盤面(\"grid ban\")")},
    {QT_TRANSLATE_NOOP("CoreText", "\"%1\" と \"%2\""), {V, V}},
    {QT_TRANSLATE_NOOP("CoreText", "記録の終わり(\"fin\" の後には何もありません)")},
    // a choice of forms
    {QT_TRANSLATE_NOOP("CoreText", "%1、%2 か %3"), {P, P, P}},
    {QT_TRANSLATE_NOOP("CoreText", "%1 か %2"), {P, P}},
};
// clang-format on

// The closing line of a battle log entry; an advance's line runs into it.
const QString kLogSeparator = QStringLiteral("+--------------------+");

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
  QStringList lines = text.split(QStringLiteral("\r\n"));
  for (QString& line : lines) {
    if (log && line.endsWith(kLogSeparator) && line.size() > kLogSeparator.size()) {
      line = TranslateLine(line.chopped(kLogSeparator.size())) + kLogSeparator;
    } else {
      line = TranslateLine(line);
    }
  }
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

bool CoreTextsTranslated() {
  // The first menu's caption stands for the whole table.
  return Tr(kTexts[0]) != QString::fromUtf8(kTexts[0]);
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
