// CHECK for the fuzz targets: a broken property aborts, so that libFuzzer keeps
// the input that broke it. Unlike assert, it stays on in every build.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace orvan::fuzz {

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

}  // namespace orvan::fuzz

#define CHECK(condition)                                   \
    do {                                                   \
        if (!(condition)) ::orvan::fuzz::Fail(#condition); \
    } while (0)
