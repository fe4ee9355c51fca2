#include "game/MenuTable.h"

namespace velmora {

const std::vector<MenuDef>& MenuTree() {
  // clang-format off
  static const std::vector<MenuDef> tree = {
      {0, MenuId::File, "こま配置(&K)",
       {
           {kMenuFileLoad, "こまの配置情報のロード ", true, false},
           {kMenuFileSave, "こまの配置情報のセーブ", true, false},
           {6, "-", true, false},
           {kMenuFileRandom, "こまのランダム配置(&R)", true, false},
           {kMenuFileEnd, "こまの配置終了(&E)", true, false},
           {9, "-", true, false},
           {kMenuFileReset, "こま配置モードへ戻る(&R)", true, false},
       }},
      {1, MenuId::Conn, "ｹﾞｰﾑ(&G)",
       {
           {kMenuConnFirst, "先攻でゲームを開始(&B)", false, false},
           {kMenuConnSecond, "後攻でゲームを開始(&A)", false, false},
           {2, "-", true, false},
           {kMenuConnMark1, "最後に動いたこまのマーキング ・・・(&1)", true, false},
           {kMenuConnMark2, "最後に動いたこまのマーキング ・・・(&2)", true, false},
           {kMenuConnMark3, "最後に動いたこまのマーキング ・・・(&3)", true, false},
           {7, "-", true, false},
           {kMenuConnResign, "投了", true, false},
           {kMenuConnQuit, "プログラムの終了(&E)", true, false},
       }},
      {10, MenuId::Help, "設定(&C)",
       {
           {kMenuHelpFiles, "読み込むファイルの変更", true, false},
           {1, "-", true, false},
           {kMenuHelpBattleBox, "メッセージボックスの表示", true, false},
           {kMenuHelpLogColumn, "ログウィンドウの表示", true, true},
           {kMenuHelpResultTable, "勝敗表の表示", true, false},
           {kMenuHelpIsland, "中央の島を無視", true, false},
           {kMenuHelpVersion, "バージョン情報", true, false},
       }},
  };
  // clang-format on
  return tree;
}

const MenuDef& MenuOf(MenuId id) {
  for (const MenuDef& m : MenuTree())
    if (m.id == id) return m;
  return MenuTree().front();
}

}  // namespace velmora
