// RE2 for the browser build: the calls of re2/re2.h, answered by the npm
// package re2-wasm through globalThis.QuorbelRE2 (src/re2.js), which the
// page sets up before a check file is read.
#include "re2/re2.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

// Compiles the pattern; a handle, or -1 with the error text kept for
// quorbel_re2_error.
EM_JS(int, quorbel_re2_compile, (const char* pattern, int size),
      { return globalThis.QuorbelRE2.compile(HEAPU8.subarray(pattern, pattern + size)); });
// The last error as a 0-terminated byte string from malloc.
EM_JS(char*, quorbel_re2_error, (), {
    const text = globalThis.QuorbelRE2.lastError;
    const ptr = _malloc(text.length + 1);
    for (let i = 0; i < text.length; ++i)
        HEAPU8[ptr + i] = text.charCodeAt(i) & 0xff;
    HEAPU8[ptr + text.length] = 0;
    return ptr;
});
EM_JS(int, quorbel_re2_search, (int handle, const char* text, int size),
      { return globalThis.QuorbelRE2.search(handle, HEAPU8.subarray(text, text + size)) ? 1 : 0; });
EM_JS(void, quorbel_re2_release, (int handle), { globalThis.QuorbelRE2.release(handle); });

namespace {

// RE2's error texts are "CODE TEXT: ARGUMENT"; the code texts in RE2's order.
const char* const CodeTexts[] = {
    "no error",
    "unexpected error",
    "invalid escape sequence",
    "invalid character class",
    "invalid character class range",
    "missing ]",
    "missing )",
    "unexpected )",
    "trailing \\",
    "no argument for repetition operator",
    "invalid repetition size",
    "bad repetition operator",
    "invalid perl operator",
    "invalid UTF-8",
    "invalid named capture group",
    "pattern too large - compile failed",
};

} // namespace

RE2::RE2(const std::string& pattern, const Options&)
{
    handle_ = quorbel_re2_compile(pattern.data(), static_cast<int>(pattern.size()));
    if (handle_ >= 0)
        return;
    char* text = quorbel_re2_error();
    error_ = text;
    std::free(text);
    code_ = ErrorInternal;
    for (int code = ErrorInternal; code <= ErrorPatternTooLarge; ++code) {
        const std::string prefix = CodeTexts[code];
        if (error_ == prefix || error_.rfind(prefix + ": ", 0) == 0) {
            code_ = static_cast<ErrorCode>(code);
            arg_ = error_.size() > prefix.size() ? error_.substr(prefix.size() + 2) : "";
            break;
        }
    }
}

RE2::~RE2()
{
    if (handle_ >= 0)
        quorbel_re2_release(handle_);
}

bool RE2::PartialMatch(const std::string& text, const RE2& re)
{
    return re.handle_ >= 0 &&
           quorbel_re2_search(re.handle_, text.data(), static_cast<int>(text.size())) != 0;
}
