// The command-line tools' one number parser and their character helpers. The
// settings file reads its numbers with its own parser (`ParseIniNumber`), on
// purpose: it follows what the settings file has always accepted (blanks,
// "0x" hexadecimal, any number of digits) so that stored files keep their
// meaning, while the tools take only plain decimal words.
#pragma once

#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace orvan {

struct NumberForm {
    bool plusSign = false;  // a leading '+' is taken as well as '-'
    bool saturate = false;  // a number too large for T becomes T's limit
};

// A whole word of decimal digits with an optional sign, nothing else; false
// when the word is no such number or, unless saturated, does not fit T.
template <typename T>
bool ParseNumber(std::string_view text, T* value, NumberForm form = {}) {
    if (form.plusSign && !text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    if (text.empty() || ptr != end) return false;
    if (ec == std::errc::result_out_of_range && form.saturate) {
        *value =
            text.front() == '-' ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        return true;
    }
    return ec == std::errc();
}

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

inline char LowerCase(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

inline std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerCase(c);
    return out;
}

}  // namespace orvan
