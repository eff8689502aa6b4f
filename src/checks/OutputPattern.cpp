/*
 * Checks and runs regular expressions through RE2, and puts its refusals into words for whoever
 * wrote the pattern. PatternProblem scans the text with CountProblem, then compiles it and passes
 * a failed compile to Re2Problem. PatternFound applies the same two tests before it caches a
 * pattern, so a pattern with a problem finds nothing. Both must compile with the same
 * PatternOptions, or they could disagree about a pattern.
 */
#include "checks/OutputPattern.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include <re2/re2.h>

namespace {

// RE2's own bound on a repeat count.
constexpr long MaxRepeat = 1000;

RE2::Options PatternOptions()
{
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_log_errors(false);
    return options;
}

// RE2 reads a count it cannot parse ({4294967297}) as literal text; a teacher
// means a repeat there, so every brace that looks like a count is checked.
std::optional<std::string> CountProblem(std::string_view p)
{
    // True between [ and its closing ], where { is an ordinary member and starts no count.
    bool inClass = false;
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '\\') {
            if (i + 1 < p.size() && p[i + 1] == 'Q') { // \Q...\E is literal
                const size_t end = p.find("\\E", i + 2);
                // Lands on the E of \E, so that the loop's ++i goes on after it. Without \E the
                // literal runs to the end of the pattern.
                i = end == std::string_view::npos ? p.size() : end + 1;
            } else {
                // Skips the escaped character, so the brace in \{5000} starts no count.
                ++i;
            }
            continue;
        }
        if (inClass) {
            inClass = c != ']';
            continue;
        }
        if (c == '[') {
            inClass = true;
            if (i + 1 < p.size() && p[i + 1] == '^')
                ++i;
            if (i + 1 < p.size() && p[i + 1] == ']')
                ++i; // a leading ] is a member
            continue;
        }
        if (c != '{')
            continue;
        size_t j = i + 1;
        auto number = [&](std::string_view& digits) {
            const size_t from = j;
            while (j < p.size() && p[j] >= '0' && p[j] <= '9')
                ++j;
            digits = p.substr(from, j - from);
        };
        std::string_view low, high;
        number(low);
        if (low.empty())
            continue;
        if (j < p.size() && p[j] == ',') {
            ++j;
            number(high);
        }
        if (j >= p.size() || p[j] != '}')
            continue;
        for (std::string_view digits : {low, high}) {
            // Leading zeros are dropped before the length test, so {0005} counts as 5. More than
            // four significant digits are above 1000 in any case, which leaves std::stol only
            // short numbers that cannot overflow. A missing upper count, as in {3,}, is empty and
            // passes.
            const size_t first = digits.find_first_not_of('0');
            const std::string_view significant =
                first == std::string_view::npos ? std::string_view{} : digits.substr(first);
            if (significant.size() > 4 ||
                (!significant.empty() && std::stol(std::string(significant)) > MaxRepeat))
                return "repeat count " + std::string(p.substr(i, j - i + 1)) +
                       " is above 1000, the most a pattern may repeat";
        }
        i = j;
    }
    return std::nullopt;
}

std::string Re2Problem(const RE2& re, std::string_view pattern)
{
    const std::string& arg = re.error_arg();
    switch (re.error_code()) {
    case RE2::ErrorBadEscape:
        if (arg.size() == 2 && arg[1] >= '1' && arg[1] <= '9')
            return "back-reference " + arg + " is not supported";
        if (arg == "\\k")
            return "named back-reference \\k<...> is not supported";
        return "escape " + arg + " is not supported";
    case RE2::ErrorBadPerlOp: {
        // When arg is only (?<, the pattern text from its first occurrence on tells the
        // look-behinds (?<= and (?<! from a named group. Those two tests must therefore come
        // before the plain (?< one.
        const size_t at = pattern.find(arg);
        const std::string_view rest =
            at == std::string_view::npos ? std::string_view{} : pattern.substr(at);
        if (arg == "(?=")
            return "look-ahead (?=...) is not supported";
        if (arg == "(?!")
            return "negative look-ahead (?!...) is not supported";
        if (rest.rfind("(?<=", 0) == 0)
            return "look-behind (?<=...) is not supported";
        if (rest.rfind("(?<!", 0) == 0)
            return "negative look-behind (?<!...) is not supported";
        if (arg == "(?<")
            return "a named group is written (?P<name>...), not (?<name>...)";
        if (arg == "(?>")
            return "atomic group (?>...) is not supported";
        return "group " + arg + " is not supported";
    }
    case RE2::ErrorRepeatSize:
        return "repeat count " + arg +
               " is too large (at most 1000, repeats inside repeats multiplied)";
    case RE2::ErrorRepeatOp: return "repeat " + arg + " is not supported";
    case RE2::ErrorPatternTooLarge: return "the pattern is too large";
    default: return "no regular expression: " + re.error();
    }
}

} // namespace

std::optional<std::string> PatternProblem(const std::string& pattern)
{
    if (auto problem = CountProblem(pattern))
        return problem;
    const RE2 re(pattern, PatternOptions());
    if (!re.ok())
        return Re2Problem(re, pattern);
    return std::nullopt;
}

bool PatternFound(const std::string& pattern, const std::string& text)
{
    // A batch uses a few patterns many times: each thread compiles each once.
    thread_local std::unordered_map<std::string, std::unique_ptr<RE2>> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end()) {
        // Caps the cache at 256 patterns per thread by emptying it whole; a dropped pattern is
        // compiled again at its next use. The iterator gets a new value from emplace below, so
        // clearing leaves no stale one in use.
        if (compiled.size() >= 256)
            compiled.clear();
        auto re = std::make_unique<RE2>(pattern, PatternOptions());
        // A refused pattern is stored as null, so later calls answer false without compiling it
        // again.
        if (!re->ok() || CountProblem(pattern))
            re.reset();
        it = compiled.emplace(pattern, std::move(re)).first;
    }
    return it->second && RE2::PartialMatch(text, *it->second);
}
