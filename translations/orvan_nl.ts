<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Partij openen</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>Het bestand bevat %1 partijen. Welke?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partij</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Toernooi</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>Laatste zet tonen</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Zetten animeren</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoog contrast</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Plezier 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Plezier 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meester</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grootmeester</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>orvan wint</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>jij wint</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>mogelijke zet</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>laatste zet</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>Geen stelling: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>Geen GGF-partij: die moet beginnen met ‘(;’</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>Geen Othello-partij: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Alleen partijen op 8 × 8 velden zijn leesbaar: het bord is %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Alleen partijen op 8 × 8 velden zijn leesbaar: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>Zet %1 is geen veld: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>Het GGF-bord bevat een verkeerd teken: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>Het GGF-bord moet beginnen met zijn grootte 8</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>Het GGF-bord moet 64 velden en de kleur aan zet hebben</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>Het GGF-bord is fout: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>De GGF-partij is onvolledig: die eindigt te vroeg</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>De tekst is te lang voor een partij</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>De partij is leeg</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partij %1: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>Er is geen partij %1: de tekst bevat %2 partij</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>Er is geen partij %1: de tekst bevat %2 partijen</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>De beginstelling is fout: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>Zet %1 (%2) is niet toegestaan voor %3</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>het bord mag alleen X, O, - of . bevatten</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>het bord moet 64 velden hebben</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Zetwaarden</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Automatisch passen</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>Jouw zet (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Orvan is aan zet</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan heeft gepast: jij bent weer aan zet</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Geen zet voor jou: druk op PASSEN</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Orvan wint %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Jij wint %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Remise %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Opzetten: een klik zet een witte steen</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Opzetten: een klik zet een zwarte steen</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Opzetten: een klik maakt het veld leeg</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (regel %2, kolom %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>Geen notatie: onverwacht %1</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>Geen notatie: er staan geen zetten in</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>Geen GGF-partij: onverwacht %1</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>Op het GGF-bord is %1 aan zet, maar de eerste zet is van %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Een willekeurige beginstelling (TY[%1]) is zonder haar bord BO niet na te spelen</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>Geen PGN-partij: onverwacht %1</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>Geen PGN-partij: die eindigt te vroeg</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>Geen partij: een binair bestand dat geen WTHOR-database is</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>De WTHOR-database is beschadigd: de kop telt %1 partijen, maar de %2 bytes bevatten er %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>Geen WTHOR-database: dit is de lijst van spelers of toernooien (.JOU of .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>De WTHOR-database bevat geen partijen</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>regeleinde</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>jij:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>wit:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>zwart:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Zwart wint %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Wit wint %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan speelt nu: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>zwart wint</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>wit wint</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Vanaf hier spelen</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Partij analyseren</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Jouw resultaat bij perfect spel vóór elke zet, in stenen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zet</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespeeld</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Verloren stenen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Er is nog geen zet gedaan.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (jij)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>geschat</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>De partij wordt geanalyseerd…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Analyse geannuleerd.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Exact vanaf %1 lege velden, daarvoor geschat.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>versie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>Er kon geen e-mailprogramma worden gestart. Schrijf naar:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adres kopiëren</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>Partij openen…</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Partij opslaan…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Partij kopiëren</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Partij plakken</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Partij opslaan</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Partij openen</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Witte stenen zetten</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Zwarte stenen zetten</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Velden leegmaken</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Wit aan zet</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Zwart aan zet</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSEN</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Denkt na</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Beginstelling</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Terugnemen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Eindstelling</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Stenen van Orvan: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Jouw stenen: </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Uitslag: </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partij</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuwe partij</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Kleur wisselen</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Zetten tonen</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Stenen omkeren</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Bord opzetten</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Terug naar de eerste zet</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Eén zet terugnemen</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Eén zet vooruit</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Vooruit naar de laatste zet</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Een hint tonen</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Passen: je hebt geen zet</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Zet ongedaan maken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt na…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Partijen (*.ggf *.pgn *.txt *.wtb);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>GGF-partijen (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>PGN-partijen (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>Notaties (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Kopiëren als notatie</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Kopiëren als PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Partij analyseren…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
</context>
</TS>
