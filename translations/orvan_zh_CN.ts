<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>打开棋谱</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>文件中有 %1 局棋。打开哪一局？</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>对局</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白方</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>比赛</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>显示最后一手</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>动画走子</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>娱乐 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>娱乐 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>业余</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>大师</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>特级大师</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>orvan 获胜</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>你赢了</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>和棋</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>可落子</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白子</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑子</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>最后一手</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>不是局面：%1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>不是 GGF 棋谱：必须以“(;”开头</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>不是黑白棋棋谱：GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>只能读取 8 × 8 的对局：棋盘为 %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>只能读取 8 × 8 的对局：TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>第 %1 手不是格子：%2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>GGF 棋盘含有错误字符：%1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>GGF 棋盘必须以尺寸 8 开头</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>GGF 棋盘必须有 64 格和轮走方</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>GGF 棋盘有误：%1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>GGF 棋谱不完整：提前结束</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>文本太长，不是棋谱</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>棋谱为空</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>第 %1 局：%2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>没有第 %1 局：文本中只有 %2 局</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>没有第 %1 局：文本中只有 %2 局</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>起始局面有误：%1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>第 %1 手 (%2) 对%3不合法</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>棋盘只能包含 X、O、- 或 .</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>棋盘必须有 64 格</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>字节 %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑方</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白方</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>着法评分</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>自动弃权</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>轮到你 (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>轮到 Orvan</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan 弃权：又轮到你</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>你无棋可走：请按弃权</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Orvan 获胜 %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>你赢了 %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>和棋 %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>摆棋：单击放一枚白子</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>摆棋：单击放一枚黑子</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>摆棋：单击清空格子</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1（第 %2 行，第 %3 列）</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>不是着法记录：意外的 %1</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>不是着法记录：其中没有着法</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>不是 GGF 棋谱：意外的 %1</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>GGF 棋盘上轮到%1走，但第一步是%2走的</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>随机开局（TY[%1]）没有棋盘 BO 就无法重现</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>不是 PGN 棋谱：意外的 %1</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>不是 PGN 棋谱：提前结束</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>不是棋谱：一个不是 WTHOR 数据库的二进制文件</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>WTHOR 数据库已损坏：文件头记有 %1 局，但其 %2 个字节只容纳 %3 局</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>不是 WTHOR 数据库：这是它的棋手或比赛列表（.JOU 或 .TRN）</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>WTHOR 数据库中没有对局</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>换行</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>双人对弈</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>你:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>白方:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>黑方:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>黑方获胜 %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>白方获胜 %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan 现在执: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>黑方获胜</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>白方获胜</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>从这里开始下</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>复盘</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>每步之前双方最佳应对下你的结果（子数差）</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>执子</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>实战</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>损失子数</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>还没有下过棋。</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1（你）</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>精确</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估计</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>正在复盘…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>复盘已取消。</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>剩余 %1 个空格起为精确值，之前为估计值。</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>无法启动邮件程序。请写信至：
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>打开棋谱…</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>保存棋谱…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>复制棋谱</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>粘贴棋谱</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>保存棋谱</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>打开棋谱</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>放白子</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>放黑子</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>清空格子</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>白方走</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>黑方走</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>思考中</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>起始局面</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>终局</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Orvan 的棋子：</translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>你的棋子：</translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>结果：</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>对局</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新对局</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>显示可走位置</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>反转棋子</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>摆棋</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>回到第一手</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>前进到最后一手</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>显示提示</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>弃权：你无棋可走</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>悔棋</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>棋谱 (*.ggf *.pgn *.txt *.wtb);;所有文件 (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>GGF 棋谱 (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>PGN 棋谱 (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>着法记录 (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>复制为着法记录</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>复制为 PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>复盘…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
</context>
</TS>
