// A position for the solver: the discs of the side to move and of the other
// side, and the squares' names. Built from the 64-square board text that the
// game records use (a1..h1, a2..h2, ... a8..h8: 'X' black, 'O' white, '-' or
// '.' empty) and the side to move.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "solver/bitboard_ops.h"

namespace orvan::solver {

inline constexpr int kPassMove = -1;  // the "square" of a pass
inline constexpr int kNoMove = -2;    // no move: the game is over

struct Position {
    Bits player = 0;    // the side to move
    Bits opponent = 0;  // the other side

    Bits Empty() const { return ~(player | opponent); }
    int Empties() const { return PopCount(Empty()); }
    Bits Moves() const { return LegalMoves(player, opponent); }
    // The position after the side to move plays `sq`, seen from the other side.
    Position Play(int sq) const { return Played(sq, Flips(sq, player, opponent)); }
    // The same, with the move's flips already found.
    Position Played(int sq, Bits flips) const {
        return {opponent & ~flips, player | flips | (Bits{1} << sq)};
    }
    Position Pass() const { return {opponent, player}; }
    bool operator==(const Position&) const = default;
};

// The final disc difference for the side to move when the game ends here:
// the empty squares go to the winner.
inline int FinalScore(const Position& p) {
    const int own = PopCount(p.player);
    const int other = PopCount(p.opponent);
    const int diff = own - other;
    const int empties = 64 - own - other;
    return diff > 0 ? diff + empties : diff < 0 ? diff - empties : 0;
}

// "a1" .. "h8", "pass"; "--" for no move.
std::string MoveName(int move);
// The square of a name such as "c4" or "C4", or kPassMove for "pass"/"PA";
// kNoMove when it is neither.
int MoveOfName(std::string_view name);

struct PositionError {
    std::string message;
};

// The position of a 64-square board text with black or white to move.
// Refused: a text of another length, an unknown character, a board without
// discs.
std::variant<Position, PositionError> PositionOfText(std::string_view board, bool blackToMove);

// The board text of a position, black being the side to move when `blackToMove`.
std::string TextOfPosition(const Position& p, bool blackToMove);

}  // namespace orvan::solver
