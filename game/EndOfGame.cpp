#include "game/EndOfGame.h"

#include <string>

#include "game/GameState.h"
#include "game/SafeType.h"

namespace velmora {

std::optional<GameEnd> TestEndOfGame(GameState& s) {
  Long sumPlayer = 0, sumCom = 0;
  bool draw = true;
  // Row by row; a side still holds the game open with any piece that can move
  // in its own half (rows 7 to 11 for the player, 1 to 5 for the computer).
  for (Long y = 1; y <= kBoardSize; ++y)
    for (Long x = 1; x <= kBoardSize; ++x) {
      const Long code = s.Ban[x][y];
      if (IsPlayerKoma(s, x, y)) {
        const Long range = s.KomaMove[SafeType(code)];
        sumPlayer += range;
        if (y > kIslandRow && range != 0) draw = false;
      }
      if (IsComKoma(s, x, y)) {
        const Long range = s.KomaMove[SafeType(code)];
        sumCom += range;
        if (y < kIslandRow && range != 0) draw = false;
      }
    }
  s.MoveSumPlayer = static_cast<Integer>(sumPlayer);
  s.MoveSumCom = static_cast<Integer>(sumCom);

  const bool column = s.CurX >= 0 && s.CurX <= 12;
  std::string text, title;
  EndRule rule = EndRule::None;
  if (draw) {
    text = "引き分けの条件を満たしました";
    title = "引き分けです";
    rule = EndRule::Draw;
  } else if (sumPlayer == 0) {
    text = "動かす駒がありません。投了します";
    title = "あなたの負けです";
    rule = EndRule::PlayerStuck;
  } else if (sumCom == 0) {
    text = "相手の動かす駒が無くなりました。";
    title = "あなたの勝ちです";
    rule = EndRule::ComStuck;
  } else if (column && s.Ban[s.CurX][kComHomeRow] == kTransport) {
    text = "勝利条件：\r\n" + s.QuoteChar + "敵軍本土への輸送船の進入" + s.QuoteChar +
           "\r\nを達成しました。";
    title = "あなたの勝ちです";
    rule = EndRule::PlayerLanded;
  } else if (column && s.Ban[s.CurX][kPlayerHomeRow] == ComCode(kTransport)) {
    text = "自軍本土に上陸されてしまいました...";
    title = "あなたの負けです";
    rule = EndRule::ComLanded;
  } else {
    return std::nullopt;
  }
  return GameEnd{text, title, rule};
}

}  // namespace velmora
