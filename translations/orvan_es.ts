<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>El archivo contiene %1 partidas. ¿Cuál?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Torneo</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>Mostrar última jugada</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animar jugadas</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Diversión 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Diversión 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Aficionado</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>gana orvan</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>ganas tú</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>jugada válida</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanca</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negra</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>última jugada</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>No es una posición: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>No es una partida GGF: debe empezar por «(;»</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>No es una partida de Othello: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Solo se pueden leer partidas de 8 × 8: el tablero es de %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Solo se pueden leer partidas de 8 × 8: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>La jugada %1 no es una casilla: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>El tablero GGF contiene un carácter erróneo: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>El tablero GGF debe empezar por su tamaño 8</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>El tablero GGF debe tener 64 casillas y el bando que juega</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>El tablero GGF es erróneo: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>La partida GGF está incompleta: termina antes de tiempo</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>El texto es demasiado largo para una partida</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>La partida está vacía</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partida %1: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>No existe la partida %1: el texto contiene %2 partida</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>No existe la partida %1: el texto contiene %2 partidas</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>La posición inicial es errónea: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>La jugada %1 (%2) no es válida para las %3</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>el tablero solo puede contener X, O, - o .</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>el tablero debe tener 64 casillas</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pasar</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Valores de las jugadas</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Pasar automáticamente</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>Tu turno (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Turno de Orvan</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan ha pasado: vuelve a ser tu turno</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>No tienes jugada: pulsa PASAR</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Gana Orvan %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Ganas tú %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Empate %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Preparación: un clic pone una ficha blanca</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Preparación: un clic pone una ficha negra</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Preparación: un clic vacía la casilla</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (línea %2, columna %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>No es una transcripción: %1 inesperado</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>No es una transcripción: no contiene jugadas</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>No es una partida GGF: %1 inesperado</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>En el tablero GGF mueve %1, pero la primera jugada es de %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Un comienzo aleatorio (TY[%1]) no se puede reproducir sin su tablero BO</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>No es una partida PGN: %1 inesperado</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>No es una partida PGN: termina antes de tiempo</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>No es una partida: un archivo binario que no es una base de datos WTHOR</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>La base de datos WTHOR está dañada: su cabecera cuenta %1 partidas, pero sus %2 bytes contienen %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>No es una base de datos WTHOR: es su lista de jugadores o torneos (.JOU o .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>La base de datos WTHOR no contiene partidas</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>salto de línea</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>tú:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>blancas:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>negras:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Ganan las negras %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Ganan las blancas %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan juega ahora: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>ganan negras</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>ganan blancas</translation>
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
        <translation>Jugar desde aquí</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Revisar partida</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Tu resultado con juego perfecto antes de cada jugada, en fichas</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Fichas perdidas</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Aún no se ha hecho ninguna jugada.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimado</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Revisando la partida…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Revisión cancelada.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Exacto desde %1 casillas vacías; antes, estimado.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>No se pudo abrir ningún programa de correo. Escriba a:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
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
        <translation>Guardar partida…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copiar partida</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Pegar partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Poner fichas blancas</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Poner fichas negras</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Vaciar casillas</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Juegan blancas</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Juegan negras</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASAR</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Pensando</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Posición final</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Fichas de Orvan: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Tus fichas: </translation>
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
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Cambiar de color</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mostrar jugadas</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Invertir fichas</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Preparar tablero</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Volver a la primera jugada</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Retroceder una jugada</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Avanzar una jugada</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Avanzar a la última jugada</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Mostrar una pista</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Pasar: no tienes jugada</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Anular jugada</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Partidas (*.ggf *.pgn *.txt *.wtb);;Todos los archivos (*)</translation>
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
        <translation>Transcripciones (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Copiar como transcripción</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Copiar como PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Revisar partida…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demostración</translation>
    </message>
</context>
</TS>
