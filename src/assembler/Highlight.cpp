#include "assembler/Asmparse.h"

namespace {
TCharFormat Derived(bool bold, bool italic, bool underline, int height, int r, int g, int b)
{
    TCharFormat f;
    f.Bold = bold;
    f.Italic = italic;
    f.Underline = underline;
    f.Height = height;
    f.Red = static_cast<std::uint8_t>(r);
    f.Green = static_cast<std::uint8_t>(g);
    f.Blue = static_cast<std::uint8_t>(b);
    return f;
}
} // namespace

const TCharFormat NormalFormat = Derived(false, false, false, 200, 0, 0, 0);
const TCharFormat KeywordFormat = Derived(true, false, false, 200, 0, 0, 0);
const TCharFormat NumericFormat = Derived(false, false, false, 200, 0, 0, 255);
const TCharFormat StringFormat = Derived(false, false, false, 200, 0, 0, 255);
const TCharFormat CommentFormat = Derived(false, true, false, 180, 0, 0, 128);
const TCharFormat ErrorFormat = Derived(false, false, true, 200, 0, 0, 0);
