<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Otwórz partię</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>Plik zawiera partie w liczbie %1. Którą?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turniej</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>Pokaż ostatni ruch</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animuj ruchy</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Wysoki kontrast</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Zabawa 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Zabawa 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amator</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Mistrz</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Arcymistrz</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>wygrywa orvan</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>wygrywasz</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>dozwolony ruch</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>ostatni ruch</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>To nie jest pozycja: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>To nie jest partia GGF: musi zaczynać się od „(;”</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>To nie jest partia Othello: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Można czytać tylko partie 8 × 8: plansza ma %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Można czytać tylko partie 8 × 8: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>Ruch %1 nie jest polem: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>Plansza GGF zawiera błędny znak: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>Plansza GGF musi zaczynać się od rozmiaru 8</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>Plansza GGF musi mieć 64 pola i stronę na ruchu</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>Plansza GGF jest błędna: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>Partia GGF jest niepełna: kończy się za wcześnie</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>Tekst jest za długi jak na partię</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>Partia jest pusta</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partia %1: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>Nie ma partii %1: liczba partii w tekście: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>Nie ma partii %1: liczba partii w tekście: %2</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>Pozycja początkowa jest błędna: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>Ruch %1 (%2) jest niedozwolony dla strony: %3</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>plansza może zawierać tylko X, O, - lub .</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>plansza musi mieć 64 pola</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>bajt %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Wartości ruchów</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Pasuj automatycznie</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>Twój ruch (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Ruch Orvana</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan spasował: znowu twój ruch</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Nie masz ruchu: naciśnij PAS</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Wygrywa Orvan %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Wygrywasz %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Remis %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Ustawianie: kliknięcie stawia biały pionek</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Ustawianie: kliknięcie stawia czarny pionek</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Ustawianie: kliknięcie czyści pole</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (wiersz %2, kolumna %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>To nie jest zapis ruchów: nieoczekiwany %1</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>To nie jest zapis ruchów: nie zawiera ruchów</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>To nie jest partia GGF: nieoczekiwany %1</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>Na planszy GGF ruch ma %1, ale pierwszy ruch wykonuje %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Losowego początku (TY[%1]) nie da się odtworzyć bez jego planszy BO</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>To nie jest partia PGN: nieoczekiwany %1</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>To nie jest partia PGN: kończy się za wcześnie</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>To nie jest partia: plik binarny, który nie jest bazą WTHOR</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>Baza WTHOR jest uszkodzona: nagłówek podaje %1 partii, ale jej %2 bajtów mieści %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>To nie jest baza WTHOR: to jej lista graczy lub turniejów (.JOU lub .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>Baza WTHOR nie zawiera partii</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>koniec wiersza</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dwóch graczy</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>ty:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>białe:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>czarne:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Wygrywają czarne %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Wygrywają białe %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan gra teraz: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>czarne wygrały</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>białe wygrały</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Graj od tego miejsca</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Analiza partii</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Twój wynik przy najlepszej grze przed każdym ruchem, w pionkach</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Zagrany</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Stracone pionki</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Nie wykonano jeszcze żadnego ruchu.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (ty)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>dokładnie</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>szacunkowo</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Analizowanie partii…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Analiza anulowana.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Dokładnie od %1 pustych pól, wcześniej szacunkowo.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>wersja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>Nie udało się uruchomić programu pocztowego. Napisz na adres:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>Otwórz partię…</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Zapisz partię…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Kopiuj partię</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Wklej partię</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Zapisz partię</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Otwórz partię</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Stawiaj białe pionki</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Stawiaj czarne pionki</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Czyść pola</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Ruch białych</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Ruch czarnych</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Myśli</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Pozycja początkowa</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Pozycja końcowa</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Pionki Orvana: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Twoje pionki: </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Wynik: </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partia</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa partia</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Pokaż ruchy</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Odwróć pionki</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Ustaw planszę</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Wróć do pierwszego ruchu</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Jeden ruch wstecz</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Jeden ruch dalej</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Dalej do ostatniego ruchu</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Pokaż podpowiedź</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Pas: nie masz ruchu</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Myśli…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Partie (*.ggf *.pgn *.txt *.wtb);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>Partie GGF (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Partie PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>Zapisy ruchów (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Kopiuj jako zapis ruchów</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Kopiuj jako PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Analiza partii…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
</context>
</TS>
