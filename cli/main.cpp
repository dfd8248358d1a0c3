// orvan-engine: the game library from the command line.
//   perft D                       leaf count of the game tree D plies deep
//   analyze                       search the position lines read from stdin
//   play level=L seed=S [switch] [record]  one whole headless game, event by
//                                 event; with `record`, then as GGF and transcript
//   bench [fast | positions [fast] | time]  whole games at every level, with timings, and
//                                 Fun1's slowest turn after each way of starting
//                                 it, then the same games with the straightforward
//                                 search; then the turns of real play in
//                                 cli/bench_positions.txt with both searches,
//                                 and the ten slowest of each level
//   script [--level N]            every command of the game read from stdin, the
//                                 screen printed after each
//   levels                        the playing levels, number and name
//   help [COMMAND], --help, --version
//   gtp [--level L]               a GTP engine on stdin and stdout (L: a level's number or name)
//   record [--game N] [--write ggf|transcript|pgn] [FILE]  one game of the record
//                                 in FILE or on stdin, as read, or as Orvan writes it

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/analyze_line.h"
#include "cli/bench.h"
#include "cli/fit_estimate.h"
#include "cli/gtp.h"
#include "cli/headless_game.h"
#include "cli/record_bench.h"
#include "cli/record_reader.h"
#include "cli/script_runner.h"
#include "cli/solve_bench.h"
#include "cli/solve_line.h"
#include "cli/text.h"
#include "commands/game_review.h"
#include "commands/ini_file.h"
#include "commands/levels.h"
#include "commands/record_files.h"
#include "commands/view_options.h"
#include "engine/computer_turn.h"
#include "engine/perft.h"
#include "game/rules.h"
#include "records/game_record.h"

