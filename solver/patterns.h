// The shapes the evaluation reads: lines and corner blocks of the board, each
// shape in every orientation the board's eight symmetries give it. A shape's
// instance reads as a base-3 code (0 empty, 1 the side to move, 2 the other
// side), first square most significant. Codes that a shape's own mirror
// carries into each other share one weight: their smaller code is the
// canonical one.
#pragma once

#include <array>
#include <cstdint>

#include "solver/position.h"

namespace orvan::solver {

inline constexpr int kShapeCount = 11;
inline constexpr int kInstanceCount = 46;  // every orientation of every shape
inline constexpr int kMaxShapeSquares = 10;
// One weight set for each span of empty squares.
inline constexpr int kPhaseCount = 6;
// The codes of every shape together: 3^10 twice, 3^9, 3^8 four times, 3^7 .. 3^4.
inline constexpr int kPatternCodes = 167265;

inline constexpr int PhaseOf(int empties) {
    return empties < 14 ? 0 : empties >= 38 ? kPhaseCount - 1 : (empties - 8) / 6;
}

struct ShapeInstance {
    int shape = 0;
    int size = 0;
    std::array<int, kMaxShapeSquares> squares{};
    int symmetry = 0;  // of the eight, the one that carries the shape's base squares here
};

struct PatternLayout {
    std::array<ShapeInstance, kInstanceCount> instances{};
    std::array<int, kShapeCount> codes{};       // 3^size of each shape
    std::array<int, kShapeCount> codeOffset{};  // where each shape's codes start in a phase's table
    std::array<int, kShapeCount> canonicalCount{};
    std::array<int, kShapeCount> canonicalOffset{};
    int tableSize = 0;      // codes of every shape
    int canonicalSize = 0;  // canonical codes of every shape
    // For each code of each shape (at codeOffset + code): the rank of its
    // canonical code among the shape's canonical codes, plus canonicalOffset.
    std::array<int, kPatternCodes> canonical{};
};

// Built once, on first use.
const PatternLayout& Layout();

// The table index (codeOffset + code) of every instance in the position.
void InstanceIndices(const Position& p, int* indices);

}  // namespace orvan::solver
