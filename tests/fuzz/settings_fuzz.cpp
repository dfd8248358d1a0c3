// The settings-file reader and writer on any bytes. The first four bytes give
// the value to write, the fifth how the program spells the names; the rest is
// the file's text.
//
// What must hold for every text:
// - reading never fails, and numbers read as a plain reading of the value says;
// - after writing, the entry reads back as the value written;
// - every other line stays byte for byte: the text changes in one place only,
//   and that place lies within one line (a replaced value) or adds whole lines
//   (a missing entry or section) without touching the bytes around it;
// - writing the same value again changes nothing;
// - other entries read as before.
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "commands/ini_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A plain reading of an integer value: blanks around it, an optional sign,
// decimal digits or 0x/0X and hexadecimal digits, of any length. Decimal must
// fit 32 signed bits; hexadecimal 32 bits, read as their signed pattern. The C
// library's strtoll reads the digits, so that the check does not share the
// reader's own loop.
std::optional<int32_t> ReferenceNumber(std::string_view v) {
    while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
    while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
    // strtoll would skip a line break or other white space before the number.
    if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v.front())) || v.front() == '+' ||
                       v.front() == '-'))
        return std::nullopt;
    const std::string text(v);
    const size_t sign = text.front() == '+' || text.front() == '-' ? 1 : 0;
    const bool hex = text.compare(sign, 2, "0x") == 0 || text.compare(sign, 2, "0X") == 0;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
    if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
    if (hex) {
        if (value < -0xFFFFFFFFLL || value > 0xFFFFFFFFLL) return std::nullopt;
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    int32_t value;
    std::memcpy(&value, data, 4);
    const bool otherCase = (data[4] & 1) != 0;
    const std::string_view section = otherCase ? "LEVEL" : "Level";
    const std::string_view key = otherCase ? "number" : "Number";
    const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);

    // The number reader agrees with the plain reading on the bytes as a value.
    CHECK(orvan::ParseIniNumber(text) == ReferenceNumber(text));

    const std::optional<int32_t> before = orvan::ReadIniInteger(text, section, key);
    const std::optional<int32_t> otherBefore = orvan::ReadIniInteger(text, "Other", "Number");
    const std::optional<int32_t> siblingBefore = orvan::ReadIniInteger(text, "Level", "Key");
    (void)before;

    const std::string out = orvan::WriteIniInteger(text, section, key, value);
    CHECK(orvan::ReadIniInteger(out, "Level", "Number") == value);
    CHECK(orvan::WriteIniInteger(out, section, key, value) == out);
    CHECK(orvan::ReadIniInteger(out, "Other", "Number") == otherBefore);
    CHECK(orvan::ReadIniInteger(out, "Level", "Key") == siblingBefore);

    // The one changed place: text = A R B, out = A I B with A and B as long as
    // possible.
    size_t prefix = 0;
    while (prefix < text.size() && prefix < out.size() && text[prefix] == out[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < text.size() - prefix && suffix < out.size() - prefix &&
           text[text.size() - 1 - suffix] == out[out.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed = text.substr(prefix, text.size() - prefix - suffix);
    const std::string_view inserted =
        std::string_view(out).substr(prefix, out.size() - prefix - suffix);
    CHECK(removed.find('\n') == std::string_view::npos);
    CHECK(removed.empty() || inserted.find('\n') == std::string_view::npos);
    return 0;
}