namespace {

using namespace orvan;

// Help prints this on stdout as an answer; Usage prints it on stderr as a complaint.
constexpr const char* kUsage =
    "usage: orvan-engine perft DEPTH | analyze | play level=L seed=S [switch] [record]\n"
    "       orvan-engine bench [fast | positions [fast] | time | gtp]\n"
    "       orvan-engine script [--level N] | gtp [--level L]\n"
    "       orvan-engine record [--game N] [--write ggf|transcript|pgn] [FILE]\n"
    "       orvan-engine solve [--all] [--threads N] [--tt MB] | review [--game N] FILE\n"
    "       orvan-engine bench-solve [--problems R] [--threads L] [--tt MB] [--no-moves]\n"
    "                    [--estimate N] | fit-estimate GAMES SEED | bench-records [GAMES]\n"
    "       orvan-engine levels | help [COMMAND] | --help | --version\n";

// The name is the exact word typed after `help`. The text starts with the command's synopsis on a
// line of its own, because Help puts "usage: orvan-engine " or two blanks directly in front of it.
struct CommandHelp {
    std::string_view name;
    const char* text;
};

// Help lists the rows in this order. A text may hold a field in braces, such as {levels}, which
// HelpText fills in; a new kind of field needs its own fill call there, or it is printed as it
// stands. The table only describes commands: main decides separately which ones run.
constexpr CommandHelp kCommandHelp[] = {
    {"perft",
     "perft DEPTH\n"
     "    Counts the leaf positions of the game tree DEPTH plies (0 to 20) below the\n"
     "    start position, a pass being a ply. Prints the count, then the speed.\n"},
    {"analyze",
     "analyze\n"
     "    Reads position lines from standard input and searches each one as the\n"
     "    computer would:  BOARD SIDE [move=N] [level=L] [limits=L1,...,L11]\n"
     "    [weights=init|zero]. BOARD is 64 characters a1..h1, a2..h2, ... a8..h8\n"
     "    ('X' black, 'O' white, '-' or '.' empty); SIDE (X or O) is the side to\n"
     "    move, played by the computer. Prints one line per position:\n"
     "    BEST SCORE HINTCOLUMN HINTROW NODES, or 'error REASON'. Empty lines and\n"
     "    lines starting with '#' are skipped.\n"},
    {"play",
     "play level=L seed=S [switch] [record]\n"
     "    Plays one whole game at level L ({levels}): the player's moves are chosen at\n"
     "    random from seed S, the computer answers as in the window; 'switch' lets\n"
     "    the computer open. Prints one event per line: 'player SQUARE',\n"
     "    'player pass', 'computer MOVE BEST SCORE HINTCOLUMN HINTROW' and at the\n"
     "    end 'result COMPUTERDISCS PLAYERDISCS'. With 'record', the game follows\n"
     "    as GGF and as a transcript.\n"},
    {"bench",
     "bench [fast | positions [fast] | time | gtp]\n"
     "    Plays the same games at every level and prints timings and peak memory,\n"
     "    then compares with the straightforward search (left out with 'fast').\n"
     "    Then searches the positions of bench_positions.txt, the hardest turns of\n"
     "    play, with both searches (the fast one only with 'fast'), and prints each\n"
     "    level's slowest and mean turn, the ten slowest turns of each level and of\n"
     "    all with their move numbers, the ratio and the peak memory.\n"
     "    'bench positions [fast]' searches only the positions.\n"
     "    'bench time' reads position lines as 'analyze' does and prints each after\n"
     "    its fast search's processor time in milliseconds.\n"
     "    'bench gtp' plays 100,000 out-of-turn genmoves in one GTP session, takes\n"
     "    them back with undo and prints the time and how much the peak memory\n"
     "    grew (it fails above 50 MB).\n"},
    {"script",
     "script [--level N]\n"
     "    Starts the game as the window does (the settings file in memory, holding\n"
     "    level N when given; --level=N also) and runs the commands read from\n"
     "    standard input, one per line: click X Y, paint, activate, newgame, switch,\n"
     "    pass, takeback, forward, start, end, showmoves, invert, hint, level N,\n"
     "    setup, putwhite, putblack, putnothing, white, black, undo,\n"
     "    key left|right|up|down|enter, demo N (N moves of Demo), showturn N and\n"
     "    playfrom N (the review's turn N), zoom N (in percent), and\n"
     "    option WORD on|off, WORD one of\n"
     "    {view-words}.\n"
     "    Prints the screen after each: the 64 squares' images (5 the last-move\n"
     "    mark), the captions and the state of the controls, with view= and zoom=\n"
     "    once a View option or the zoom has changed and focus= while the focus\n"
     "    frame shows.\n"},
    {"gtp",
     "gtp [--level L]\n"
     "    Speaks the Go Text Protocol (version 2, Othello) on standard input and\n"
     "    output, so that GTP front ends and referees can use the computer as an\n"
     "    engine. L is the level, {levels} or its menu name (default 4; --level=L\n"
     "    also); the command orvan-level changes it during a game. The commands:\n"
     "{gtp-commands}"},
    {"record",
     "record [--game N] [--write ggf|transcript|pgn] [FILE]\n"
     "    Reads a game record from FILE or standard input, as Open game does (GGF,\n"
     "    PGN, a transcript or book lines, a position, a WTHOR database with the\n"
     "    .JOU and .TRN files beside it), and prints game N of it (default: the\n"
     "    first 8 x 8 game): 'games G', 'game N', 'start BOARD SIDE', 'turns X:f5\n"
     "    O:d6 X:pass ...' with every pass, 'result RE' ('-' without), and\n"
     "    'comment TEXT' when it has one. With --write, prints the game as Orvan\n"
     "    writes it instead. A refused record prints 'error MESSAGE' and exits\n"
     "    with status 1.\n"},
    {"solve",
     "solve [--all] [--threads N] [--tt MB]\n"
     "    Solves the positions read from standard input, one a line (BOARD SIDE, a\n"
     "    problem line, a transcript or GGF), exactly: 'value V best M pv ... nodes N\n"
     "    time S', with every move's value after 'moves' with --all; 'error REASON'.\n"},
    {"review",
     "review [--game N] FILE\n"
     "    One line per turn of the game: number, side, played, best, discs lost,\n"
     "    'exact' (20 empty squares or fewer) or 'estimate'.\n"},
    {"bench-solve",
     "bench-solve [--problems R] [--threads L] [--tt MB] [--no-moves] [--estimate N]\n"
     "            [--label N]\n"
     "    Times the solver on the endgame test problems and checks their values;\n"
     "    with --estimate, the estimate's mean error on N self-play positions of 24\n"
     "    to 28 empty squares; --label prints the exact values of N of them.\n"},
    {"fit-estimate",
     "fit-estimate GAMES SEED\n"
     "    Fits the evaluation's pattern weights over self-play games; prints them.\n"},
    {"bench-records",
     "bench-records [GAMES]\n"
     "    Times listing a WTHOR database of GAMES games (default 100000), made in\n"
     "    memory, and opening its last game.\n"},
    {"levels",
     "levels\n"
     "    Prints the playing levels, one per line in the order of the Level menu:\n"
     "    NUMBER NAME.\n"},
    {"help",
     "help [COMMAND]\n"
     "    Prints this help, or the help of one command.\n"},
};

// A command's help with the level numbers, the GTP commands and the View
// options' words filled in from their tables.
std::string HelpText(const CommandHelp& command) {
    std::string text = command.text;
    // Replaces the first occurrence only and leaves a text without the field unchanged, so every
    // fill can run on every command's text. A second {levels} in the same text would stay
    // unfilled.
    const auto fill = [&text](std::string_view field, const std::string& value) {
        if (const size_t at = text.find(field); at != std::string::npos)
            text.replace(at, field.size(), value);
    };
    fill("{levels}", LevelRange());
    fill("{gtp-commands}", GtpSession::CommandList());
    // Joins the words with a bar between them and none at the ends: three words a, b and c become
    // "a|b|c".
    std::string words;
    for (const ViewOptionRow& row : kViewOptions) {
        if (!words.empty()) words += '|';
        words += row.word;
    }
    fill("{view-words}", words);
    return text;
}

// Exit status 2 marks a command line that was not understood, as against 1, which `record` and
// `review` return when a file cannot be read or a record is refused.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// `help`, `--help`, `-h`: usage and every command; `help COMMAND`: that command.
int Help(int argc, char** argv) {
    // Reached by a bare `help` and also by `--help` and `-h`, which main lets through only without
    // further arguments.
    if (argc == 2) {
        std::fputs(kUsage, stdout);
        std::fputs("\ncommands:\n", stdout);
        for (const CommandHelp& command : kCommandHelp)
            std::printf("  %s", HelpText(command).c_str());
        return 0;
    }
    if (argc != 3) return Usage();
    for (const CommandHelp& command : kCommandHelp) {
        // Compares the characters, not the pointers, since one side is a string_view; the case
        // must match.
        if (command.name == argv[2]) {
            std::printf("usage: orvan-engine %s", HelpText(command).c_str());
            return 0;
        }
    }
    // An unknown command name ends here, with the usage on stderr and status 2 instead of help on
    // stdout.
    return Usage();
}

int RunPerft(int argc, char** argv) {
    int depth = 0;
    // The count of arguments is tested first, so argv[2] is read only when it exists, and the
    // range is tested only on a number that was parsed. Depths 0 and 20 are both accepted.
    if (argc != 3 || !ParseNumber(std::string_view(argv[2]), &depth) || depth < 0 || depth > 20)
        return Usage();
    auto g = std::make_unique<GameState>();
    ResetBoard(*g, false);
    const auto start = std::chrono::steady_clock::now();
    const uint64_t leaves = Perft(*g, kPlayer, depth);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The cast makes the argument fit %llu on platforms where uint64_t is an unsigned long.
    std::printf("%llu\n", static_cast<unsigned long long>(leaves));
    // A shallow tree may finish before the clock advances; the rate is then printed as 0 instead
    // of dividing by zero. The rate counts leaves only: 1,000,000 leaves in 0.5 s print as 2000000
    // positions/s.
    std::printf("%.0f positions/s (%.3f s)\n", seconds > 0 ? leaves / seconds : 0.0, seconds);
    return 0;
}

int RunAnalyze() {
    // One state serves every line, so whatever AnalyzeLineOutput leaves in it is there when the
    // next line is read.
    auto g = std::make_unique<GameState>();
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string out = AnalyzeLineOutput(*g, line);
        // Flushed after each answer, so a program at the other end of a pipe can wait for it
        // before sending its next line. Lines with nothing to answer, such as comments, print
        // nothing.
        if (!out.empty()) std::cout << out << '\n' << std::flush;
    }
    return 0;
}

