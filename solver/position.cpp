/*
 * Translates between the solver's values and text: moves to and from names, positions to and from
 * board strings. Squares run row by row from a1 = 0 to h8 = 63, and that number is also the
 * square's bit in a disc set. Text speaks of black and white but a Position of the side to move,
 * so blackToMove must carry the colours across.
 */
#include "solver/position.h"

namespace orvan::solver {

std::string MoveName(int move) {
    // kPassMove is -1, so it has to be caught before the range check below, which would name it
    // "--".
    if (move == kPassMove) return "pass";
    if (move < 0 || move > 63) return "--";
    return {static_cast<char>('a' + move % 8), static_cast<char>('1' + move / 8)};
}

int MoveOfName(std::string_view name) {
    if (name == "pass" || name == "PA" || name == "pa") return kPassMove;
    if (name.size() != 2) return kNoMove;
    // Setting bit 0x20 folds capitals to small letters: "C4" and "c4" both give 3 * 8 + 2 = 26.
    const char column = static_cast<char>(name[0] | 0x20);
    if (column < 'a' || column > 'h' || name[1] < '1' || name[1] > '8') return kNoMove;
    return (name[1] - '1') * 8 + (column - 'a');
}

std::variant<Position, PositionError> PositionOfText(std::string_view board, bool blackToMove) {
    if (board.size() != 64)
        return PositionError{"the board has " + std::to_string(board.size()) + " squares, not 64"};
    Bits black = 0;
    Bits white = 0;
    for (int sq = 0; sq < 64; ++sq) {
        const char c = board[static_cast<size_t>(sq)];
        if (c == 'X' || c == 'x' || c == '*')
            black |= Bits{1} << sq;
        else if (c == 'O' || c == 'o')
            white |= Bits{1} << sq;
        else if (c != '-' && c != '.')
            return PositionError{std::string("the board has an unknown square '") + c + "'"};
    }
    if ((black | white) == 0) return PositionError{"the board has no discs"};
    return blackToMove ? Position{black, white} : Position{white, black};
}

std::string TextOfPosition(const Position& p, bool blackToMove) {
    const Bits black = blackToMove ? p.player : p.opponent;
    const Bits white = blackToMove ? p.opponent : p.player;
    std::string text(64, '-');
    for (int sq = 0; sq < 64; ++sq) {
        if (black >> sq & 1) text[static_cast<size_t>(sq)] = 'X';
        if (white >> sq & 1) text[static_cast<size_t>(sq)] = 'O';
    }
    return text;
}

}  // namespace orvan::solver
