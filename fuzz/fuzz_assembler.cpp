// Arbitrary bytes as source text: the assembler must neither crash nor hang,
// every report must point into the text, and the tokens of every line must
// cover it in order without gaps.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "assembler/Asmparse.h"

namespace {

void Fail(const char* what, int line, int a, int b)
{
    std::fprintf(stderr, "%s (line %d: %d, %d)\n", what, line, a, b);
    std::abort();
}

// Tokens from offset 0 onwards, each starting where the one before ended and
// none empty. They end where the tokenizer's line ends: at its first 0 byte,
// or at LineLength after a comment, which always runs to the end of the line.
void CheckCoverage(const TAsmParser& p, int line)
{
    const int zero = static_cast<int>(std::strlen(p.Line()));
    if (zero > p.LineLength)
        Fail("line buffer longer than the line", line, zero, p.LineLength);
    int end = 0;
    const TToken* last = nullptr;
    for (const TToken* t = p.Tokens; t; t = t->Next) {
        if (t->Start != end || t->End <= t->Start || t->End > p.LineLength)
            Fail("token out of place", line, t->Start, t->End);
        end = t->End;
        last = t;
    }
    const int expected = (last && last->Kind == twComment) ? p.LineLength : zero;
    if (end != expected)
        Fail("tokens do not cover the line", line, end, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringLineSource source(std::string(reinterpret_cast<const char*>(data), size));
    TAsmParser parser(source);

    parser.Assemble([&](int line, int column, const std::string& message) {
        if (line < 0 || line >= source.LineCount())
            Fail("report outside the text", line, column, source.LineCount());
        const int length = source.LineLength(source.LineStart(line));
        if (column < 0 || column > length)
            Fail("column outside the line", line, column, length);
        if (message.empty())
            Fail("empty message", line, column, length);
    });
    for (int a = 0; a < 256; ++a)
        if (parser.GetByte(a) != parser.CodeImage[a].Value)
            Fail("image and GetByte disagree", -1, a, parser.GetByte(a));

    for (int n = 0; n < source.LineCount(); ++n) {
        parser.LoadLine(n);
        parser.Tokenize();
        CheckCoverage(parser, n);
        parser.AssignFormats();
        CheckCoverage(parser, n);
        for (const TToken* t = parser.Tokens; t; t = t->Next)
            if (!t->Format || (t->Next && t->Next->Format == t->Format))
                Fail("formats not assigned or not merged", n, t->Start, t->End);

        // The highlighter's path over text not in the source.
        const std::string copy = source.LineText(n);
        parser.SetText(copy.c_str());
        parser.Tokenize();
        CheckCoverage(parser, n);
    }
    return 0;
}