int RunPlay(int argc, char** argv) {
    PlayOptions options;
    bool haveLevel = false;
    bool haveSeed = false;
    bool printRecord = false;
    // The words may come in any order, and a repeated one overrides the earlier: `seed=1 seed=2`
    // plays seed 2. substr returns what there is when the word is shorter than the prefix, so
    // short words simply do not match.
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "switch") {
            options.switchColors = true;
        } else if (arg == "record") {
            // Affects only the printing below; PlayGame makes both record texts in any case.
            printRecord = true;
        } else if (arg.substr(0, 6) == "level=") {
            // The number must parse and also be a row of the level table. FindLevel gives a null
            // pointer for other numbers, which turns the whole expression false.
            haveLevel = ParseNumber(arg.substr(6), &options.level) && FindLevel(options.level);
            if (!haveLevel) return Usage();
        } else if (arg.substr(0, 5) == "seed=") {
            haveSeed = ParseNumber(arg.substr(5), &options.seed);
            if (!haveSeed) return Usage();
        } else {
            return Usage();
        }
    }
    // Level and seed must both be given, so the defaults in PlayOptions never stand in for a
    // forgotten one.
    if (!haveLevel || !haveSeed) return Usage();
    const PlayedGame game = PlayGame(options);
    for (const std::string& line : game.lines) std::cout << line << '\n';
    if (printRecord) std::cout << game.record << '\n' << game.transcript << '\n';
    return 0;
}

