#include "checks/TomlText.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "checks/CheckFile.h"

namespace {

// toml++ 3.3 asks a table with holes whether a code point is whitespace: for
// some code points between U+00A1 and U+FEFE that is undefined behaviour. They
// pass the parser as private-use stand-ins (same count of code points, so
// lines and columns stay) and come back in every text read from the file.
class TStandIns {
public:
    static constexpr char32_t First = 0xE000;

    TStandIns()
    {
        for (char32_t c = 0xA1; c < 0xFEFF; ++c) {
            const auto bucket = (static_cast<uint64_t>(c) - 0xA0u) / 0x3FAu;
            const bool decided = ((1ull << bucket) & 0x7FFFFFFFFFFFF75Eull) != 0 || c == 0x3000 ||
                                 bucket == 5 || bucket == 7;
            if (!decided) {
                index_[c] = static_cast<char32_t>(First + originals_.size());
                originals_.push_back(c);
            }
        }
    }
    char32_t Last() const { return static_cast<char32_t>(First + originals_.size() - 1); }
    std::optional<char32_t> StandIn(char32_t c) const
    {
        const auto it = index_.find(c);
        return it == index_.end() ? std::nullopt : std::optional<char32_t>(it->second);
    }
    char32_t Original(char32_t standIn) const { return originals_[standIn - First]; }

private:
    std::map<char32_t, char32_t> index_;
    std::vector<char32_t> originals_;
};

const TStandIns& StandIns()
{
    static const TStandIns table;
    return table;
}

// One UTF-8 sequence at text[i]: its code point and length, or length 0.
std::pair<char32_t, size_t> Decode(std::string_view text, size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t length = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (length == 0 || i + length > text.size())
        return {0, 0};
    char32_t cp = length == 1 ? c : c & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next >> 6) != 2)
            return {0, 0};
        cp = (cp << 6) | (next & 0x3Fu);
    }
    return {cp, length};
}

void Encode(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The text with stand-ins; a stand-in already in the text is an error.
std::string WithStandIns(std::string_view text, std::vector<TCheckFileError>& errors)
{
    const TStandIns& table = StandIns();
    std::string out;
    out.reserve(text.size());
    int line = 1, column = 1;
    for (size_t i = 0; i < text.size();) {
        const auto [cp, length] = Decode(text, i);
        if (length == 0) { // not UTF-8: the parser says so
            out += text[i++];
            ++column;
            continue;
        }
        if (cp >= TStandIns::First && cp <= table.Last()) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
            errors.push_back({line, column,
                              std::string("character ") + name +
                                  " (private use) is not allowed in a check file"});
        }
        if (const auto standIn = table.StandIn(cp))
            Encode(*standIn, out);
        else
            out.append(text, i, length);
        i += length;
        if (cp == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return out;
}

} // namespace

std::string Restored(std::string_view text)
{
    const TStandIns& table = StandIns();
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto [cp, length] = Decode(text, i);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        if (cp >= TStandIns::First && cp <= table.Last())
            Encode(table.Original(cp), out);
        else
            out.append(text, i, length);
        i += length;
    }
    return out;
}

namespace {

// The line of text that holds a position (1-based), without its end.
std::string_view LineAt(std::string_view text, size_t line)
{
    size_t start = 0;
    for (size_t n = 1; n < line && start != std::string_view::npos; ++n) {
        start = text.find('\n', start);
        if (start != std::string_view::npos)
            ++start;
    }
    if (start == std::string_view::npos || start > text.size())
        return {};
    const size_t end = text.find('\n', start);
    std::string_view found = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!found.empty() && found.back() == '\r')
        found.remove_suffix(1);
    return found;
}

// The code point at a 1-based column (counted in code points, as toml++
// counts), or nullopt past the line's end.
std::optional<char32_t> CodePointAt(std::string_view lineText, size_t column)
{
    size_t at = 0;
    for (size_t n = 1; at < lineText.size(); ++n) {
        const auto [cp, length] = Decode(lineText, at);
        if (n == column)
            return length ? cp : static_cast<char32_t>(static_cast<unsigned char>(lineText[at]));
        at += length ? length : 1;
    }
    return std::nullopt;
}

// toml++ says what it met, not what the writer forgot: a string without its
// closing quote reads as a control character (the line feed) inside a string.
std::string Explained(const std::string& description, std::string_view lineText, size_t column)
{
    const bool inString = description.find("string") != std::string::npos;
    if (inString && description.find("control characters") != std::string::npos) {
        const std::optional<char32_t> c = CodePointAt(lineText, column);
        if (!c || *c == '\r' || *c == '\n')
            return "unterminated string: it needs its closing quote on the same line (\"\"\" "
                   "or ''' start a text over several lines)";
        char text[96];
        std::snprintf(text, sizeof text,
                      "control character U+%04X in a string: write it as \\u%04X",
                      static_cast<unsigned>(*c), static_cast<unsigned>(*c));
        return text;
    }
    if (inString && description.find("encountered end-of-file") != std::string::npos)
        return "unterminated string: the file ends before its closing quote";
    return description;
}

} // namespace

toml::table ParseToml(const std::string& text, const std::string& fileName)
{
    std::vector<TCheckFileError> standInErrors;
    const std::string safeText = WithStandIns(text, standInErrors);
    if (!standInErrors.empty())
        throw ECheckFileError(fileName, std::move(standInErrors));
    try {
        return toml::parse(safeText, fileName);
    } catch (const toml::parse_error& e) {
        const auto line = static_cast<size_t>(e.source().begin.line);
        const auto column = static_cast<size_t>(e.source().begin.column);
        throw ECheckFileError(fileName,
                              {{static_cast<int>(line), static_cast<int>(column),
                                Explained(Restored(e.description()), LineAt(text, line), column)}});
    }
}
