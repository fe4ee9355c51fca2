#include "game/MenuTable.h"

namespace velmora {

const std::vector<MenuDef>& MenuTree() {
  static const std::vector<MenuDef> tree = {
      {0, MenuId::File, "こま配置(&K)",
       {
           {0, "こまの配置情報のロード ", true, false},
           {4, "こまの配置情報のセーブ", true, false},
           {6, "-", true, false},
           {7, "こまのランダム配置(&R)", true, false},
           {8, "こまの配置終了(&E)", true, false},
           {9, "-", true, false},
           {10, "こま配置モードへ戻る(&R)", true, false},
       }},
      {1, MenuId::Conn, "ｹﾞｰﾑ(&G)",
       {
           {0, "先攻でゲームを開始(&B)", false, false},
           {1, "後攻でゲームを開始(&A)", false, false},
           {2, "-", true, false},
           {3, "最後に動いたこまのマーキング ・・・(&1)", true, false},
           {4, "最後に動いたこまのマーキング ・・・(&2)", true, false},
           {5, "最後に動いたこまのマーキング ・・・(&3)", true, false},
           {7, "-", true, false},
           {8, "投了", true, false},
           {9, "プログラムの終了(&E)", true, false},
       }},
      {10, MenuId::Help, "設定(&C)",
       {
           {0, "読み込むファイルの変更", true, false},
           {1, "-", true, false},
           {2, "メッセージボックスの表示", true, false},
           {3, "ログウィンドウの表示", true, true},
           {4, "勝敗表の表示", true, false},
           {5, "中央の島を無視", true, false},
           {8, "バージョン情報", true, false},
       }},
  };
  return tree;
}

const MenuDef& MenuOf(MenuId id) {
  for (const MenuDef& m : MenuTree())
    if (m.id == id) return m;
  return MenuTree().front();
}

}  // namespace velmora