// Any decimal integer, with an optional sign.
bool IsInteger(std::string_view text) {
    // Takes off one sign at most: "-12" and "+12" pass, while "+-12", "+" and an empty text do
    // not. The length is not limited, so a number too large for any integer type still passes
    // here.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The option of `script` and `gtp`: `--level N` or `--level=N`.
struct LevelOption {
    bool valid;                             // false: anything else after the command
    std::optional<std::string_view> value;  // nullopt: no option
};

// Tells a missing option from a bad one: no further argument is valid with no value, and anything
// but the two spellings is invalid. The level itself is not examined, as `script` and `gtp` accept
// different things. The returned view points into argv, so it stays usable for the whole run.
LevelOption ReadLevelOption(int argc, char** argv) {
    constexpr std::string_view kJoined = "--level=";
    if (argc == 2) return {true, std::nullopt};
    // There are at least three arguments from here on: main turns away fewer than two, and exactly
    // two was answered above.
    const std::string_view option = argv[2];
    if (argc == 4 && option == "--level") return {true, argv[3]};
    // A bare "--level=" matches too and gives an empty value, which is not the same as no option;
    // the caller has to judge it.
    if (argc == 3 && option.substr(0, kJoined.size()) == kJoined)
        return {true, option.substr(kJoined.size())};
    return {false, std::nullopt};
}

int RunScript(int argc, char** argv) {
    const LevelOption option = ReadLevelOption(argc, argv);
    if (!option.valid) return Usage();
    // Stays empty without the option, which tells the script runner that no level was given.
    std::optional<int32_t> storedLevel;
    if (option.value) {
        // The file holds Number=N; a number the settings file cannot read
        // starts the game as an unreadable entry does.
        if (!IsInteger(*option.value)) return Usage();
        storedLevel = ParseIniNumber(*option.value);
    }
    // The qualifier is needed: inside this unnamed namespace the plain name finds the function
    // being defined here, which hides the library's one with its different parameters.
    orvan::RunScript(storedLevel, std::cin, std::cout);
    return 0;
}

int RunGtp(int argc, char** argv) {
    const LevelOption option = ReadLevelOption(argc, argv);
    if (!option.valid) return Usage();
    // Takes a number or a menu name through the same function as the orvan-level command, so both
    // spellings work alike in the two places. Without the option the default level comes from the
    // table.
    const Level* level = option.value ? ParseGtpLevel(*option.value) : FindLevel(kDefaultLevel);
    if (level == nullptr) return Usage();
    GtpSession session(level->number);
    std::string line;
    // The quit flag is tested before reading, so after `quit` has been answered the loop does not
    // wait for another line; the end of the input stops it as well. Each answer is flushed at once
    // because the front end waits for it before it goes on.
    while (!session.quitRequested() && std::getline(std::cin, line))
        std::cout << session.Execute(line) << std::flush;
    return 0;
}

// A record's bytes, from a file or standard input: one byte over the limit is
// enough for the reader to refuse them.
std::string ReadRecordBytes(std::istream& in) {
    std::string bytes;
    char chunk[1 << 16];
    // The last chunk is usually short: read then fails, but gcount still tells how many bytes
    // arrived, so they are appended. The next read on the failed stream yields 0 and ends the
    // loop. Testing the size first stops an endless input soon after the limit.
    while (bytes.size() <= kMaxDatabaseBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    // The final chunk may overshoot by up to 65536 bytes. Cutting to exactly one over the limit
    // keeps the sign that the input was too long without handing on the rest.
    if (bytes.size() > kMaxDatabaseBytes + 1) bytes.resize(kMaxDatabaseBytes + 1);
    return bytes;
}

int RunRecord(int argc, char** argv) {
    // Stays 0 when no --game is given; since a given number must be at least 1, the two cases
    // cannot be confused.
    int32_t number = 0;
    RecordOutput output = RecordOutput::Summary;
    bool haveGame = false;
    bool haveWrite = false;
    const char* path = nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--game" || arg == "--write") {
            // Both options take a value, so one of them as the last word is an error; the check
            // also keeps the next line inside argv.
            if (i + 1 == argc) return Usage();
            const std::string_view value = argv[++i];
            if (arg == "--game" && !haveGame) {
                // Once set, a second --game no longer matches this branch nor the next one and
                // ends in Usage. haveWrite does the same for --write.
                haveGame = true;
                if (!ParseNumber(value, &number) || number < 1) return Usage();
            } else if (arg == "--write" && !haveWrite &&
                       (value == "ggf" || value == "transcript" || value == "pgn")) {
                haveWrite = true;
                // The condition above has let in only the three words, so what is neither ggf nor
                // transcript must be pgn.
                output = value == "ggf"          ? RecordOutput::Ggf
                         : value == "transcript" ? RecordOutput::Transcript
                                                 : RecordOutput::Pgn;
            } else {
                return Usage();
            }
        } else if (path == nullptr && !arg.empty() && arg[0] != '-') {
            // The first word without a leading dash is the file. A second one, an empty word or a
            // lone "-" is refused.
            path = argv[i];
        } else {
            return Usage();
        }
    }
    std::string text;
    WthorNames names;
    if (path != nullptr) {
        // Binary mode keeps every byte as it is in the file; a text stream may change line ends on
        // some platforms, which would shift the fields of a WTHOR database.
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "orvan-engine: cannot read %s\n", path);
            return 1;
        }
        text = ReadRecordBytes(file);
        // The names are looked up from the database's own path, so a database on standard input is
        // reported without them.
        if (IsWthor(text)) names = CompanionNames(path);
    } else {
        text = ReadRecordBytes(std::cin);
    }
    const RecordReport report = ReportRecord(
        text, number, output, GgsDate(static_cast<int64_t>(std::time(nullptr))), names);
    // Written with fputs because the text comes from a record and may hold a '%'. A refusal is
    // also printed here, on stdout, and shows in the exit status.
    std::fputs(report.text.c_str(), stdout);
    return report.refused ? 1 : 0;
}

}  // namespace

