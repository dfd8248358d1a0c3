// orvan-referee: one game between two GTP engines, each a shell command.
//   orvan-referee --black CMD --white CMD [--seed S --plies N] [--positions]
// The referee keeps the board with rules of its own, written apart from the
// game library on purpose, so that a fault in either engine's rules shows up
// as a refused or disputed move. An opening of N random plies (from seed S)
// is played to both engines first. Every answer is checked; at the end both
// engines' final_score must equal the referee's count. Prints
//   moves: <every move>
//   result=B+n black_moves=.. black_mean_ms=.. black_max_ms=.. white_...
// and exits 0, or names the fault on stderr and exits 1. With --positions,
// every position an engine is asked to move in comes first, as
//   position b|w BOARD X|O
// (BOARD a1..h1, a2..h2, ..., the side to move last): the analyze line of
// that turn, from which the bench's positions are gathered.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/lcg.h"

namespace {

// ---- The referee's own rules: squares 0..63, index 8 * row + column --------

struct Board {
    char cell[64];  // 'X' black, 'O' white, '.' empty
};

constexpr int kSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

Board StartBoard() {
    Board b;
    std::fill(std::begin(b.cell), std::end(b.cell), '.');
    b.cell[8 * 3 + 3] = b.cell[8 * 4 + 4] = 'O';  // d4, e5
    b.cell[8 * 3 + 4] = b.cell[8 * 4 + 3] = 'X';  // e4, d5
    return b;
}

// Plays `who` at `square` when that flips something; returns whether it did.
bool Place(Board& b, int square, char who, bool apply) {
    if (b.cell[square] != '.') return false;
    const char other = who == 'X' ? 'O' : 'X';
    bool flipped = false;
    for (const auto& step : kSteps) {
        int row = square / 8 + step[0];
        int column = square % 8 + step[1];
        int run = 0;
        while (row >= 0 && row < 8 && column >= 0 && column < 8 &&
               b.cell[8 * row + column] == other) {
            row += step[0];
            column += step[1];
            ++run;
        }
        if (run == 0 || row < 0 || row >= 8 || column < 0 || column >= 8 ||
            b.cell[8 * row + column] != who)
            continue;
        flipped = true;
        if (!apply) continue;
        for (int k = 1; k <= run; ++k)
            b.cell[8 * (square / 8 + k * step[0]) + square % 8 + k * step[1]] = who;
    }
    if (flipped && apply) b.cell[square] = who;
    return flipped;
}

std::vector<int> LegalSquares(Board b, char who) {
    std::vector<int> out;
    for (int s = 0; s < 64; ++s)
        if (Place(b, s, who, false)) out.push_back(s);
    return out;
}

std::string SquareName(int s) {
    return {static_cast<char>('a' + s % 8), static_cast<char>('1' + s / 8)};
}

int ParseSquare(std::string_view text) {
    if (text.size() != 2) return -1;
    const int column = std::tolower(static_cast<unsigned char>(text[0])) - 'a';
    const int row = text[1] - '1';
    return column >= 0 && column < 8 && row >= 0 && row < 8 ? 8 * row + column : -1;
}

// Empty squares go to the winner.
std::string Score(const Board& b) {
    const int black = static_cast<int>(std::count(std::begin(b.cell), std::end(b.cell), 'X'));
    const int white = static_cast<int>(std::count(std::begin(b.cell), std::end(b.cell), 'O'));
    if (black == white) return "0";
    const int margin = std::abs(black - white) + 64 - black - white;
    return (black > white ? "B+" : "W+") + std::to_string(margin);
}

// ---- Engines ----------------------------------------------------------------

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "referee: %s\n", why.c_str());
    std::exit(1);
}

class Engine {
public:
    Engine(const std::string& name, const std::string& command) : name_(name) {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) Fail("pipe failed");
        pid_ = fork();
        if (pid_ < 0) Fail("fork failed");
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Engine() {
        std::fputs("quit\n", to_);
        std::fclose(to_);
        std::fclose(from_);
        waitpid(pid_, nullptr, 0);
    }

