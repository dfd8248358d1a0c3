// The seeded 64-bit linear congruential generator behind every "random" choice
// of the tools and the tests: a seed always gives the same games.
#pragma once

#include <cstdint>

namespace orvan {

class Lcg {
public:
    explicit Lcg(uint64_t seed) : state_(seed) {}
    // A number in 0..count-1; count must be positive.
    uint64_t Pick(uint64_t count) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state_ >> 33) % count;
    }
    int Below(int count) { return static_cast<int>(Pick(static_cast<uint64_t>(count))); }
    // A number in [0, 1), in steps of 2^-31.
    double Fraction() { return static_cast<double>(Pick(kFractionSteps)) / kFractionSteps; }

private:
    static constexpr uint64_t kFractionSteps = uint64_t{1} << 31;
    uint64_t state_;
};

}  // namespace orvan