// A list of numbers or ranges: "1-19,40-49", "1,2".
bool ParseRanges(std::string_view text, std::vector<std::pair<int, int>>* ranges) {
    // Starts afresh on every call. After a failure the list may still hold the items read before
    // the bad one, so callers use it only when the result is true. For "1-19,40-49" the first
    // round stores the pair 1, 19 and leaves "40-49"; the second stores 40, 49 and stops.
    ranges->clear();
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const size_t dash = item.find('-');
        int from = 0;
        int to = 0;
        // Without a dash the position is npos, and substr then takes the whole item, so "5" is
        // read here and becomes the range 5 to 5.
        if (!ParseNumber(item.substr(0, dash), &from)) return false;
        to = from;
        if (dash != std::string_view::npos && !ParseNumber(item.substr(dash + 1), &to))
            return false;
        if (from > to) return false;
        ranges->emplace_back(from, to);
        // This break is needed for the last item: npos + 1 wraps round to 0, so the line below
        // would remove nothing and the loop would read the same item for ever.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // An empty text is refused, which is how an option without its value fails in RunBenchSolve.
    return !ranges->empty();
}

int RunBenchSolve(int argc, char** argv) {
    SolveBenchOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The word after the option, or an empty view at the end of the line. It is only looked at
        // here; each branch that uses it steps over it with its own ++i.
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        std::vector<std::pair<int, int>> ranges;
        // A value that does not parse makes the condition false, and since no other branch knows
        // the same option, the chain falls through to Usage. The other options with a value work
        // the same way.
        if (arg == "--problems" && ParseRanges(value, &ranges)) {
            options.ranges = ranges;
            ++i;
        } else if (arg == "--threads" && ParseRanges(value, &ranges)) {
            // Replaces the default list instead of adding to it. Each range is spread into single
            // counts, held to 1 to 8: "1-2,4" gives 1, 2 and 4, and 9 becomes 8.
            options.threads.clear();
            for (const auto& [from, to] : ranges)
                for (int n = from; n <= to; ++n) options.threads.push_back(std::clamp(n, 1, 8));
            ++i;
        } else if (arg == "--tt" && ParseNumber(value, &options.tableMegabytes) &&
                   options.tableMegabytes >= 1 && options.tableMegabytes <= 65536) {
            ++i;
        } else if (arg == "--no-moves") {
            options.checkMoves = false;
        } else if (arg == "--estimate" && ParseNumber(value, &options.estimatePositions) &&
                   options.estimatePositions >= 1) {
            // Asking for the estimate drops the endgame problems. The words are handled from left
            // to right, so a --problems after this one brings problems back, while one before it
            // is lost.
            options.ranges.clear();
            ++i;
        } else if (arg == "--label" && ParseNumber(value, &options.labelPositions) &&
                   options.labelPositions >= 1) {
            ++i;
        } else {
            return Usage();
        }
    }
    // The benchmark's own result becomes the exit status.
    return RunSolveBench(options, stdout);
}

