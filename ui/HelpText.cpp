/*
 * Puts the rules page together as one HTML string, section by section. Each text is translated
 * first, then its numbered markers are filled from the rule constants, and last it is escaped and
 * wrapped in its tag by one of the small helpers. A changed constant therefore shows up in the
 * page without touching the texts.
 */
#include "ui/HelpText.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/Rules.h"
#include "game/StallDraw.h"

namespace velmora {
namespace {

// Gives the free functions here a tr() whose context is HelpText; translations are looked up under
// that name.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(HelpText)
};

QString Heading(const QString& text) {
  // Escaping comes before the text enters the markup, so a "<" or "&" in a translation shows as
  // written.
  return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

QString Paragraph(const QString& text) {
  return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

QString Items(const QStringList& items) {
  QString html = QStringLiteral("<ol>");
  for (const QString& item : items) html += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
  return html + QStringLiteral("</ol>");
}

}  // namespace

QString RulesHtml() {
  QString html;
  html += Heading(Texts::tr("海"));
  // Each arg() fills the lowest marker still left, wherever it occurs, so the first call replaces
  // both %1 and the calls must follow the markers' numbering.
  html += Paragraph(
      Texts::tr("海は%1×%1のマスです。上が敵（コンピュータ）の側、下があなたの側です。"
                "あなたは%2行目から%3行目にこまを並べ、コンピュータは同じこまを%4行目から"
                "%5行目に無作為に並べます。敵のこまはどれも同じに見え、種類は分かりません。")
          .arg(kBoardSize)
          .arg(kPlayerSetUpFirstRow)
          .arg(kPlayerSetUpLastRow)
          .arg(kComSetUpFirstRow)
          .arg(kComSetUpLastRow));
  html += Heading(Texts::tr("島と二つの水路"));
  // The row in front of the channels is the player's first set-up row, so the same constant fills
  // %4.
  html +=
      Paragraph(Texts::tr("真ん中の%1行目は島です。船が渡れるのは%2列と%3列の二つの水路だけです。"
                          "水路の前のマス（%2列と%3列の%4行目）には、こまを置けません。"
                          "航空機は島の上も飛び越えます。設定の「中央の島を無視」で%1行目のすべてが"
                          "開きます（こまを配置している間だけ変えられます）。")
                    .arg(kIslandRow)
                    .arg(kChannelLeft)
                    .arg(kChannelRight)
                    .arg(kPlayerSetUpFirstRow));
  html += Heading(Texts::tr("本土"));
  html += Paragraph(
      Texts::tr("%1行目は敵の本土、%2行目はあなたの本土です。本土に入れるのは輸送船と航空機だけで、"
                "本土にはこまを置けません。")
          .arg(kComHomeRow)
          .arg(kPlayerHomeRow));
  html += Heading(Texts::tr("一手の進め方"));
  html += Paragraph(Texts::tr(
      "自分の番に、自軍のこまを一つ選ぶと、動ける先が赤くなります。そのどれかを選ぶと動きます。"
      "こまは上下左右のマスへ一歩ずつ、移動力の歩数まで進みます。通り道は空いた海だけですが、"
      "潜水艦はどちらの側のものでも道をふさがず、航空機はすべてを飛び越えます。敵のこまへは"
      "進めますが、その先へは通れません。移動力が0のこま（機雷）は動きません。"));
  html += Heading(Texts::tr("戦闘"));
  html += Paragraph(Texts::tr(
      "敵のこまのいるマスへ動くと戦闘です。結果は勝敗表で、攻めたこま（動いたこま）と守るこまの"
      "種類で決まります。攻めたこまが勝てば、守るこまは沈み、攻めたこまがそのマスに入ります。"
      "負ければ攻めたこまが沈み、相討ちなら両方とも沈みます。同じ二つの種類でも、どちらが攻めるか"
      "で結果が変わります。「こまの一覧」の表で確かめてください。自軍のこまの上にマウスを置くと、"
      "そのこまの強さも出ます。戦闘の知らせは、敵のこまについては航空機か艦船かだけを伝えます。"));
  html += Heading(Texts::tr("ゲームの終わり"));
  html += Paragraph(Texts::tr("一手ごとに、次の順に調べ、最初に当てはまったもので終わります。"));
  // The list is numbered and the sentence above promises the order of checking, so moving an item
  // changes the rule told. The two home areas stop one row short of the island on either side,
  // which leaves the island row to neither.
  html += Items({
      Texts::tr("両軍とも、動けるこま（移動力が0でないこま）が自陣（あなたは%1行目から%2行目、敵は"
                "%3行目から%4行目）に一つもなければ引き分けです。")
          .arg(kIslandRow + 1)
          .arg(kPlayerHomeRow)
          .arg(kComHomeRow)
          .arg(kIslandRow - 1),
      Texts::tr("あなたに動けるこまが一つもなければ、あなたの負けです。"),
      Texts::tr("敵に動けるこまが一つもなければ、あなたの勝ちです。"),
      Texts::tr("あなたの輸送船が%1行目に入れば、あなたの勝ちです。").arg(kComHomeRow),
      Texts::tr("敵の輸送船が%1行目に入れば、あなたの負けです。").arg(kPlayerHomeRow),
  });
  html += Paragraph(
      Texts::tr("どれにも当てはまらなくても、次に指す側に、動けるこまはあるのにどれも行き先がない"
                "（味方のこまや機雷、海の端、島に囲まれている）ときは、その側の負けです。ゲームを"
                "始めたときや、ファイルから続けるときも同じです。"));
  // kStallMoves counts the moves of both sides together, so half of it is each side's share: a
  // limit of 100 would read as 50.
  html += Paragraph(
      Texts::tr("両軍とも%1手ずつ戦闘がないと、引き分けにするか尋ねます。「はい」で引き分け、"
                "「いいえ」で続け、また%1手ずつ戦闘がなければ、もう一度尋ねます。"
                "ｹﾞｰﾑの「投了」で負けを認めることもできます。")
          .arg(kStallMoves / 2));
  return html;
}

}  // namespace velmora
