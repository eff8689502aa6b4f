/*
 * Turns a line's token list into runs of characters, each with one format. AssignFormats gives
 * each token the address of a shared constant, unlinks empty tokens and then joins neighbours
 * alike. It changes the list in place, so afterwards a token may cover several words and the list
 * no longer serves for assembling.
 */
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

const TCharFormat* TAsmParser::FormatOf(const TToken& t)
{
    switch (t.Kind) {
    case twOther:
    case twLess: return &ErrorFormat;
    case twMnemonic: return &KeywordFormat;
    case twNumber: return t.WellFormed ? &NumericFormat : &ErrorFormat;
    case twString: return &StringFormat;
    case twComment: return &CommentFormat;
    default: return &NormalFormat;
    }
}

void TAsmParser::AssignFormats()
{
    for (TToken* t = Tokens; t; t = t->Next)
        t->Format = FormatOf(*t);

    // link is the pointer that leads to the current token, so the first token is unlinked like the
    // others. The tokens belong to the pool and are not deleted.
    TToken** link = &Tokens;
    while (TToken* t = *link) {
        if (t->End == t->Start)
            *link = t->Next;
        else
            link = &t->Next;
    }

    // Formats are compared by address: a number and a string stay apart although their constants
    // hold equal values.
    for (TToken* t = Tokens; t; t = t->Next) {
        while (t->Next && t->Next->Format == t->Format) {
            t->End = t->Next->End;
            t->Next = t->Next->Next;
        }
    }
}
