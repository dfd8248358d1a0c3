<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>Die Datei enthält %1 Partien. Welche davon?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnier</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>Letzten Zug zeigen</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Züge animieren</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Spaß 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Spaß 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>orvan gewinnt</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>Sie gewinnen</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>möglicher Zug</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>letzter Zug</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>Keine Stellung: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>Keine GGF-Partie: sie muss mit „(;“ beginnen</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>Keine Othello-Partie: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Nur Partien auf 8 × 8 Feldern sind lesbar: das Brett hat %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Nur Partien auf 8 × 8 Feldern sind lesbar: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>Zug %1 ist kein Feld: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>Das GGF-Brett enthält ein falsches Zeichen: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>Das GGF-Brett muss mit seiner Größe 8 beginnen</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>Das GGF-Brett braucht 64 Felder und die Seite am Zug</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>Das GGF-Brett ist falsch: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>Die GGF-Partie ist unvollständig: sie endet zu früh</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>Der Text ist zu lang für eine Partie</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>Die Partie ist leer</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partie %1: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>Es gibt keine Partie %1: der Text enthält %2 Partie</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>Es gibt keine Partie %1: der Text enthält %2 Partien</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>Die Anfangsstellung ist falsch: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>Zug %1 (%2) ist für %3 nicht erlaubt</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>das Brett darf nur X, O, - oder . enthalten</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>das Brett muss 64 Felder haben</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Zugwerte</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Automatisch passen</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>Ihr Zug (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Orvans Zug</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan hat gepasst: Sie sind wieder am Zug</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Kein Zug für Sie: PASSEN drücken</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Orvan gewinnt %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Sie gewinnen %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Unentschieden %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Aufbau: ein Klick setzt einen weißen Stein</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Aufbau: ein Klick setzt einen schwarzen Stein</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Aufbau: ein Klick leert das Feld</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>Kein Zugprotokoll: unerwartetes %1</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>Kein Zugprotokoll: es enthält keine Züge</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>Keine GGF-Partie: unerwartetes %1</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>Auf dem GGF-Brett ist %1 am Zug, aber der erste Zug ist von %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Ein zufälliger Anfang (TY[%1]) lässt sich ohne sein Brett BO nicht nachspielen</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>Keine PGN-Partie: unerwartetes %1</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>Keine PGN-Partie: sie endet zu früh</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>Keine Partie: eine Binärdatei, die keine WTHOR-Datenbank ist</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>Die WTHOR-Datenbank ist beschädigt: ihr Kopf zählt %1 Partien, aber ihre %2 Bytes enthalten %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>Keine WTHOR-Datenbank: dies ist ihre Liste der Spieler oder Turniere (.JOU oder .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>Die WTHOR-Datenbank enthält keine Partien</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>Sie:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>weiß:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>schwarz:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Schwarz gewinnt %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Weiß gewinnt %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan spielt jetzt: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>schwarz gewinnt</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>weiß gewinnt</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Von hier spielen</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Partie auswerten</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Ihr Ergebnis bei bestem Spiel vor jedem Zug, in Steinen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Verlorene Steine</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Es wurde noch kein Zug gespielt.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (Sie)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Die Partie wird ausgewertet …</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Auswertung abgebrochen.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Exakt ab %1 leeren Feldern, davor geschätzt.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>Es konnte kein E-Mail-Programm gestartet werden. Schreiben Sie an:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>Partie öffnen …</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Partie speichern …</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Partie kopieren</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Partie einfügen</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Weiße Steine setzen</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Schwarze Steine setzen</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Felder leeren</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Weiß am Zug</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Schwarz am Zug</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSEN</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Denkt nach</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Anfangsstellung</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Endstellung</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Steine von Orvan: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Ihre Steine: </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Ergebnis: </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Züge zeigen</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Steine umkehren</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Brett aufbauen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Zurück zum ersten Zug</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Einen Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Einen Zug vorwärts</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Vorwärts zum letzten Zug</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Einen Tipp zeigen</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Passen: Sie haben keinen Zug</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Zug rückgängig</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Partien (*.ggf *.pgn *.txt *.wtb);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>GGF-Partien (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>PGN-Partien (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>Zugprotokolle (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Als Zugprotokoll kopieren</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Als PGN kopieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Partie auswerten …</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
</context>
</TS>
