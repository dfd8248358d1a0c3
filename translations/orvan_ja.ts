<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>棋譜を開く</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>ファイルには %1 局あります。どれを開きますか?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>対局</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>大会</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>最後の手を表示</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>アニメーション表示</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>ハイコントラスト</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>お楽しみ 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>お楽しみ 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>アマチュア</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>グランドマスター</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>orvan の勝ち</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>あなたの勝ち</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>打てるマス</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>最後の手</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>局面ではありません: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>GGF の棋譜ではありません: 「(;」で始まる必要があります</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>オセロの棋譜ではありません: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>8 × 8 の対局しか読めません: 盤は %1 × %2 です</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>8 × 8 の対局しか読めません: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>%1 手目はマスではありません: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>GGF の盤に誤った文字があります: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>GGF の盤は大きさ 8 で始まる必要があります</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>GGF の盤には 64 マスと手番が必要です</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>GGF の盤が誤っています: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>GGF の棋譜が不完全です: 途中で終わっています</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>棋譜としては長すぎるテキストです</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>棋譜が空です</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>第 %1 局: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>第 %1 局はありません: テキストには %2 局しかありません</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>第 %1 局はありません: テキストには %2 局しかありません</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>開始局面が誤っています: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>%1 手目 (%2) は%3には打てない手です</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>盤には X, O, - または . しか使えません</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>盤は 64 マスでなければなりません</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>バイト %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>手の評価値</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>自動でパス</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>あなたの番 (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Orvan の番</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan はパスしました: もう一度あなたの番です</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>打てる手がありません: パスを押してください</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Orvan の勝ち %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>あなたの勝ち %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>引き分け %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>盤面編集: クリックで白石を置きます</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>盤面編集: クリックで黒石を置きます</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>盤面編集: クリックでマスを空けます</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (%2 行 %3 列)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>棋譜の手順ではありません: 予期しない %1</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>棋譜の手順ではありません: 手がありません</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>GGF の棋譜ではありません: 予期しない %1</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>GGF の盤面では %1 の手番ですが、最初の手は %2 のものです</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>ランダムな開始局面 (TY[%1]) は盤面 BO がないと再現できません</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>PGN の棋譜ではありません: 予期しない %1</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>PGN の棋譜ではありません: 途中で終わっています</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>棋譜ではありません: WTHOR データベースではないバイナリファイルです</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>WTHOR データベースが壊れています: ヘッダーでは %1 局ですが、%2 バイトには %3 局しか入りません</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>WTHOR データベースではありません: 対局者または大会の一覧 (.JOU または .TRN) です</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>WTHOR データベースに対局がありません</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>二人で対局</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>あなた:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>白:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>黒:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>黒の勝ち %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>白の勝ち %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan の担当: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>黒の勝ち</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>白の勝ち</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>ここから対局</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>対局の検討</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>各手の前の、双方最善のときのあなたの石差</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>着手</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最善手</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>失った石</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>まだ一手も打たれていません。</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1（あなた）</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>正確</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>推定</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>対局を検討中...</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>検討を中止しました。</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>空きマス %1 以下は正確、それより前は推定。</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>メールソフトを起動できませんでした。宛先:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>棋譜を開く...</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>棋譜を保存...</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>棋譜をコピー</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>棋譜を貼り付け</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>棋譜を保存</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>棋譜を開く</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>絵</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>白石を置く</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>黒石を置く</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>マスを空ける</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>白番</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>黒番</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>思考中</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>開始局面</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>一手進む</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>最終局面</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Orvan の石: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>あなたの石: </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>結果: </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>対局</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新規対局</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>手番交代</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>打てる手を表示</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>石の色を反転</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>盤面編集</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>最初の手に戻る</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>一手戻す</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>一手進む</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>最後の手まで進む</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>ヒントを表示</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>パス: 打てる手がありません</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>待った</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>棋譜 (*.ggf *.pgn *.txt *.wtb);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>GGF 棋譜 (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>PGN 棋譜 (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>棋譜の手順 (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>手順としてコピー</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>PGN としてコピー</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>対局の検討...</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>デモ</translation>
    </message>
</context>
</TS>