    // Sends one command; returns whether it succeeded and the answer's text.
    bool Send(const std::string& command, std::string* answer) {
        std::fprintf(to_, "%s\n", command.c_str());
        std::fflush(to_);
        std::string text;
        char status = 0;
        char line[4096];
        while (std::fgets(line, sizeof line, from_) != nullptr) {
            std::string_view l(line);
            while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.remove_suffix(1);
            if (status == 0) {
                if (l.empty()) continue;
                if (l[0] != '=' && l[0] != '?') Fail(name_ + " answered '" + std::string(l) + "'");
                status = l[0];
                l.remove_prefix(1);
                while (!l.empty() && l.front() == ' ') l.remove_prefix(1);
                text = l;
                continue;
            }
            if (l.empty()) {
                if (answer != nullptr) *answer = text;
                return status == '=';
            }
            text += '\n';
            text += l;
        }
        Fail(name_ + " stopped answering after '" + command + "'");
    }
    void Require(const std::string& command) {
        std::string answer;
        if (!Send(command, &answer)) Fail(name_ + " refused '" + command + "': " + answer);
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

struct SideTimes {
    int moves = 0;
    double total = 0;
    double slowest = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::string commands[2];
    uint64_t seed = 1;
    int plies = 0;
    bool printPositions = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--positions") {
            printPositions = true;
            --i;  // a flag: no value follows
            continue;
        }
        if (i + 1 == argc) Fail("option " + std::string(option) + " needs a value");
        if (option == "--black")
            commands[0] = argv[i + 1];
        else if (option == "--white")
            commands[1] = argv[i + 1];
        else if (option == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--plies")
            plies = std::atoi(argv[i + 1]);
        else
            Fail("unknown option " + std::string(option));
    }
    if (commands[0].empty() || commands[1].empty())
        Fail("usage: orvan-referee --black CMD --white CMD [--seed S --plies N] [--positions]");

    // An engine that dies shows as a closed pipe, reported below, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    Engine black("black", commands[0]);
    Engine white("white", commands[1]);
    Engine* engines[2] = {&black, &white};
    for (Engine* e : engines) {
        e->Require("boardsize 8");
        e->Require("clear_board");
    }

    Board board = StartBoard();
    const char discs[2] = {'X', 'O'};
    const char* colours[2] = {"b", "w"};
    int side = 0;
    std::string moves;
    SideTimes times[2];
    orvan::Lcg random(seed * 2862933555777941757ULL + 3037000493ULL);
    int passes = 0;

    for (int ply = 0; passes < 2; ++ply) {
        const std::vector<int> legal = LegalSquares(board, discs[side]);
        Engine& mover = *engines[side];
        Engine& other = *engines[1 - side];
        int square = -1;
        if (ply < plies && !legal.empty()) {
            square = legal[random.Pick(legal.size())];
            mover.Require(std::string("play ") + colours[side] + " " + SquareName(square));
        } else {
            if (printPositions && !legal.empty())
                std::printf("position %s %.64s %c\n", colours[side], board.cell, discs[side]);
            std::string answer;
            const auto start = std::chrono::steady_clock::now();
            if (!mover.Send(std::string("genmove ") + colours[side], &answer))
                Fail(mover.name() + " refused genmove: " + answer);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            times[side].moves += 1;
            times[side].total += ms;
            times[side].slowest = std::max(times[side].slowest, ms);
            std::string word;
            for (char c : answer)
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (word == "pass") {
                if (!legal.empty()) Fail(mover.name() + " passed with a move at hand");
            } else {
                square = ParseSquare(word);
                if (square < 0 || std::find(legal.begin(), legal.end(), square) == legal.end())
                    Fail(mover.name() + " played the illegal move '" + answer + "'");
            }
        }
        if (square < 0) {
            ++passes;
            moves += " pass";
            // An engine may pass on its own and refuse to be told (gtp-rhino does).
            other.Send(std::string("play ") + colours[side] + " pass", nullptr);
        } else {
            passes = 0;
            Place(board, square, discs[side], true);
            moves += ' ';
            moves += SquareName(square);
            other.Require(std::string("play ") + colours[side] + " " + SquareName(square));
        }
        side = 1 - side;
    }

    const std::string score = Score(board);
    for (Engine* e : engines) {
        std::string answer;
        if (!e->Send("final_score", &answer)) Fail(e->name() + " refused final_score: " + answer);
        if (answer != score) Fail(e->name() + " scores " + answer + ", the board " + score);
    }
    std::printf("moves:%s\n", moves.c_str());
    std::printf("result=%s", score.c_str());
    for (int s = 0; s < 2; ++s) {
        const char* name = s == 0 ? "black" : "white";
        std::printf(" %s_moves=%d %s_mean_ms=%.1f %s_max_ms=%.1f", name, times[s].moves, name,
                    times[s].moves > 0 ? times[s].total / times[s].moves : 0.0, name,
                    times[s].slowest);
    }
    std::printf("\n");
    return 0;
}
