// Any bytes as a stream of GTP command lines to one session: nothing crashes,
// every line gets an answer that starts with "=" or "?" and ends with a blank
// line, or no answer at all when the protocol ignores the line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/gtp.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view line) {
    std::fprintf(stderr, "check failed: %s on line '%.*s'\n", what, static_cast<int>(line.size()),
                 line.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    orvan::GtpSession session;
    size_t start = 0;
    // Each line may start a search: a bound keeps one input to a few seconds.
    for (int lines = 0; start <= input.size() && lines < 300 && !session.quitRequested(); ++lines) {
        const size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const std::string answer = session.Execute(line);
        if (answer.empty()) continue;
        if (answer[0] != '=' && answer[0] != '?') Fail("answer starts with = or ?", line);
        if (answer.size() < 3 || answer.compare(answer.size() - 2, 2, "\n\n") != 0)
            Fail("answer ends with a blank line", line);
        if (answer.find("\n\n") != answer.size() - 2) Fail("one blank line only", line);
    }
    return 0;
}