// `solve [--all] [--threads N] [--tt MB]`: the positions on stdin, one a line.
int RunSolve(int argc, char** argv) {
    bool everyMove = false;
    // Without options the solver gets one thread and a table size of 64.
    int threads = 1;
    size_t megabytes = 64;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--all") {
            everyMove = true;
        } else if (arg == "--threads" && ParseNumber(value, &threads) && threads >= 1 &&
                   threads <= solver::kMaxThreads) {
            // Steps over the value, which would otherwise be read as an option of its own and
            // refused.
            ++i;
        } else if (arg == "--tt" && ParseNumber(value, &megabytes) && megabytes >= 1 &&
                   megabytes <= 65536) {
            ++i;
        } else {
            return Usage();
        }
    }
    // One solver, and so one set of threads and table settings, serves all the lines. It is made
    // only after every option has been accepted.
    solver::EndgameSolver solver({threads, megabytes});
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string out = SolveLineOutput(solver, line, everyMove);
        // Each answer goes out before the next position is read, since solving one may take long
        // and a caller may be waiting on a pipe.
        if (!out.empty()) std::cout << out << '\n' << std::flush;
    }
    return 0;
}

// `review [--game N] FILE`: every turn of the game, best move and loss.
int RunReview(int argc, char** argv) {
    int32_t number = 0;
    const char* path = nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // When the number is missing, malformed or below 1 the test fails, and the word cannot
        // pass for a file name because of its dash, so it ends in Usage. Unlike in `record`, a
        // repeated --game is allowed and the last one counts.
        if (arg == "--game" && i + 1 < argc &&
            ParseNumber(std::string_view(argv[i + 1]), &number) && number >= 1) {
            ++i;
        } else if (path == nullptr && !arg.empty() && arg[0] != '-') {
            path = argv[i];
        } else {
            return Usage();
        }
    }
    // The file is required here: `review` does not fall back to standard input as `record` does.
    if (path == nullptr) return Usage();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "orvan-engine: cannot read %s\n", path);
        return 1;
    }
    const std::string text = ReadRecordBytes(file);
    // The result holds either the checked game or an error. A path is needed to find the files
    // beside a WTHOR database; other formats get empty names.
    const auto checked =
        ReadCheckedGame(text, number, IsWthor(text) ? CompanionNames(path) : WthorNames{});
    // get_if returns null when the variant holds the game, so this branch runs only for an error.
    // The message goes to stdout in the same 'error MESSAGE' form as in `record`.
    if (const auto* error = std::get_if<RecordError>(&checked)) {
        std::printf("error %s\n", error->message.c_str());
        return 1;
    }
    // Made only once the record has been accepted, with the solver's default settings.
    solver::EndgameSolver solver;
    const auto review = ReviewGame(std::get<CheckedGame>(checked), ReviewOptions{}, solver);
    // A readable game can still fail in the review itself, so this second result needs its own
    // check; std::get below would throw if it held an error.
    if (const auto* error = std::get_if<RecordError>(&review)) {
        std::printf("error %s\n", error->message.c_str());
        return 1;
    }
    std::fputs(ReviewText(std::get<std::vector<ReviewLine>>(review)).c_str(), stdout);
    return 0;
}

