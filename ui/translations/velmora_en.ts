<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>BattleOddsView</name>
    <message>
        <source>勝ち %1%・負け %2%・相討ち %3%</source>
        <translation>Win %1% · Lose %2% · Both lost %3%</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: velmora [--help] [--version]
コンピュータと対戦する、こまの種類が隠された海戦ボードゲームです。
引数なしで起動するとゲームのウィンドウが開きます。

  -h, --help   この説明を表示して終了します
  --version    版を表示して終了します

詳しくは man 6 velmora をご覧ください。
</source>
        <translation>Usage: velmora [--help] [--version]
A naval war board game with hidden piece types, against the computer.
Started without arguments it opens the game&apos;s window.

  -h, --help   print this help and exit
  --version    print the version and exit

See man 6 velmora for more.
</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>こまの画像</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>フィールドの画像</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>コンピュータ思考中の画像</source>
        <translation>Computer thinking</translation>
    </message>
    <message>
        <source>こまの個数・勝敗などのデータファイル</source>
        <translation>Data file (pieces, results)</translation>
    </message>
    <message>
        <source>ここでの変更はプログラム再起動後に有効になります</source>
        <translation>Changes here apply from the next start</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>ビットマップファイルではないようです。</source>
        <translation>This does not seem to be a bitmap file.</translation>
    </message>
    <message>
        <source>切替</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>通常</source>
        <translation>plain</translation>
    </message>
    <message>
        <source>敵のこまの種類を表示</source>
        <translation>shows the enemy&apos;s types</translation>
    </message>
    <message>
        <source>日本語の名前</source>
        <translation>Japanese names</translation>
    </message>
    <message>
        <source>英語の名前</source>
        <translation>English names</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>同梱のこまの画像から選ぶ</source>
        <translation>Choose one of the shipped piece pictures</translation>
    </message>
    <message>
        <source>同梱のデータファイルから選ぶ</source>
        <translation>Choose one of the shipped data files</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>（同梱のファイルが見つかりません）</source>
        <translation>(no shipped file found)</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>こま配置(&amp;K)</source>
        <translation>&amp;Placement</translation>
    </message>
    <message>
        <source>こまの配置情報のロード </source>
        <translation>Load placement...</translation>
    </message>
    <message>
        <source>こまの配置情報のセーブ</source>
        <translation>Save placement...</translation>
    </message>
    <message>
        <source>こまのランダム配置(&amp;R)</source>
        <translation>&amp;Random placement</translation>
    </message>
    <message>
        <source>こまの配置終了(&amp;E)</source>
        <translation>&amp;End placement</translation>
    </message>
    <message>
        <source>こま配置モードへ戻る(&amp;R)</source>
        <translation>&amp;Back to placement</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>先攻でゲームを開始(&amp;B)</source>
        <translation>Start, you move &amp;first</translation>
    </message>
    <message>
        <source>後攻でゲームを開始(&amp;A)</source>
        <translation>Start, the computer moves fi&amp;rst</translation>
    </message>
    <message>
        <source>最後に動いたこまのマーキング ・・・(&amp;1)</source>
        <translation>Mark the last moved piece ... &amp;1</translation>
    </message>
    <message>
        <source>最後に動いたこまのマーキング ・・・(&amp;2)</source>
        <translation>Mark the last moved piece ... &amp;2</translation>
    </message>
    <message>
        <source>最後に動いたこまのマーキング ・・・(&amp;3)</source>
        <translation>Mark the last moved piece ... &amp;3</translation>
    </message>
    <message>
        <source>投了</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>プログラムの終了(&amp;E)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>設定(&amp;C)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>読み込むファイルの変更</source>
        <translation>Change the files to read</translation>
    </message>
    <message>
        <source>メッセージボックスの表示</source>
        <translation>Show battles in message boxes</translation>
    </message>
    <message>
        <source>ログウィンドウの表示</source>
        <translation>Show the log window</translation>
    </message>
    <message>
        <source>勝敗表の表示</source>
        <translation>Show the result table</translation>
    </message>
    <message>
        <source>中央の島を無視</source>
        <translation>Ignore the central island</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>配置できません</source>
        <translation>Cannot place there</translation>
    </message>
    <message>
        <source>移動できません</source>
        <translation>Cannot move there</translation>
    </message>
    <message>
        <source>敵軍勝利</source>
        <translation>Enemy victory</translation>
    </message>
    <message>
        <source>自軍勝利</source>
        <translation>Our victory</translation>
    </message>
    <message>
        <source>相討ち</source>
        <translation>Both destroyed</translation>
    </message>
    <message>
        <source>敵艦船が移動</source>
        <translation>An enemy ship moved</translation>
    </message>
    <message>
        <source>敵航空機が移動</source>
        <translation>Enemy aircraft moved</translation>
    </message>
    <message>
        <source>引き分けの条件を満たしました</source>
        <translation>The conditions for a draw are met</translation>
    </message>
    <message>
        <source>引き分けです</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>動かす駒がありません。投了します</source>
        <translation>You have no piece left to move. You resign.</translation>
    </message>
    <message>
        <source>あなたの負けです</source>
        <translation>You lose</translation>
    </message>
    <message>
        <source>相手の動かす駒が無くなりました。</source>
        <translation>The enemy has no piece left to move.</translation>
    </message>
    <message>
        <source>あなたの勝ちです</source>
        <translation>You win</translation>
    </message>
    <message>
        <source>勝利条件：</source>
        <translation>Victory condition:</translation>
    </message>
    <message>
        <source>&quot;敵軍本土への輸送船の進入&quot;</source>
        <translation>&quot;A transport lands in the enemy homeland&quot;</translation>
    </message>
    <message>
        <source>を達成しました。</source>
        <translation>has been achieved.</translation>
    </message>
    <message>
        <source>自軍本土に上陸されてしまいました...</source>
        <translation>The enemy has landed in our homeland...</translation>
    </message>
    <message>
        <source>本当に投了しますか？</source>
        <translation>Do you really want to resign?</translation>
    </message>
    <message>
        <source>敵軍のこまを配置できないため、ゲームを開始できません。</source>
        <translation>The game cannot start: the enemy&apos;s pieces cannot be placed.</translation>
    </message>
    <message>
        <source>(2～5行目の空きが足りないか、敵軍のこまが30を超えます)</source>
        <translation>(rows 2 to 5 have too few free cells, or the enemy has more than 30 pieces)</translation>
    </message>
    <message>
        <source>こま配置モードへ戻ってからやり直してください。</source>
        <translation>Go back to placement and try again.</translation>
    </message>
    <message>
        <source>自軍のこまが盤上にないため、ゲームを開始できません。</source>
        <translation>The game cannot start: none of your pieces is on the board.</translation>
    </message>
    <message>
        <source>先にこまを配置してください。</source>
        <translation>Place your pieces first.</translation>
    </message>
    <message>
        <source>ファイルを読み込めません</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>ファイルに書き込めません</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>フォルダーが見つかりません</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>ファイルではありません（フォルダーです）</source>
        <translation>not a file (a folder)</translation>
    </message>
    <message>
        <source>通常のファイルではありません（デバイスや名前付きパイプなど）</source>
        <translation>not a regular file (a device, a named pipe or the like)</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません</source>
        <translation>not enough free disk space</translation>
    </message>
    <message>
        <source>パス名またはファイル名が無効です: (空)</source>
        <translation>Invalid path or file name: (empty)</translation>
    </message>
    <message>
        <source>起動中にエラーが発生しました。</source>
        <translation>An error occurred during start-up.</translation>
    </message>
    <message>
        <source>設定を初期化します</source>
        <translation>The settings are reset</translation>
    </message>
    <message>
        <source>起動に必要なファイルを読み込めませんでした。</source>
        <translation>The files needed to start could not be read.</translation>
    </message>
    <message>
        <source>プログラムを終了します。</source>
        <translation>The program ends.</translation>
    </message>
    <message>
        <source>こまの画像</source>
        <translation>Piece pictures</translation>
    </message>
    <message>
        <source>フィールドの画像</source>
        <translation>Field picture</translation>
    </message>
    <message>
        <source>コンピュータ思考中の画像</source>
        <translation>Picture while the computer thinks</translation>
    </message>
    <message>
        <source>こまの個数・勝敗などのデータファイル</source>
        <translation>Data file (pieces, results)</translation>
    </message>
    <message>
        <source>設定ファイルが通常のファイルではないため、別の名前に移して既定の設定を使います。</source>
        <translation>The settings file is not a regular file: it is moved aside and the default settings are used.</translation>
    </message>
    <message>
        <source>設定ファイルが通常のファイルではなく、別の名前に移すこともできません。既定の設定を使い、設定は保存しません。</source>
        <translation>The settings file is not a regular file and cannot be moved aside. The default settings are used and no setting is saved.</translation>
    </message>
    <message>
        <source>海域(%1,%2)で敵軍と戦闘</source>
        <translation>Battle with the enemy at (%1,%2)</translation>
    </message>
    <message>
        <source>海域(%1,%2)へ自軍が進軍</source>
        <translation>We advance to (%1,%2)</translation>
    </message>
    <message>
        <source>海域(%1,%2)へ敵軍が進軍</source>
        <translation>The enemy advances to (%1,%2)</translation>
    </message>
    <message>
        <source>%1が敵艦船により撃沈</source>
        <translation>%1 sunk by an enemy ship</translation>
    </message>
    <message>
        <source>%1が敵艦船により撃墜</source>
        <translation>%1 shot down by an enemy ship</translation>
    </message>
    <message>
        <source>%1が敵航空機により撃沈</source>
        <translation>%1 sunk by enemy aircraft</translation>
    </message>
    <message>
        <source>%1が敵航空機により撃墜</source>
        <translation>%1 shot down by enemy aircraft</translation>
    </message>
    <message>
        <source>%1が敵艦船を撃沈</source>
        <translation>%1 sank an enemy ship</translation>
    </message>
    <message>
        <source>%1が敵航空機を撃墜</source>
        <translation>%1 shot down enemy aircraft</translation>
    </message>
    <message>
        <source>%1が敵艦船と相討ち</source>
        <translation>%1 and an enemy ship destroyed each other</translation>
    </message>
    <message>
        <source>%1が敵航空機と相討ち</source>
        <translation>%1 and enemy aircraft destroyed each other</translation>
    </message>
    <message>
        <source>%1が移動</source>
        <translation>%1 moved</translation>
    </message>
    <message>
        <source>データファイルの行が足りません（%1行必要ですが、%2行しかありません）</source>
        <translation>The data file has too few lines (%1 needed, only %2 there)</translation>
    </message>
    <message>
        <source>こまの数の合計が%1個あります（1つの艦隊は%2個までです）</source>
        <translation>The pieces add up to %1 (a fleet holds at most %2)</translation>
    </message>
    <message>
        <source>%1行目がコードページ 932（シフトJIS）の文字として読めません</source>
        <translation>Line %1 cannot be read as code page 932 (Shift JIS) text</translation>
    </message>
    <message>
        <source>読み込みできません（%1）: %2</source>
        <translation>Cannot read (%1): %2</translation>
    </message>
    <message>
        <source>書き込みできません（%1）: %2</source>
        <translation>Cannot write (%1): %2</translation>
    </message>
    <message>
        <source>デバイス I/O エラーです: %1</source>
        <translation>Device I/O error: %1</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1まで）</source>
        <translation>file too large (at most %1)</translation>
    </message>
    <message>
        <source>%1 バイト</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>画像が大きすぎます: %1</source>
        <translation>Picture too large: %1</translation>
    </message>
    <message>
        <source>画像ファイルではありません: %1</source>
        <translation>Not a picture file: %1</translation>
    </message>
    <message>
        <source>画像ファイルが途中までしかありません（壊れています）: %1</source>
        <translation>The picture file is cut short (damaged): %1</translation>
    </message>
    <message>
        <source>こまの画像が小さすぎます (%1 x %2 以上が必要です): %3</source>
        <translation>The piece pictures are too small (at least %1 x %2 needed): %3</translation>
    </message>
    <message>
        <source>ゲーム回数：%1</source>
        <translation>Games played: %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>自軍の駒はどれも動けません。投了します</source>
        <translation>None of our pieces can move. We resign</translation>
    </message>
    <message>
        <source>相手の駒はどれも動けなくなりました。</source>
        <translation>None of the enemy&apos;s pieces can move any more.</translation>
    </message>
    <message>
        <source>どちらの側も100手の間、戦闘がありません。</source>
        <translation>Neither side has fought for 100 moves.</translation>
    </message>
    <message>
        <source>引き分けにしますか？</source>
        <translation>Do you agree to a draw?</translation>
    </message>
    <message>
        <source>引き分けに合意しました。</source>
        <translation>The game is drawn by agreement.</translation>
    </message>
    <message>
        <source>投了しました</source>
        <translation>You resigned</translation>
    </message>
    <message>
        <source>記録が大きすぎます</source>
        <translation>The record is too large</translation>
    </message>
    <message>
        <source>ゲームは終わっています</source>
        <translation>the game is over</translation>
    </message>
    <message>
        <source>自軍の手番です</source>
        <translation>it is your turn</translation>
    </message>
    <message>
        <source>敵軍の手番です</source>
        <translation>it is the enemy&apos;s turn</translation>
    </message>
    <message>
        <source>盤面が記録と違います</source>
        <translation>the board is not as recorded</translation>
    </message>
    <message>
        <source>その手は指せません</source>
        <translation>that move cannot be made</translation>
    </message>
    <message>
        <source>戦闘の結果が記録と違います</source>
        <translation>the battle did not end as recorded</translation>
    </message>
    <message>
        <source>記録の%1行目: %2が必要です</source>
        <translation>Line %1 of the record: expected %2</translation>
    </message>
    <message>
        <source>%1手目: %2</source>
        <translation>Move %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1 %2&quot; (Velmoraのゲーム記録)</source>
        <translation>&quot;%1 %2&quot; (a Velmora game record)</translation>
    </message>
    <message>
        <source>&quot;data 要約(16進8桁) ファイル名&quot;</source>
        <translation>&quot;data digest(8 hex digits) file-name&quot;</translation>
    </message>
    <message>
        <source>&quot;kekka %1&quot; と16の結果コード(0～9)</source>
        <translation>&quot;kekka %1&quot; and 16 result codes (0 to 9)</translation>
    </message>
    <message>
        <source>&quot;options 戦闘ボックス ログ列 結果表 島を無視&quot; (各 0 か 1)</source>
        <translation>&quot;options battle-box log-column result-table ignore-island&quot; (each 0 or 1)</translation>
    </message>
    <message>
        <source>&quot;startlog 開始時のログ&quot;</source>
        <translation>&quot;startlog log-at-the-start&quot;</translation>
    </message>
    <message>
        <source>&quot;piece 列 行 コード&quot; (空いたマスに1つ)</source>
        <translation>&quot;piece column row code&quot; (one to an empty cell)</translation>
    </message>
    <message>
        <source>&quot;note 列 行 種類&quot;</source>
        <translation>&quot;note column row type&quot;</translation>
    </message>
    <message>
        <source>&quot;move player|computer 元列 元行 先列 先行 元コード 先コード 戦闘 結果 段階&quot;</source>
        <translation>&quot;move player|computer from-column from-row to-column to-row mover target battle result phase&quot;</translation>
    </message>
    <message>
        <source>&quot;takebacks 回数&quot;</source>
        <translation>&quot;takebacks count&quot;</translation>
    </message>
    <message>
        <source>&quot;value %1&quot; と %2～%3 の値</source>
        <translation>&quot;value %1&quot; and a value from %2 to %3</translation>
    </message>
    <message>
        <source>&quot;grid %1&quot; と169の値(%2～%3)</source>
        <translation>&quot;grid %1&quot; and 169 values (%2 to %3)</translation>
    </message>
    <message>
        <source>&quot;list %1&quot; と%2の値(%3～%4)</source>
        <translation>&quot;list %1&quot; and %2 values (%3 to %4)</translation>
    </message>
    <message>
        <source>&quot;capture %1 列 行 コード&quot; と30組の列と行</source>
        <translation>&quot;capture %1 column row code&quot; and 30 pairs of column and row</translation>
    </message>
    <message>
        <source>&quot;text %1 文&quot;</source>
        <translation>&quot;text %1 text&quot;</translation>
    </message>
    <message>
        <source>&quot;draws 乱数の状態&quot;</source>
        <translation>&quot;draws random-state&quot;</translation>
    </message>
    <message>
        <source>記録の終わり(&quot;fin&quot; の後には何もありません)</source>
        <translation>the end of the record (nothing after &quot;fin&quot;)</translation>
    </message>
    <message>
        <source>%1(ここでファイルが終わっています)</source>
        <translation>%1 (the file ends here)</translation>
    </message>
    <message>
        <source>%1(この行はUTF-8の文字列ではありません)</source>
        <translation>%1 (this line is not UTF-8 text)</translation>
    </message>
    <message>
        <source>%1(制御文字があります)</source>
        <translation>%1 (the line holds a control character)</translation>
    </message>
    <message>
        <source>%1(こまのコード)</source>
        <translation>%1 (with piece codes)</translation>
    </message>
    <message>
        <source>%1(自軍の手の段階は -)</source>
        <translation>%1 (a move of yours has the phase -)</translation>
    </message>
    <message>
        <source>%1(終わったゲームに続きはありません)</source>
        <translation>%1 (a finished game has nothing to resume)</translation>
    </message>
    <message>
        <source>%1、%2 か %3</source>
        <translation>%1, %2 or %3</translation>
    </message>
    <message>
        <source>%1 か %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>こま配置モードへ戻って中断しました</source>
        <translation>Abandoned: you went back to placement</translation>
    </message>
    <message>
        <source>この記録は版 %1 です。このプログラムが読める記録は版 1 から版 %2 までです。</source>
        <translation>This record is of version %1. This program reads records of versions 1 to %2.</translation>
    </message>
    <message>
        <source>%1(段階は 9 0 1 2 3 4 5 8 と 6 のどれか)</source>
        <translation>%1 (the phase is one of 9 0 1 2 3 4 5 8 and 6)</translation>
    </message>
    <message>
        <source>%1(各種類は艦隊の数まで)</source>
        <translation>%1 (no more of a type than the fleet holds)</translation>
    </message>
    <message>
        <source>%1(種類1～14のビット)</source>
        <translation>%1 (bits of the types 1 to 14)</translation>
    </message>
    <message>
        <source>%1(乱数の生成器の状態)</source>
        <translation>%1 (a state of the random number generator)</translation>
    </message>
    <message>
        <source>%1(どちらか一方だけが -1)</source>
        <translation>%1 (exactly one of them -1)</translation>
    </message>
    <message>
        <source>%1(標準の強さでは 9 0 1 2 3 4 5 8、強いと公平では 9 か 6)</source>
        <translation>%1 (9 0 1 2 3 4 5 8 at the standard level, 9 or 6 at the strong and fair ones)</translation>
    </message>
    <message>
        <source>%1(選んだのは自軍のこま)</source>
        <translation>%1 (the piece selected is one of yours)</translation>
    </message>
    <message>
        <source>%1(選んだこまの動けるマス)</source>
        <translation>%1 (the cells the selected piece can reach)</translation>
    </message>
    <message>
        <source>&quot;type %1 移動力(0～9) 数(0～9) 名前&quot;</source>
        <translation>&quot;type %1 range(0 to 9) count(0 to 9) name&quot;</translation>
    </message>
    <message>
        <source>&quot;type&quot; の数の合計が30まで</source>
        <translation>&quot;type&quot; lines whose counts add up to 30 at most</translation>
    </message>
    <message>
        <source>&quot;end 終わり方(1～%1) 題 文&quot;</source>
        <translation>&quot;end how-it-ended(1 to %1) title text&quot;</translation>
    </message>
    <message>
        <source>正しい盤面(&quot;grid ban&quot;: 縁は空、各種類は艦隊の数まで)</source>
        <translation>a sound board (&quot;grid ban&quot;: the border empty, no more of a type than the fleet holds)</translation>
    </message>
    <message>
        <source>手番の側に動けるこまのある盤面(&quot;grid ban&quot;)</source>
        <translation>a board on which the side to move has a piece that can move (&quot;grid ban&quot;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; と &quot;%2&quot;</source>
        <translation>&quot;%1&quot; and &quot;%2&quot;</translation>
    </message>
    <message>
        <source>そこには自軍のこまがあります</source>
        <translation>One of your pieces is there</translation>
    </message>
    <message>
        <source>本土に入れるのは輸送船と航空機だけです</source>
        <translation>Only transports and aircraft may enter a home row</translation>
    </message>
    <message>
        <source>島は水路でしか渡れません</source>
        <translation>Ships cross the island only through its channels</translation>
    </message>
    <message>
        <source>このこまはそこまで行けません</source>
        <translation>This piece cannot reach there</translation>
    </message>
    <message>
        <source>本土にはこまを置けません</source>
        <translation>No piece is set up on a home row</translation>
    </message>
    <message>
        <source>こまを置けるのは自陣だけです</source>
        <translation>Pieces are set up only on your own rows</translation>
    </message>
    <message>
        <source>水路の前のマスにはこまを置けません</source>
        <translation>No piece is set up in front of a channel</translation>
    </message>
    <message>
        <source>&quot;level 強さ&quot; (0 標準、1 強い、2 公平)</source>
        <translation>&quot;level LEVEL&quot; (0 standard, 1 strong, 2 fair)</translation>
    </message>
    <message>
        <source>こまの個数が違います。</source>
        <translation>The fleet has other numbers of pieces.</translation>
    </message>
    <message>
        <source>こまの移動力が違います。</source>
        <translation>The pieces have other movement ranges.</translation>
    </message>
    <message>
        <source>勝敗表が違います。</source>
        <translation>The result table is different.</translation>
    </message>
</context>
<context>
    <name>DeductionView</name>
    <message>
        <source>%1(確定)</source>
        <translation>%1 (certain)</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>推測: ありうる種類（かっこ内は正体の分からない数）</source>
        <translation>Deduction: the types it may be (in brackets, how many are not yet identified)</translation>
    </message>
</context>
<context>
    <name>FinalPositionWindow</name>
    <message>
        <source>直前のゲームの最終局面</source>
        <translation>Final position of the last game</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>海</source>
        <translation>The sea</translation>
    </message>
    <message>
        <source>海は%1×%1のマスです。上が敵（コンピュータ）の側、下があなたの側です。あなたは%2行目から%3行目にこまを並べ、コンピュータは同じこまを%4行目から%5行目に無作為に並べます。敵のこまはどれも同じに見え、種類は分かりません。</source>
        <translation>The sea has %1 × %1 cells. The enemy (the computer) holds the top, you the bottom. You set up your pieces on rows %2 to %3; the computer sets up the same pieces at random on rows %4 to %5. Its pieces all look alike: you do not see their types.</translation>
    </message>
    <message>
        <source>島と二つの水路</source>
        <translation>The island and its two channels</translation>
    </message>
    <message>
        <source>真ん中の%1行目は島です。船が渡れるのは%2列と%3列の二つの水路だけです。水路の前のマス（%2列と%3列の%4行目）には、こまを置けません。航空機は島の上も飛び越えます。設定の「中央の島を無視」で%1行目のすべてが開きます（こまを配置している間だけ変えられます）。</source>
        <translation>Row %1 in the middle is an island. Ships cross it only through the two channels, in columns %2 and %3. The cells in front of the channels (columns %2 and %3 of row %4) take no piece at set-up. Aircraft fly over the island. The setting “Ignore the central island” opens the whole of row %1 (it can be changed only while you place your fleet).</translation>
    </message>
    <message>
        <source>本土</source>
        <translation>The home rows</translation>
    </message>
    <message>
        <source>%1行目は敵の本土、%2行目はあなたの本土です。本土に入れるのは輸送船と航空機だけで、本土にはこまを置けません。</source>
        <translation>Row %1 is the enemy’s home row, row %2 yours. Only transports and aircraft may enter a home row, and no piece is set up there.</translation>
    </message>
    <message>
        <source>一手の進め方</source>
        <translation>A move</translation>
    </message>
    <message>
        <source>自分の番に、自軍のこまを一つ選ぶと、動ける先が赤くなります。そのどれかを選ぶと動きます。こまは上下左右のマスへ一歩ずつ、移動力の歩数まで進みます。通り道は空いた海だけですが、潜水艦はどちらの側のものでも道をふさがず、航空機はすべてを飛び越えます。敵のこまへは進めますが、その先へは通れません。移動力が0のこま（機雷）は動きません。</source>
        <translation>In your turn, choose one of your pieces: the cells it can reach turn red. Choose one of them and the piece moves there. A piece moves up to its range in steps to the four neighbouring cells, through empty sea only; submarines of either side do not block the way, and aircraft fly over everything. An enemy piece can be attacked, but it blocks the way beyond it. A piece of range 0 (the mine) never moves.</translation>
    </message>
    <message>
        <source>戦闘</source>
        <translation>Battles</translation>
    </message>
    <message>
        <source>敵のこまのいるマスへ動くと戦闘です。結果は勝敗表で、攻めたこま（動いたこま）と守るこまの種類で決まります。攻めたこまが勝てば、守るこまは沈み、攻めたこまがそのマスに入ります。負ければ攻めたこまが沈み、相討ちなら両方とも沈みます。同じ二つの種類でも、どちらが攻めるかで結果が変わります。「こまの一覧」の表で確かめてください。自軍のこまの上にマウスを置くと、そのこまの強さも出ます。戦闘の知らせは、敵のこまについては航空機か艦船かだけを伝えます。</source>
        <translation>Moving onto an enemy piece is a battle. The result table decides it by the types of the attacker (the piece that moves) and of the defender. If the attacker wins, the defender is lost and the attacker takes its cell; if it loses, the attacker is lost; if both are lost, both cells are empty. The same two types may fare differently depending on which one attacks: see the table on the page “The pieces”. Hovering one of your own pieces tells its powers too. The battle reports tell of an enemy piece only whether it was an aircraft or a ship.</translation>
    </message>
    <message>
        <source>ゲームの終わり</source>
        <translation>The end of a game</translation>
    </message>
    <message>
        <source>一手ごとに、次の順に調べ、最初に当てはまったもので終わります。</source>
        <translation>After every move these rules are tried in this order; the first that holds ends the game.</translation>
    </message>
    <message>
        <source>両軍とも、動けるこま（移動力が0でないこま）が自陣（あなたは%1行目から%2行目、敵は%3行目から%4行目）に一つもなければ引き分けです。</source>
        <translation>A draw when neither side has a piece that can move (range above 0) left in its own half (yours rows %1 to %2, the enemy’s rows %3 to %4).</translation>
    </message>
    <message>
        <source>あなたに動けるこまが一つもなければ、あなたの負けです。</source>
        <translation>You lose when you have no piece left that can move.</translation>
    </message>
    <message>
        <source>敵に動けるこまが一つもなければ、あなたの勝ちです。</source>
        <translation>You win when the enemy has no piece left that can move.</translation>
    </message>
    <message>
        <source>あなたの輸送船が%1行目に入れば、あなたの勝ちです。</source>
        <translation>You win when one of your transports enters row %1.</translation>
    </message>
    <message>
        <source>敵の輸送船が%1行目に入れば、あなたの負けです。</source>
        <translation>You lose when one of the enemy’s transports enters row %1.</translation>
    </message>
    <message>
        <source>どれにも当てはまらなくても、次に指す側に、動けるこまはあるのにどれも行き先がない（味方のこまや機雷、海の端、島に囲まれている）ときは、その側の負けです。ゲームを始めたときや、ファイルから続けるときも同じです。</source>
        <translation>When none of these holds, the side to move next loses if it has pieces that could move but none of them can go anywhere (walled in by its own pieces, mines among them, the edge of the sea or the island). The same holds when a game starts, or goes on from a file.</translation>
    </message>
    <message>
        <source>両軍とも%1手ずつ戦闘がないと、引き分けにするか尋ねます。「はい」で引き分け、「いいえ」で続け、また%1手ずつ戦闘がなければ、もう一度尋ねます。ｹﾞｰﾑの「投了」で負けを認めることもできます。</source>
        <translation>When neither side has fought a battle for %1 moves a side, the game offers you a draw: Yes ends it as a draw, No plays on, and the offer comes again after another %1 quiet moves a side. You may also give up the game with Resign in the Game menu.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>勝</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>負</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>相討ち</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>行のこまが攻め、列のこまが守ります。勝：攻めたこまが勝ち、守るこまが沈みます。負：攻めたこまが沈みます。相討ち：両方とも沈みます。—：動かないので攻めません。</source>
        <translation>The piece of the row attacks, the piece of the column defends. Win: the attacker wins and the defender is lost. Loss: the attacker is lost. Both: both are lost. —: the piece never moves, so it never attacks.</translation>
    </message>
    <message>
        <source>こまの一覧</source>
        <translation>The pieces</translation>
    </message>
    <message>
        <source>こま</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>飛行</source>
        <translation>Flies</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>KeyboardPlay</name>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>%1列%2行</source>
        <translation>column %1 row %2</translation>
    </message>
    <message>
        <source>%1 空き</source>
        <translation>%1 empty</translation>
    </message>
    <message>
        <source>%1 敵</source>
        <translation>%1 enemy</translation>
    </message>
    <message>
        <source>%1 自軍 %2</source>
        <translation>%1 own %2</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source> メモ %1</source>
        <translation> note %1</translation>
    </message>
    <message>
        <source> 推測 %1</source>
        <translation> deduced %1</translation>
    </message>
</context>
<context>
    <name>LevelMenu</name>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>公平</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>コンピュータの強さ</source>
        <translation>Computer&apos;s strength</translation>
    </message>
    <message>
        <source>コンピュータの持ち時間</source>
        <translation>Computer&apos;s time a move</translation>
    </message>
    <message>
        <source>%1 ミリ秒</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>決まった手順で指します。あなたの駒の種類も見ています</source>
        <translation>Plays by its fixed steps; it sees the types of your pieces</translation>
    </message>
    <message>
        <source>先を読んで指します。あなたの隠れた駒の種類も見ています</source>
        <translation>Looks ahead; it sees the hidden types of your pieces</translation>
    </message>
    <message>
        <source>先を読んで指します。あなたの駒の種類は決して見ず、見えた動きと戦いから推理します</source>
        <translation>Looks ahead; it never sees the types of your pieces, only deduces them from the moves and battles it saw</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velmora：Player vs Computer</source>
        <translation>Velmora: Player vs Computer</translation>
    </message>
</context>
<context>
    <name>NoteMenu</name>
    <message>
        <source>メモを消す</source>
        <translation>Clear the note</translation>
    </message>
</context>
<context>
    <name>PieceTips</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>攻めて勝つ：%1</source>
        <translation>Attacking, beats: %1</translation>
    </message>
    <message>
        <source>攻めて負ける：%1</source>
        <translation>Attacking, loses to: %1</translation>
    </message>
    <message>
        <source>攻めて相討ち：%1</source>
        <translation>Attacking, both lost with: %1</translation>
    </message>
    <message>
        <source>攻められて勝つ：%1</source>
        <translation>Attacked, beats: %1</translation>
    </message>
    <message>
        <source>攻められて負ける：%1</source>
        <translation>Attacked, loses to: %1</translation>
    </message>
    <message>
        <source>攻められて相討ち：%1</source>
        <translation>Attacked, both lost with: %1</translation>
    </message>
    <message>
        <source>%1&#x3000;移動 %2</source>
        <translation>%1, range %2</translation>
    </message>
    <message>
        <source>%1&#x3000;動きません</source>
        <translation>%1, never moves</translation>
    </message>
    <message>
        <source>（飛行）</source>
        <translation> (flies)</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RecordMenu</name>
    <message>
        <source>ゲームを保存...</source>
        <translation>Save the game...</translation>
    </message>
    <message>
        <source>ゲームを開く...</source>
        <translation>Open a game...</translation>
    </message>
    <message>
        <source>ゲームを再生</source>
        <translation>Replay the game</translation>
    </message>
    <message>
        <source>中断したゲームを再開</source>
        <translation>Resume the interrupted game</translation>
    </message>
    <message>
        <source>待った</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>記録(&amp;L)</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>ゲームの記録を保存できませんでした。</source>
        <translation>The game&apos;s record could not be saved.</translation>
    </message>
    <message>
        <source>中断したゲームを保存できませんでした。</source>
        <translation>The interrupted game could not be saved.</translation>
    </message>
    <message>
        <source>ゲームの記録を読めません。</source>
        <translation>The game&apos;s record cannot be read.</translation>
    </message>
    <message>
        <source>保存するゲームがありません。</source>
        <translation>There is no game to save.</translation>
    </message>
    <message>
        <source>ゲームを保存できませんでした。</source>
        <translation>The game could not be saved.</translation>
    </message>
    <message>
        <source>このゲームは終わっていません。続きから再開しますか？</source>
        <translation>This game is not finished. Resume it where it stopped?</translation>
    </message>
    <message>
        <source>再生するゲームがありません。</source>
        <translation>There is no game to replay.</translation>
    </message>
    <message>
        <source>中断したゲームはありません。</source>
        <translation>There is no interrupted game.</translation>
    </message>
    <message>
        <source>このゲームは別のデータファイルで遊ばれたため、再開できません。</source>
        <translation>This game was played with another data file and cannot be resumed.</translation>
    </message>
    <message>
        <source>いまのゲームをやめて、中断したゲームを再開しますか？</source>
        <translation>Leave the current game and resume the interrupted one?</translation>
    </message>
    <message>
        <source>成績を保存できませんでした。
%1
%2</source>
        <translation>The statistics could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>このゲーム</source>
        <translation>This game</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>%1: ファイルがありません</source>
        <translation>%1: no such file</translation>
    </message>
    <message>
        <source>%1: ファイルが大きすぎます</source>
        <translation>%1: the file is too large</translation>
    </message>
    <message>
        <source>%1: フォルダを作れません</source>
        <translation>%1: the folder cannot be created</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>敵軍</source>
        <translation>Enemy</translation>
    </message>
    <message>
        <source>自軍</source>
        <translation>Ours</translation>
    </message>
    <message>
        <source>ゲームの再生</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>最初</source>
        <translation>First</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>最後</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>1手 %1 秒</source>
        <translation>%1 s a move</translation>
    </message>
    <message>
        <source>敵のこまを表示</source>
        <translation>Show the enemy&apos;s pieces</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>(終わっていないゲーム)</source>
        <translation>(unfinished game)</translation>
    </message>
    <message>
        <source>  待った %1 回</source>
        <translation>  %1 take-backs</translation>
    </message>
    <message>
        <source>記録を再生できません: %1</source>
        <translation>The record cannot be replayed: %1</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再生するゲーム</source>
        <translation>Game to replay</translation>
    </message>
    <message>
        <source>記録を読めません: %1</source>
        <translation>The record cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>ResultTableWindow</name>
    <message>
        <source>勝敗表</source>
        <translation>Result table</translation>
    </message>
</context>
<context>
    <name>SetupMenu</name>
    <message>
        <source>配置を選ぶ</source>
        <translation>Choose a Setup</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>この配置にする</source>
        <translation>Use This Setup</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>配置を保存(&amp;S)…</source>
        <translation>&amp;Save Setup…</translation>
    </message>
    <message>
        <source>配置を選ぶ(&amp;O)…</source>
        <translation>Ch&amp;oose Setup…</translation>
    </message>
    <message>
        <source>よく考えた配置(&amp;T)</source>
        <translation>&amp;Thoughtful Random Placement</translation>
    </message>
    <message>
        <source>配置を保存</source>
        <translation>Save Setup</translation>
    </message>
    <message>
        <source>配置の名前:</source>
        <translation>Name of the setup:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>その名前では保存できません。</source>
        <translation>A setup cannot be saved under that name.</translation>
    </message>
    <message>
        <source>配置を保存するフォルダを作れません: %1</source>
        <translation>The folder for setups cannot be made: %1</translation>
    </message>
    <message>
        <source>配置「%1」はもうあります。置き換えますか？</source>
        <translation>A setup named “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>選べる配置がありません。</source>
        <translation>There are no setups to choose from.</translation>
    </message>
    <message>
        <source>守りの配置</source>
        <translation>Defensive</translation>
    </message>
    <message>
        <source>輸送船団の突破</source>
        <translation>Transport Run</translation>
    </message>
    <message>
        <source>釣り合いの取れた配置</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>%1（同梱）</source>
        <translation>%1 (shipped)</translation>
    </message>
</context>
<context>
    <name>StatisticsStore</name>
    <message>
        <source>成績のファイルが読めなかったため、次の名前で残しました。
%1
成績は新しいファイルに記録します。</source>
        <translation>The statistics file could not be read; it was kept under this name:
%1
The statistics go into a new file.</translation>
    </message>
    <message>
        <source>成績のファイルが読めず、名前を変えることもできませんでした。
%1
このファイルはそのまま残し、成績はこの実行の間だけ記録します。</source>
        <translation>The statistics file could not be read, nor renamed:
%1
It is left as it is; the statistics are kept only while the program runs.</translation>
    </message>
    <message>
        <source>読めなかった成績のファイルの上には書き込みません。</source>
        <translation>The unreadable statistics file is not written over.</translation>
    </message>
    <message>
        <source>フォルダーを作れません。</source>
        <translation>The folder cannot be created.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>引き分け（両軍とも自陣に動けるこまなし）</source>
        <translation>Draw (neither side can move in its own waters)</translation>
    </message>
    <message>
        <source>負け（動かせるこまがなくなった）</source>
        <translation>Lost (no piece left that moves)</translation>
    </message>
    <message>
        <source>勝ち（敵の動かせるこまがなくなった）</source>
        <translation>Won (the enemy has no piece left that moves)</translation>
    </message>
    <message>
        <source>勝ち（敵軍本土へ輸送船が進入）</source>
        <translation>Won (a transport landed in the enemy homeland)</translation>
    </message>
    <message>
        <source>負け（自軍本土に上陸された）</source>
        <translation>Lost (the enemy landed in our homeland)</translation>
    </message>
    <message>
        <source>負け（投了）</source>
        <translation>Lost (resigned)</translation>
    </message>
    <message>
        <source>負け（指せる手がなくなった）</source>
        <translation>Lost (no legal move left)</translation>
    </message>
    <message>
        <source>勝ち（敵に指せる手がなくなった）</source>
        <translation>Won (the enemy has no legal move left)</translation>
    </message>
    <message>
        <source>引き分け（膠着で合意）</source>
        <translation>Draw (agreed after a stall)</translation>
    </message>
    <message>
        <source>%1局&#x3000;%2勝 %3敗 %4分</source>
        <translation>%1 games: %2 won, %3 lost, %4 drawn</translation>
    </message>
    <message>
        <source>―</source>
        <translation>–</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>データファイル:</source>
        <translation>Data file:</translation>
    </message>
    <message>
        <source>対局数</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>勝ち</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>負け</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>勝率</source>
        <translation>Share won</translation>
    </message>
    <message>
        <source>先攻</source>
        <translation>Moving first</translation>
    </message>
    <message>
        <source>後攻</source>
        <translation>Moving second</translation>
    </message>
    <message>
        <source>平均手数（両軍）</source>
        <translation>Mean length (moves of both sides)</translation>
    </message>
    <message>
        <source>最長連勝</source>
        <translation>Longest winning streak</translation>
    </message>
    <message>
        <source>待ったを使った対局</source>
        <translation>Games with take-backs</translation>
    </message>
    <message>
        <source>決着の内訳</source>
        <translation>How the games ended</translation>
    </message>
    <message>
        <source>結果の推移（右ほど新しい。緑 勝ち、灰 引き分け、赤 負け、線 勝率）</source>
        <translation>Results over time (newest on the right; green won, grey drawn, red lost; the line is the share won)</translation>
    </message>
    <message>
        <source>結果の推移</source>
        <translation>Results over time</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>%1局</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1手</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>%1連勝</source>
        <translation>%1 in a row</translation>
    </message>
    <message>
        <source>中断（こま配置モードへ戻った）</source>
        <translation>Abandoned (back to placement)</translation>
    </message>
    <message>
        <source>強さ:</source>
        <translation>Level:</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>配置が終わりました（ｹﾞｰﾑメニューで開始）</source>
        <translation>Placed: start from the Game menu</translation>
    </message>
    <message>
        <source>こまを配置してください（残り %1）</source>
        <translation>Place your pieces (%1 left)</translation>
    </message>
    <message>
        <source>あなたの番です</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>コンピュータの番です</source>
        <translation>The computer&apos;s turn</translation>
    </message>
    <message>
        <source>手数 あなた %1・コンピュータ %2</source>
        <translation>Moves: you %1, computer %2</translation>
    </message>
    <message>
        <source>残り 自軍 %1・敵軍 %2</source>
        <translation>Left: yours %1, enemy %2</translation>
    </message>
    <message>
        <source>自軍の残りのこま</source>
        <translation>Your pieces left</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>ステータスバー</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;%3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>ゲーム終了：引き分けです（自陣に動くこまなし）</source>
        <translation>Game over: draw (nothing moves at home)</translation>
    </message>
    <message>
        <source>ゲーム終了：あなたの負けです（動くこまなし）</source>
        <translation>Game over: you lose (nothing moves)</translation>
    </message>
    <message>
        <source>ゲーム終了：あなたの勝ちです（敵に動くこまなし）</source>
        <translation>Game over: you win (no enemy moves)</translation>
    </message>
    <message>
        <source>ゲーム終了：あなたの勝ちです（輸送船が上陸）</source>
        <translation>Game over: you win (transport landed)</translation>
    </message>
    <message>
        <source>ゲーム終了：あなたの負けです（敵の輸送船が上陸）</source>
        <translation>Game over: you lose (enemy landed)</translation>
    </message>
    <message>
        <source>ゲーム終了：あなたの負けです（投了）</source>
        <translation>Game over: you lose (resigned)</translation>
    </message>
    <message>
        <source>ゲーム終了：あなたの負けです（自軍が動けない）</source>
        <translation>Game over: you lose (walled in)</translation>
    </message>
    <message>
        <source>ゲーム終了：あなたの勝ちです（敵軍が動けない）</source>
        <translation>Game over: you win (enemy walled in)</translation>
    </message>
    <message>
        <source>ゲーム終了：引き分けです（長い膠着）</source>
        <translation>Game over: draw (long stall)</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>Game over</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>自動</source>
        <translation>Automatic (system language)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語 (Japanese)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>直前のゲームの最終局面</source>
        <translation>Final position of the last game</translation>
    </message>
    <message>
        <source>ステータスバー</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>終局時に敵のこまを表示</source>
        <translation>Reveal the enemy&apos;s pieces at the end</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>言語の変更はプログラム再起動後に有効になります</source>
        <translation>The language changes when the program starts again.</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>敵のこまの推測</source>
        <translation>Deduce the enemy&apos;s pieces</translation>
    </message>
    <message>
        <source>戦闘の見込み</source>
        <translation>Battle odds</translation>
    </message>
    <message>
        <source>座標を表示</source>
        <translation>Show coordinates</translation>
    </message>
    <message>
        <source>操作の誤りを状態バーで知らせる</source>
        <translation>Tell misclicks in the status bar</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>動きを見せる</source>
        <translation>Show moves</translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>300 %</source>
        <translation>300%</translation>
    </message>
    <message>
        <source>画面に合わせる</source>
        <translation>Fit the screen</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>戦闘ログ</source>
        <translation>Battle log</translation>
    </message>
</context>
</TS>
