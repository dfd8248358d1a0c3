<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Открыть партию</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>Партий в файле: %1. Какую открыть?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Турнир</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>Показывать последний ход</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Анимировать ходы</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Забава 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Забава 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Любитель</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Гроссмейстер</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>orvan выиграл</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>вы выиграли</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>ничья</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>возможный ход</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белая</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрная</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>последний ход</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>Это не позиция: %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>Это не партия GGF: она должна начинаться с «(;»</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>Это не партия в отелло: GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Читаются только партии 8 × 8: доска %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Читаются только партии 8 × 8: TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>Ход %1 — не поле: %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>Доска GGF содержит неверный символ: %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>Доска GGF должна начинаться с размера 8</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>У доски GGF должно быть 64 поля и сторона, чей ход</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>Доска GGF неверна: %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>Партия GGF неполна: она обрывается</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>Текст слишком длинный для партии</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>Партия пуста</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Партия %1: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>Партии %1 нет: партий в тексте: %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>Партии %1 нет: партий в тексте: %2</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>Начальная позиция неверна: %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>Ход %1 (%2) недопустим для стороны: %3</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>на доске могут быть только X, O, - или .</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>на доске должно быть 64 поля</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>байт %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>пас</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Оценки ходов</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Пасовать автоматически</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>Ваш ход (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Ход Orvan</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan спасовал: снова ваш ход</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>У вас нет хода: нажмите ПАС</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Orvan выиграл %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Вы выиграли %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Ничья %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Расстановка: щелчок ставит белую фишку</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Расстановка: щелчок ставит чёрную фишку</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Расстановка: щелчок очищает поле</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (строка %2, столбец %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>Это не запись ходов: неожиданный %1</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>Это не запись ходов: в ней нет ходов</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>Это не партия GGF: неожиданный %1</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>На доске GGF ход за %1, но первый ход делают %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Случайное начало (TY[%1]) нельзя воспроизвести без его доски BO</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>Это не партия PGN: неожиданный %1</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>Это не партия PGN: она обрывается</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>Это не партия: двоичный файл, не являющийся базой WTHOR</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>База WTHOR повреждена: в заголовке %1 партий, но её %2 байт вмещают %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>Это не база WTHOR: это её список игроков или турниров (.JOU или .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>В базе WTHOR нет партий</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>перевод строки</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>табуляция</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Два игрока</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan:</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>вы:</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>белые:</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>чёрные:</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Чёрные выиграли %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Белые выиграли %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan теперь играет: %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>чёрные выиграли</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>белые выиграли</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Играть отсюда</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Разбор партии</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Ваш результат при лучшей игре перед каждым ходом, в фишках</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Сыгран</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Потеряно фишек</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Ещё не сделано ни одного хода.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (вы)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>точно</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>оценка</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Идёт разбор партии…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Разбор отменён.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Точно начиная с %1 пустых полей, раньше — оценка.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>версия</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>Не удалось запустить почтовую программу. Напишите по адресу:
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>Открыть партию…</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Сохранить партию…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Копировать партию</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Вставить партию</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Сохранить партию</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Открыть партию</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Ставить белые фишки</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Ставить чёрные фишки</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Очищать поля</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Ход белых</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Ход чёрных</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ПАС</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Думает</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Начальная позиция</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Конечная позиция</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Фишки Orvan: </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Ваши фишки: </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Результат: </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая партия</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Поменяться цветом</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Показывать ходы</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Обратить фишки</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Расстановка</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Назад к первому ходу</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>На один ход назад</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Один ход вперёд</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Вперёд к последнему ходу</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Показать подсказку</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Пас: у вас нет хода</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Обычный размер</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Пас</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Думает…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Партии (*.ggf *.pgn *.txt *.wtb);;Все файлы (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>Партии GGF (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Партии PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>Записи ходов (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Копировать как запись ходов</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Копировать как PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Разбор партии…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Демо</translation>
    </message>
</context>
</TS>
