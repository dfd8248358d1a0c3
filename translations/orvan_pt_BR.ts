<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>O arquivo contém %1 partidas. Qual delas?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Lances</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Torneio</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>Mostrar último lance</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animar lances</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Diversão 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Diversão 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amador</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grande mestre</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>orvan vence</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>você vence</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>lance válido</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branca</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preta</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>último lance</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>Não é uma posição: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>Não é uma partida GGF: ela deve começar com “(;”</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>Não é uma partida de Othello: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Só é possível ler partidas 8 × 8: o tabuleiro é %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Só é possível ler partidas 8 × 8: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>O lance %1 não é uma casa: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>O tabuleiro GGF contém um caractere errado: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>O tabuleiro GGF deve começar com seu tamanho 8</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>O tabuleiro GGF deve ter 64 casas e o lado que joga</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>O tabuleiro GGF está errado: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>A partida GGF está incompleta: termina cedo demais</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>O texto é longo demais para uma partida</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>A partida está vazia</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partida %1: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>Não existe a partida %1: o texto contém %2 partida</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>Não existe a partida %1: o texto contém %2 partidas</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>A posição inicial está errada: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>O lance %1 (%2) não é válido para as %3</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>o tabuleiro só pode conter X, O, - ou .</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>o tabuleiro deve ter 64 casas</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passar</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Pretas</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Brancas</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Valores dos lances</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Passar automaticamente</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>Sua vez (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Vez do Orvan</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan passou: sua vez de novo</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Você não tem jogada: pressione PASSAR</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Orvan vence %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Você vence %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Empate %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Montagem: um clique põe uma peça branca</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Montagem: um clique põe uma peça preta</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Montagem: um clique limpa a casa</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (linha %2, coluna %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>Não é uma transcrição: %1 inesperado</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>Não é uma transcrição: ela não contém lances</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>Não é uma partida GGF: %1 inesperado</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>No tabuleiro GGF a vez é das %1, mas o primeiro lance é das %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Um início aleatório (TY[%1]) não pode ser reproduzido sem seu tabuleiro BO</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>Não é uma partida PGN: %1 inesperado</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>Não é uma partida PGN: termina cedo demais</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>Não é uma partida: um arquivo binário que não é um banco de dados WTHOR</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>O banco de dados WTHOR está danificado: o cabeçalho conta %1 partidas, mas seus %2 bytes contêm %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>Não é um banco de dados WTHOR: é sua lista de jogadores ou torneios (.JOU ou .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>O banco de dados WTHOR não contém partidas</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>quebra de linha</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>você:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>brancas:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>pretas:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Pretas vencem %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Brancas vencem %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan joga agora: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>pretas vencem</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>brancas vencem</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Jogar a partir daqui</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Analisar partida</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Seu resultado com jogo perfeito antes de cada lance, em peças</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Lance</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jogado</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Peças perdidas</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Nenhum lance foi jogado ainda.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (você)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exato</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimado</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Analisando a partida…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Análise cancelada.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Exato a partir de %1 casas vazias, estimado antes.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>versão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>Nenhum programa de e-mail pôde ser iniciado. Escreva para:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>Abrir partida…</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Salvar partida…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copiar partida</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Colar partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salvar partida</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Pôr peças brancas</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Pôr peças pretas</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Limpar casas</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Vez das brancas</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Vez das pretas</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSAR</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pensando</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posição inicial</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Posição final</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Peças de Orvan: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Suas peças: </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Resultado: </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Trocar de cor</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mostrar lances</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverter peças</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Montar tabuleiro</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Voltar ao primeiro lance</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Voltar um lance</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Avançar um lance</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Avançar até o último lance</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Mostrar uma dica</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Passar: você não tem lance</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Desfazer lance</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passar</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Partidas (*.ggf *.pgn *.txt *.wtb);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>Partidas GGF (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Partidas PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>Transcrições (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Copiar como transcrição</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Copiar como PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Analisar partida…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demonstração</translation>
    </message>
</context>
</TS>
