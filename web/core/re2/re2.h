#pragma once
// The part of RE2's interface the checks room uses, for the browser build,
// where no C++ RE2 library exists: each pattern is compiled and searched by
// RE2 itself in Google's WebAssembly build from the npm registry (re2-wasm),
// which the page loads beside its own module (Re2Bridge.cpp, src/re2.js).
// Patterns and texts are bytes, passed one character per byte, so RE2's
// UTF-8 mode over characters U+0000-U+00FF reads them as Latin-1 does.
#include <string>

class RE2 {
public:
    // RE2's error codes, in RE2's order.
    enum ErrorCode {
        NoError = 0,
        ErrorInternal,
        ErrorBadEscape,
        ErrorBadCharClass,
        ErrorBadCharRange,
        ErrorMissingBracket,
        ErrorMissingParen,
        ErrorUnexpectedParen,
        ErrorTrailingBackslash,
        ErrorRepeatArgument,
        ErrorRepeatSize,
        ErrorRepeatOp,
        ErrorBadPerlOp,
        ErrorBadUTF8,
        ErrorBadNamedCapture,
        ErrorPatternTooLarge,
    };

    class Options {
    public:
        enum Encoding { EncodingUTF8 = 1, EncodingLatin1 };
        void set_encoding(Encoding) {} // always bytes as Latin-1, see above
        void set_log_errors(bool) {}
    };

    RE2(const std::string& pattern, const Options& options);
    ~RE2();
    RE2(const RE2&) = delete;
    RE2& operator=(const RE2&) = delete;

    bool ok() const { return code_ == NoError; }
    const std::string& error() const { return error_; }
    ErrorCode error_code() const { return code_; }
    const std::string& error_arg() const { return arg_; }

    // Whether the pattern matches somewhere in text.
    static bool PartialMatch(const std::string& text, const RE2& re);

private:
    int handle_ = -1;
    ErrorCode code_ = NoError;
    std::string error_;
    std::string arg_;
};
