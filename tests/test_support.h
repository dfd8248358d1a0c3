// Small helpers shared by the test programs.
#pragma once

#include <cstdlib>
#include <string_view>

#include "cli/lcg.h"

namespace orvan::testing {

// ORVAN_LONG_TESTS=1 asks for the long runs: many more games and positions.
inline bool LongRun() {
    const char* text = std::getenv("ORVAN_LONG_TESTS");
    return text != nullptr && std::string_view(text) == "1";
}

}  // namespace orvan::testing
