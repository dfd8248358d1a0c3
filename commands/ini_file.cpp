#include "commands/ini_file.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace orvan {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// One line of the file: [begin, end) without its line break.
struct Line {
    size_t begin;
    size_t end;
};

// Where the entry lives in the text.
struct EntryPlace {
    std::optional<Line> entry;         // the key's line in the first matching section
    std::optional<size_t> sectionEnd;  // where a missing key goes: after the header
    std::string_view value;
};

// Walks the lines of `text`; the visitor returns false to stop.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    size_t pos = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        if (!visit(Line{pos, end}, next)) return;
        pos = next;
    }
}

EntryPlace FindEntry(std::string_view text, std::string_view section, std::string_view key) {
    EntryPlace place;
    bool inSection = false;
    ForEachLine(text, [&](Line line, size_t next) {
        const std::string_view content = Trim(text.substr(line.begin, line.end - line.begin));
        if (!content.empty() && content.front() == '[') {
            const size_t close = content.find(']');
            const std::string_view name = Trim(content.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            inSection = SameName(name, section);
            if (inSection && !place.sectionEnd) place.sectionEnd = next;
            return true;
        }
        if (!inSection || content.empty() || content.front() == ';') return true;
        const size_t eq = content.find('=');
        if (eq == std::string_view::npos || !SameName(Trim(content.substr(0, eq)), key))
            return true;
        place.entry = line;
        place.value = Trim(content.substr(eq + 1));
        return false;
    });
    return place;
}

std::string_view LineBreakOf(std::string_view text) {
    const size_t lf = text.find('\n');
    return lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::optional<int32_t> ParseIniNumber(std::string_view value) {
    value = Trim(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    int base = 10;
    if (value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        base = 16;
        value.remove_prefix(2);
    }
    if (value.empty()) return std::nullopt;
    // Any number of digits (leading zeros included); the magnitude saturates
    // just past the 32-bit range so that long numbers are refused, not wrapped.
    constexpr int64_t kTooLarge = 0x100000000LL;
    int64_t magnitude = 0;
    for (const char c : value) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && Lower(c) >= 'a' && Lower(c) <= 'f')
            digit = Lower(c) - 'a' + 10;
        else
            return std::nullopt;
        magnitude = std::min(magnitude * base + digit, kTooLarge);
    }
    // Hexadecimal covers the full 32 bits, as written by a program that stores
    // the bit pattern; decimal must fit the signed range.
    if (base == 16) {
        if (magnitude >= kTooLarge) return std::nullopt;
        const auto bits = static_cast<uint32_t>(magnitude);
        const auto signedValue = static_cast<int32_t>(bits);
        return negative ? static_cast<int32_t>(0u - bits) : signedValue;
    }
    const int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<int32_t> ReadIniInteger(std::string_view text, std::string_view section,
                                      std::string_view key) {
    const EntryPlace place = FindEntry(text, section, key);
    if (!place.entry) return std::nullopt;
    return ParseIniNumber(place.value);
}

std::string WriteIniInteger(std::string_view text, std::string_view section, std::string_view key,
                            int32_t value) {
    const EntryPlace place = FindEntry(text, section, key);
    const std::string number = std::to_string(value);
    const std::string_view lineBreak = LineBreakOf(text);
    std::string out;
    if (place.entry) {
        // Keep the line up to its '=' and the blanks after it, and any
        // trailing carriage return.
        const Line line = *place.entry;
        size_t valueStart = text.find('=', line.begin) + 1;
        while (valueStart < line.end && (text[valueStart] == ' ' || text[valueStart] == '\t'))
            ++valueStart;
        size_t contentEnd = line.end;
        if (contentEnd > line.begin && text[contentEnd - 1] == '\r') --contentEnd;
        contentEnd = std::max(contentEnd, valueStart);
        out.append(text.substr(0, valueStart));
        out.append(number);
        out.append(text.substr(contentEnd));
        return out;
    }
    const std::string entry = std::string(key) + "=" + number;
    if (place.sectionEnd) {
        const size_t at = *place.sectionEnd;
        out.append(text.substr(0, at));
        if (at > 0 && text[at - 1] != '\n') out.append(lineBreak);  // header was the last line
        out.append(entry).append(lineBreak);
        out.append(text.substr(at));
        return out;
    }
    out.append(text);
    if (!out.empty() && out.back() != '\n') out.append(lineBreak);
    out.append("[").append(section).append("]").append(lineBreak);
    out.append(entry).append(lineBreak);
    return out;
}

namespace {

// The whole file, or nullopt when it cannot be read as a regular file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // The stream buffer reports a read error (a failing disk, a file that
    // refuses reads) by throwing; it means the file cannot be read, like any
    // other problem here.
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, int32_t fallback) {
    const std::optional<std::string> text = ReadWholeFile(path_);
    if (!text) return fallback;
    return ReadIniInteger(*text, section, key).value_or(fallback);
}

std::optional<std::string> IniFile::WriteInteger(std::string_view section, std::string_view key,
                                                 int32_t value) {
    namespace fs = std::filesystem;
    const std::string failure = "Unable to write to " + path_.string();
    std::error_code ec;
    // A link is followed: the file it names is the one replaced.
    fs::path target = path_;
    if (fs::is_symlink(fs::symlink_status(path_, ec))) {
        target = fs::weakly_canonical(path_, ec);
        if (ec) return failure;
    }
    const fs::file_status status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    std::string old;
    if (exists) {
        if (!fs::is_regular_file(status)) return failure;
        std::optional<std::string> text = ReadWholeFile(target);
        if (!text) return failure;  // never replace what could not be read
        old = std::move(*text);
    }
    const std::string updated = WriteIniInteger(old, section, key, value);
    if (exists && updated == old) return std::nullopt;  // already stored: nothing to write
    // A file marked read-only stays as it is.
    if (exists && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return failure;

    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return failure;
        out.write(updated.data(), static_cast<std::streamsize>(updated.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return failure;
        }
    }
    if (exists) fs::permissions(temporary, status.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return failure;
    }
    return std::nullopt;
}

}  // namespace orvan
