/*
 * Holds one source line at a time and splits it into a linked list of tokens. LoadLine or SetText
 * provides the characters, Tokenize calls NextToken until the line ends, and the parser walks the
 * list with SkipSpaces and NextNonSpace. Tokens hold offsets into line_ and live in a reused pool,
 * so they are good only until the next line is loaded or tokenized.
 */
#include <algorithm>
#include <cstring>

#include "assembler/Asmparse.h"
#include "machine/Instructions.h"

namespace {

// Lines up to this length share one buffer.
constexpr int SharedBufferLength = 512;

// Changes ASCII letters only, so the result does not depend on the locale and bytes above 127 stay
// as they are.
inline unsigned char Upper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}
inline bool IsLetter(unsigned char u)
{
    return u >= 'A' && u <= 'Z';
}
inline bool IsSpecial(unsigned char u)
{
    return u == '#' || u == '_' || u == '~';
}
inline bool IsDigit(unsigned char u)
{
    return u >= '0' && u <= '9';
}
inline bool IsHexLetter(unsigned char u)
{
    return u >= 'A' && u <= 'F';
}
inline bool IsQuote(unsigned char u)
{
    return u == '\'' || u == '"';
}
inline bool IsBlank(unsigned char u)
{
    return u == ' ' || u == '\t';
}
inline bool IsPunctuation(unsigned char u)
{
    return u == '[' || u == ']' || u == ',' || u == ':' || u == '<' || u == '=';
}
inline bool IsWordChar(unsigned char u)
{
    return IsLetter(u) || IsSpecial(u) || IsDigit(u);
}
// Ends a run of unknown characters in NextToken. It must cover every character that has a branch
// of its own there, or such a character would be swallowed by a run before it.
inline bool StartsToken(unsigned char u)
{
    return IsLetter(u) || IsSpecial(u) || IsDigit(u) || u == '-' || u == '$' || IsQuote(u) ||
           u == ';' || IsBlank(u) || IsPunctuation(u);
}

struct TMnemonic {
    const char* Word;
    int Length;
    int Code;
};

constexpr TMnemonic Mnemonics[] = {
    {"OR", 2, opOr},       {"db", 2, mcDb},           {"AND", 3, opAnd},
    {"XOR", 3, opXor},     {"ROR", 3, opRotate},      {"org", 3, mcOrg},
    {"jmp", 3, mcJmp},     {"load", 4, mcLoad},       {"move", 4, opMove},
    {"addi", 4, opAddInt}, {"addf", 4, opAddFloat},   {"halt", 4, opHalt},
    {"store", 5, mcStore}, {"jmpEQ", 5, opJumpEqual}, {"jmpLE", 5, opJumpLessEqual},
};

// Gives -1 for a character that is no digit in this base: 'A' is 10 in base 16 but -1 in base 10.
int DigitValue(unsigned char c, int base)
{
    const unsigned char u = Upper(c);
    int d = -1;
    if (IsDigit(u))
        d = u - '0';
    else if (IsHexLetter(u))
        d = u - 'A' + 10;
    return d < base ? d : -1;
}

} // namespace

TAsmParser::TAsmParser(TAsmLineSource& source) : source_(source) {}

TAsmParser::~TAsmParser()
{
    FreeTokens();
    FreeLabels();
}

// The buffer, sized for a line of LineLength characters.
char* TAsmParser::LineBuffer()
{
    // Lines of up to 512 characters ask for the same 513 bytes and reuse the buffer; a longer one
    // gets its exact size and one more for the closing 0.
    const int capacity = std::max(LineLength, SharedBufferLength) + 1;
    if (!buffer_ || capacity != capacity_) {
        buffer_ = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
        capacity_ = capacity;
    }
    return buffer_.get();
}