// Picks the command by its first word and returns that command's exit status. Commands without
// options have their argument count checked here; the others get the whole argv and check it
// themselves. A word that matches with the wrong count is not refused on the spot but runs down to
// the final Usage.
int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    // Only the word `help` may be followed by a command name; `--help play` ends in Usage.
    if (command == "help" || ((command == "--help" || command == "-h") && argc == 2))
        return Help(argc, argv);
    if (command == "--version" && argc == 2) {
        std::printf("orvan-engine %s\n", ORVAN_VERSION);
        return 0;
    }
    if (command == "levels" && argc == 2) {
        // Prints in table order, which the help text promises to be the order of the Level menu.
        for (const Level& level : kLevels)
            std::printf("%d %s\n", level.number, std::string(LevelName(level.number)).c_str());
        return 0;
    }
    if (command == "perft") return RunPerft(argc, argv);
    if (command == "analyze" && argc == 2) return RunAnalyze();
    if (command == "play") return RunPlay(argc, argv);
    if (command == "script") return RunScript(argc, argv);
    if (command == "gtp") return RunGtp(argc, argv);
    if (command == "record") return RunRecord(argc, argv);
    // The argument says whether the straightforward search is run for comparison too; `bench fast`
    // below passes false.
    if (command == "bench" && argc == 2) return RunBench(true);
    if (command == "bench-solve") return RunBenchSolve(argc, argv);
    if (command == "solve") return RunSolve(argc, argv);
    if (command == "review") return RunReview(argc, argv);
    if (command == "bench-records") {
        int games = 100000;
        // Without a number the default of 100000 stays. The tests run from left to right, so
        // argv[2] is parsed only when there are exactly three arguments; 1 and 900000 are both
        // accepted.
        if (argc > 3 || (argc == 3 && (!ParseNumber(std::string_view(argv[2]), &games) ||
                                       games < 1 || games > 900000)))
            return Usage();
        RunRecordBench(games, stdout);
        return 0;
    }
    if (command == "fit-estimate") {
        int games = 0;
        uint64_t seed = 0;
        // Needs exactly two values. Games must be at least 1, but any seed that parses will do, 0
        // included.
        if (argc != 4 || !ParseNumber(std::string_view(argv[2]), &games) || games < 1 ||
            !ParseNumber(std::string_view(argv[3]), &seed))
            return Usage();
        // The weights go to stdout, so the shell can send them into a file.
        RunFitEstimate(games, seed, stdout);
        return 0;
    }
    if (command == "bench" && argc == 3 && std::string_view(argv[2]) == "fast")
        return RunBench(false);
    if (command == "bench" && argc == 3 && std::string_view(argv[2]) == "time")
        return RunBenchTimes();
    if (command == "bench" && argc == 3 && std::string_view(argv[2]) == "gtp") return RunBenchGtp();
    // argv[3] is read only when there are four arguments. The count then also selects the work:
    // three mean both searches, four mean the fast one alone.
    if (command == "bench" && argc >= 3 && argc <= 4 && std::string_view(argv[2]) == "positions" &&
        (argc == 3 || std::string_view(argv[3]) == "fast"))
        return RunBenchPositions(argc == 3);
    // Unknown commands end here, and so do known ones with a wrong number of words, such as
    // `analyze x`.
    return Usage();
}
