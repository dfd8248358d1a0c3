<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>Il file contiene %1 partite. Quale?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Mostra ultima mossa</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Anima le mosse</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contrasto elevato</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Svago 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Svago 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Dilettante</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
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
        <translation>vince orvan</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>hai vinto</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>patta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>mossa valida</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianca</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nera</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>ultima mossa</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>Non è una posizione: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>Non è una partita GGF: deve iniziare con «(;»</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>Non è una partita di Othello: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Si possono leggere solo partite 8 × 8: la scacchiera è %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Si possono leggere solo partite 8 × 8: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>La mossa %1 non è una casella: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>La scacchiera GGF contiene un carattere errato: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>La scacchiera GGF deve iniziare con la sua dimensione 8</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>La scacchiera GGF deve avere 64 caselle e il colore che muove</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>La scacchiera GGF è errata: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>La partita GGF è incompleta: finisce troppo presto</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>Il testo è troppo lungo per una partita</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>La partita è vuota</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partita %1: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>Non esiste la partita %1: il testo contiene %2 partita</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>Non esiste la partita %1: il testo contiene %2 partite</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>La posizione iniziale è errata: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>La mossa %1 (%2) non è valida per il %3</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>la scacchiera può contenere solo X, O, - o .</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>la scacchiera deve avere 64 caselle</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Valori delle mosse</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Passa automaticamente</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>Tocca a te (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Tocca a Orvan</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan ha passato: tocca di nuovo a te</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Nessuna mossa per te: premi PASSO</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Vince Orvan %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Hai vinto %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Patta %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Disposizione: un clic mette una pedina bianca</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Disposizione: un clic mette una pedina nera</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Disposizione: un clic svuota la casella</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (riga %2, colonna %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>Non è una trascrizione: %1 inatteso</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>Non è una trascrizione: non contiene mosse</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>Non è una partita GGF: %1 inatteso</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>Sulla scacchiera GGF muove %1, ma la prima mossa è del %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Un inizio casuale (TY[%1]) non si può rigiocare senza la sua scacchiera BO</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>Non è una partita PGN: %1 inatteso</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>Non è una partita PGN: finisce troppo presto</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>Non è una partita: un file binario che non è un database WTHOR</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>Il database WTHOR è danneggiato: la sua intestazione conta %1 partite, ma i suoi %2 byte ne contengono %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>Non è un database WTHOR: è il suo elenco di giocatori o tornei (.JOU o .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>Il database WTHOR non contiene partite</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>a capo</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>tu:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>bianco:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>nero:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Vince il nero %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Vince il bianco %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan ora gioca: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>vince nero</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>vince bianco</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Gioca da qui</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Analizza partita</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Il tuo risultato con gioco perfetto prima di ogni mossa, in pedine</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mossa</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Giocata</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Pedine perse</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Non è stata ancora giocata nessuna mossa.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>esatto</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>stimato</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Analisi della partita…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Analisi annullata.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Esatto da %1 caselle vuote in poi, stimato prima.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>versione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>Impossibile avviare un programma di posta. Scrivi a:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>Apri partita…</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Salva partita…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copia partita</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Incolla partita</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Metti pedine bianche</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Metti pedine nere</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Svuota caselle</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Muove il bianco</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Muove il nero</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSO</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Sta pensando</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posizione iniziale</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Posizione finale</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Pedine di Orvan: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Le tue pedine: </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Risultato: </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Mostra mosse</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverti pedine</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Disponi scacchiera</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Torna alla prima mossa</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Indietro di una mossa</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Avanti di una mossa</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Avanti fino all&apos;ultima mossa</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Mostra un suggerimento</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Passo: non hai mosse</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passa</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Sta pensando…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Partite (*.ggf *.pgn *.txt *.wtb);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>Partite GGF (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Partite PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>Trascrizioni (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Copia come trascrizione</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Copia come PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Analizza partita…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
</context>
</TS>