void TAsmParser::LoadLine(int n)
{
    LineNumber = n;
    int start = 0;
    std::string_view chars;
    if (source_.LineInMemory(n, start, chars)) {
        // The line's characters without a break: copied and closed by a 0.
        LineStart = start;
        LineLength = static_cast<int>(chars.size());
        // Counts two characters for a line break, whatever the source really has there.
        LineEnd = LineStart + LineLength + 2;
        char* buf = LineBuffer();
        if (!chars.empty())
            std::memcpy(buf, chars.data(), chars.size());
        buf[LineLength] = 0;
        line_ = buf;
        return;
    }

    // A line number outside the source loads as an empty line.
    const bool inside = n >= 0 && n < source_.LineCount();
    LineStart = inside ? source_.LineStart(n) : 0;
    LineLength = inside ? std::max(0, source_.LineLength(LineStart)) : 0;
    LineEnd = LineStart + LineLength + 2;

    char* buf = LineBuffer();
    const int capacity = capacity_;
    std::string text = inside ? source_.LineText(n) : std::string();
    // The text as far as the buffer holds it, a line break after the line's
    // length included.
    const int copied = std::min(capacity, static_cast<int>(text.size()));
    if (copied > 0)
        std::memcpy(buf, text.data(), static_cast<std::size_t>(copied));
    // Clears the rest of the buffer, which may still hold an earlier, longer line.
    std::memset(buf + copied, 0, static_cast<std::size_t>(capacity - copied));

    // A source may hand over a line break with the line: cut the line where
    // the last run of CR/LF in the copied text begins, unless that run opens
    // the line.
    int last = copied - 1;
    while (last >= 0 && buf[last] != '\r' && buf[last] != '\n')
        --last;
    if (last >= 0) {
        int runStart = last;
        while (runStart > 0 && (buf[runStart - 1] == '\r' || buf[runStart - 1] == '\n'))
            --runStart;
        if (runStart > 0)
            buf[runStart] = 0;
    }
    // LineBuffer made room for this index. It also closes the line when no break was found above.
    buf[LineLength] = 0;
    line_ = buf;
}

// Takes text from outside the source, hence the -1 for number and place. A text that is given is
// not copied, so it must stay alive while its tokens are in use.
void TAsmParser::SetText(const char* text)
{
    LineNumber = -1;
    LineStart = -1;
    LineEnd = -1;
    buffer_.reset();
    capacity_ = 0;
    line_ = text ? text : "";
    LineLength = static_cast<int>(std::strlen(line_));
}

std::string TAsmParser::TokenText(const TToken* t) const
{
    // A token that is empty or reaches outside the current line gives an empty text.
    if (!t || !line_ || t->End <= t->Start || t->Start < 0 || t->End > LineLength)
        return {};
    return std::string(line_ + t->Start, line_ + t->End);
}

// Gives back no memory: the pool starts over, and the next tokens overwrite the old ones.
void TAsmParser::FreeTokens()
{
    Tokens = nullptr;
    poolUsed_ = 0;
}

TToken* TAsmParser::NewToken()
{
    // The list links tokens by address, so the pool must not move them when it grows.
    if (poolUsed_ == pool_.size())
        pool_.emplace_back();
    TToken* t = &pool_[poolUsed_++];
    *t = TToken{};
    return t;
}

void TAsmParser::Tokenize()
{
    FreeTokens();
    TToken* last = nullptr;
    int pos = 0;
    while (TToken* t = NextToken(pos)) {
        if (last)
            last->Next = t;
        else
            Tokens = t;
        last = t;
    }
}

// Reads the token at pos and moves pos past it. Each token takes at least one character, so
// Tokenize comes to an end. The scans need no length test, because the 0 that closes the line
// belongs to no character class and stops them.
TToken* TAsmParser::NextToken(int& pos)
{
    if (!line_ || pos < 0 || pos >= LineLength)
        return nullptr;
    const auto* s = reinterpret_cast<const unsigned char*>(line_);
    const unsigned char c = Upper(s[pos]);
    if (c == 0)
        return nullptr;

    TToken* t = NewToken();
    t->Start = pos;
    int p = pos + 1;
    if (IsLetter(c) || IsSpecial(c)) {
        t->Class = tcWord;
        while (IsWordChar(Upper(s[p])))
            ++p;
        t->End = p;
        ClassifyWord(*t);
    } else if (IsDigit(c) || c == '-' || c == '$') {
        t->Class = tcLiteral;
        t->Kind = twNumber;
        // Takes in more than a number can hold and leaves the judgement to EvaluateNumber. The
        // suffixes B and D pass as hex letters; H does not and is taken below.
        for (unsigned char u = Upper(s[p]); u == 'X' || IsHexLetter(u) || IsDigit(u);
             u = Upper(s[p]))
            ++p;
        if (Upper(s[p]) == 'H')
            ++p;
        t->End = p;
        EvaluateNumber(*t);
    } else if (IsQuote(c)) {
        t->Class = tcLiteral;
        t->Kind = twString;
        while (s[p] != 0 && s[p] != c)
            ++p;
        if (s[p] == c) {
            ++p;
            // Tells the db statement that the closing quote was found; without one the string runs
            // to the end of the text.
            t->Value = 1;
        }
        t->End = p;
    } else if (c == ';') {
        t->Class = tcText;
        t->Kind = twComment;
        t->End = LineLength;
    } else if (IsBlank(c)) {
        t->Class = tcText;
        t->Kind = twSpace;
        while (IsBlank(s[p]))
            ++p;
        t->End = p;
    } else if (IsPunctuation(c)) {
        t->Class = tcPunctuation;
        if (c == '<') {
            if (s[p] == '=') {
                ++p;
                t->Kind = twLessEqual;
            } else {
                t->Kind = twLess;
            }
        } else {
            // Relies on these token kinds having the codes of their characters as values.
            t->Kind = static_cast<TTokenWhat>(c);
        }
        t->End = p;
    } else {
        t->Class = tcText;
        t->Kind = twOther;
        while (s[p] != 0 && !StartsToken(Upper(s[p])))
            ++p;
        t->End = p;
    }
    pos = t->End;
    return t;
}

