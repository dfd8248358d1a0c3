// Hundreds of whole games through the library, one after another in one
// process: every game ends with a result, and the heap holds no more after the
// last game than after the first. Under AddressSanitizer the live heap is
// measured exactly and LeakSanitizer looks for leaks at the end; otherwise only
// the games are checked. ORVAN_LONG_TESTS=1 plays ten times as many, at every
// level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "cli/headless_game.h"
#include "tests/test_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORVAN_HEAP_FIGURES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVAN_HEAP_FIGURES 1
#endif
#endif
#ifdef ORVAN_HEAP_FIGURES
#include <sanitizer/lsan_interface.h>
// From the sanitizer's allocator interface (not every compiler ships its header).
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#endif

namespace orvan {
namespace {

using testing::LongRun;

long LiveHeapBytes() {
#ifdef ORVAN_HEAP_FIGURES
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return 0;
#endif
}

TEST(LongRun, HundredsOfWholeGamesLeaveTheHeapAsTheyFoundIt) {
    // Fun1 and Fun2 keep a game short; the long run adds the deep levels.
    const std::vector<int32_t> levels =
        LongRun() ? std::vector<int32_t>{8, 9, 4, 5, 6, 7} : std::vector<int32_t>{8, 9};
    const int games = LongRun() ? 3000 : 300;
    long afterFirst = 0;
    long highest = 0;
    for (int i = 0; i < games; ++i) {
        PlayOptions options;
        options.level = levels[static_cast<size_t>(i) % levels.size()];
        options.seed = static_cast<uint64_t>(i) + 1;
        options.switchColors = i % 4 >= 2;
        {
            const PlayedGame game = PlayGame(options);
            ASSERT_TRUE(game.finished) << "level " << options.level << " seed " << options.seed;
            ASSERT_EQ(game.computerDiscs + game.playerDiscs, game.discsOnBoard)
                << "level " << options.level << " seed " << options.seed;
        }
        const long live = LiveHeapBytes();
        if (i == 0) afterFirst = live;
        highest = std::max(highest, live);
    }
    const long last = LiveHeapBytes();
#ifdef ORVAN_HEAP_FIGURES
    std::printf(
        "[ figures  ] %d games; live heap after the first %ld bytes, after the last %ld, "
        "highest %ld\n",
        games, afterFirst, last, highest);
#else
    std::printf("[ figures  ] %d games (the heap is measured under AddressSanitizer only)\n",
                games);
#endif
    // A game keeps nothing once it is over: the heap is flat from game to game.
    EXPECT_LE(last, afterFirst);
    EXPECT_LE(highest, afterFirst);
#ifdef ORVAN_HEAP_FIGURES
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer found leaks (see above)";
#endif
}

}  // namespace
}  // namespace orvan
