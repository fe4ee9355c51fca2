/*
 * Supplies the main window's menus as one constant table and finds a single menu in it by its id.
 * The table is built on the first call of MenuTree and then lives until the program ends, so
 * references into it, those from MenuOf included, stay valid. It holds initial states alone: being
 * constant, it never follows what is enabled or checked later.
 */
#include "game/MenuTable.h"

#include "platform/files/CoreText.h"

namespace velmora {

// An item is known by its index field, not by its place in the list, since the numbers have gaps:
// kMenuFileSave is 4 yet stands second, while items[4] of that menu is kMenuFileEnd.
const std::vector<MenuDef>& MenuTree() {
  // clang-format off
  static const std::vector<MenuDef> tree = {
      {0, MenuId::File, VELMORA_TEXT("CoreText", "こま配置(&K)"),
       {
           {kMenuFileLoad, VELMORA_TEXT("CoreText", "こまの配置情報のロード "), true, false},
           {kMenuFileSave, VELMORA_TEXT("CoreText", "こまの配置情報のセーブ"), true, false},
           {6, "-", true, false},
           {kMenuFileRandom, VELMORA_TEXT("CoreText", "こまのランダム配置(&R)"), true, false},
           {kMenuFileEnd, VELMORA_TEXT("CoreText", "こまの配置終了(&E)"), true, false},
           {9, "-", true, false},
           {kMenuFileReset, VELMORA_TEXT("CoreText", "こま配置モードへ戻る(&R)"), true, false},
       }},
      {1, MenuId::Conn, VELMORA_TEXT("CoreText", "ｹﾞｰﾑ(&G)"),
       {
           {kMenuConnFirst, VELMORA_TEXT("CoreText", "先攻でゲームを開始(&B)"), false, false},
           {kMenuConnSecond, VELMORA_TEXT("CoreText", "後攻でゲームを開始(&A)"), false, false},
           {2, "-", true, false},
           {kMenuConnMark1, VELMORA_TEXT("CoreText", "最後に動いたこまのマーキング ・・・(&1)"), true, false},
           {kMenuConnMark2, VELMORA_TEXT("CoreText", "最後に動いたこまのマーキング ・・・(&2)"), true, false},
           {kMenuConnMark3, VELMORA_TEXT("CoreText", "最後に動いたこまのマーキング ・・・(&3)"), true, false},
           {7, "-", true, false},
           {kMenuConnResign, VELMORA_TEXT("CoreText", "投了"), true, false},
           {kMenuConnQuit, VELMORA_TEXT("CoreText", "プログラムの終了(&E)"), true, false},
       }},
      {10, MenuId::Help, VELMORA_TEXT("CoreText", "設定(&C)"),
       {
           {kMenuHelpFiles, VELMORA_TEXT("CoreText", "読み込むファイルの変更"), true, false},
           {1, "-", true, false},
           {kMenuHelpBattleBox, VELMORA_TEXT("CoreText", "メッセージボックスの表示"), true, false},
           {kMenuHelpLogColumn, VELMORA_TEXT("CoreText", "ログウィンドウの表示"), true, true},
           {kMenuHelpResultTable, VELMORA_TEXT("CoreText", "勝敗表の表示"), true, false},
           {kMenuHelpIsland, VELMORA_TEXT("CoreText", "中央の島を無視"), true, false},
           {kMenuHelpVersion, VELMORA_TEXT("CoreText", "バージョン情報"), true, false},
       }},
  };
  // clang-format on
  return tree;
}

const MenuDef& MenuOf(MenuId id) {
  for (const MenuDef& m : MenuTree())
    if (m.id == id) return m;
  // Reached only for an id that no entry carries; the first menu then keeps the returned reference
  // bound to a real entry.
  return MenuTree().front();
}

}  // namespace velmora