void TAsmParser::ClassifyWord(TToken& t) const
{
    // A word is a label unless it turns out to be a mnemonic or a register. Case does not matter
    // for those two.
    t.Kind = twLabel;
    const int length = t.End - t.Start;
    const char* w = line_ + t.Start;
    for (const TMnemonic& m : Mnemonics) {
        if (m.Length != length)
            continue;
        bool same = true;
        for (int i = 0; i < length && same; ++i)
            same = Upper(static_cast<unsigned char>(w[i])) ==
                   Upper(static_cast<unsigned char>(m.Word[i]));
        if (same) {
            t.Kind = twMnemonic;
            t.Value = m.Code;
            return;
        }
    }
    // R and one hex digit: "RA" is register 10, while "R10" is too long and stays a label.
    if (length == 2 && Upper(static_cast<unsigned char>(w[0])) == 'R') {
        const int d = DigitValue(static_cast<unsigned char>(w[1]), 16);
        if (d >= 0) {
            t.Kind = twRegister;
            t.Value = d;
        }
    }
}

// Sets Valid when Value can be used and WellFormed when the spelling is right. A number too large
// is well formed but not valid, so it is coloured as a number and still refused by CheckRange.
void TAsmParser::EvaluateNumber(TToken& t) const
{
    const auto* s = reinterpret_cast<const unsigned char*>(line_);
    int first = t.Start;
    int last = t.End - 1;
    t.Valid = t.WellFormed = true;
    t.Value = 0;
    long long magnitude = 0;
    int sign = 1;
    int base = 10;

    // The prefixes come before the suffixes, so the last letter of "$1B" is a digit and gives 27.
    // Without a prefix "101B" is binary 5, "12D" is decimal 12 and "1FH" is 31.
    if (s[first] == '$') {
        base = 16;
        ++first;
    } else if (s[first] == '0' && first < last && Upper(s[first + 1]) == 'X') {
        base = 16;
        first += 2;
    } else {
        switch (Upper(s[last])) {
        case 'D':
            base = 10;
            --last;
            break;
        case 'H':
            base = 16;
            --last;
            break;
        case 'B':
            base = 2;
            --last;
            break;
        default: break;
        }
    }
    // Only decimal numbers take a sign. In "-1FH" the minus is no digit, and the number is
    // malformed.
    if (base == 10 && first <= last && s[first] == '-') {
        ++first;
        sign = -1;
    }
    // No digits are left, as with "-", "$" or "0x".
    if (first > last) {
        t.Valid = t.WellFormed = false;
        return;
    }
    int i = first;
    bool overflow = false;
    for (; i <= last; ++i) {
        const int d = DigitValue(s[i], base);
        if (d < 0)
            break;
        // After an overflow the remaining digits are still checked for spelling but no longer
        // counted. 2147483648 passes the limit at its last digit, so Value keeps 214748364 and
        // Valid is false.
        if (overflow)
            continue;
        const long long next = magnitude * base + d;
        if (next > 2147483647LL) {
            overflow = true;
            t.Valid = false;
        } else {
            magnitude = next;
        }
    }
    t.WellFormed = i > last;
    if (!t.WellFormed)
        t.Valid = false;
    t.Value = static_cast<int>(sign * magnitude);
}

void TAsmParser::SkipSpaces(TToken*& t)
{
    while (t && t->Kind == twSpace)
        t = t->Next;
}

// A null token stays null, so statements can step on at the end of a line without a test of their
// own.
void TAsmParser::NextNonSpace(TToken*& t)
{
    if (t)
        t = t->Next;
    SkipSpaces(t);
}
