#include <algorithm>
#include <cstring>

#include "assembler/Asmparse.h"
#include "machine/Instructions.h"

namespace {

// Lines up to this length share one buffer.
constexpr int SharedBufferLength = 512;
// Tokens are kept in blocks of this many.
constexpr std::size_t TokenBlock = 64;

constexpr unsigned char Upper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}
constexpr bool IsLetter(unsigned char u)
{
    return u >= 'A' && u <= 'Z';
}
constexpr bool IsSpecial(unsigned char u)
{
    return u == '#' || u == '_' || u == '~';
}
constexpr bool IsDigit(unsigned char u)
{
    return u >= '0' && u <= '9';
}
constexpr bool IsHexLetter(unsigned char u)
{
    return u >= 'A' && u <= 'F';
}
constexpr bool IsQuote(unsigned char u)
{
    return u == '\'' || u == '"';
}
constexpr bool IsBlank(unsigned char u)
{
    return u == ' ' || u == '\t';
}
constexpr bool IsPunctuation(unsigned char u)
{
    return u == '[' || u == ']' || u == ',' || u == ':' || u == '<' || u == '=';
}
constexpr bool IsWordChar(unsigned char u)
{
    return IsLetter(u) || IsSpecial(u) || IsDigit(u);
}
constexpr bool StartsToken(unsigned char u)
{
    return IsLetter(u) || IsSpecial(u) || IsDigit(u) || u == '-' || u == '$' || IsQuote(u) ||
           u == ';' || IsBlank(u) || IsPunctuation(u);
}

// Character classes of raw bytes, for the tokenizer's inner loops.
enum : std::uint8_t {
    ccWord = 1,       // letters (either case), digits, # _ ~
    ccNumberBody = 2, // digits, A-F, X (either case)
    ccBlank = 4,      // space, tab
    ccStarts = 8,     // a character that starts a token
};

constexpr std::array<std::uint8_t, 256> CharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const unsigned char u = Upper(static_cast<unsigned char>(c));
        std::uint8_t k = 0;
        if (IsWordChar(u))
            k |= ccWord;
        if (u == 'X' || IsHexLetter(u) || IsDigit(u))
            k |= ccNumberBody;
        if (IsBlank(u))
            k |= ccBlank;
        if (StartsToken(u))
            k |= ccStarts;
        classes[static_cast<std::size_t>(c)] = k;
    }
    return classes;
}();

inline bool Is(unsigned char c, std::uint8_t cls)
{
    return (CharClasses[c] & cls) != 0;
}

#if defined(__GNUC__)
#define QUORBEL_INLINE inline __attribute__((always_inline))
#else
#define QUORBEL_INLINE inline
#endif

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

constexpr int MaxMnemonicLength = 5;

// A word of at most MaxMnemonicLength characters in capitals, with its
// length, in one number: equal keys are the same word in any case.
constexpr std::uint64_t WordKey(const char* w, int length)
{
    std::uint64_t key = static_cast<std::uint64_t>(length) << 56;
    for (int i = 0; i < length; ++i)
        key |= static_cast<std::uint64_t>(Upper(static_cast<unsigned char>(w[i]))) << (8 * i);
    return key;
}

constexpr std::size_t MnemonicCount = sizeof Mnemonics / sizeof Mnemonics[0];

constexpr std::array<std::uint64_t, MnemonicCount> MnemonicKeys = [] {
    std::array<std::uint64_t, MnemonicCount> keys{};
    for (std::size_t i = 0; i < MnemonicCount; ++i)
        keys[i] = WordKey(Mnemonics[i].Word, Mnemonics[i].Length);
    return keys;
}();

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

void TAsmParser::LoadLine(int n)
{
    LineNumber = n;
    int start = 0;
    std::string_view chars;
    if (source_.LineInMemory(n, start, chars)) {
        // The line's characters without a break: copied and closed by a 0.
        LineStart = start;
        LineLength = static_cast<int>(chars.size());
        LineEnd = LineStart + LineLength + 2;
        const int capacity = std::max(LineLength, SharedBufferLength) + 1;
        if (!buffer_ || capacity != capacity_) {
            buffer_ = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
            capacity_ = capacity;
        }
        char* buf = buffer_.get();
        if (LineLength > 0)
            std::memcpy(buf, chars.data(), chars.size());
        buf[LineLength] = 0;
        line_ = buf;
        return;
    }

    const bool inside = n >= 0 && n < source_.LineCount();
    LineStart = inside ? source_.LineStart(n) : 0;
    LineLength = inside ? std::max(0, source_.LineLength(LineStart)) : 0;
    LineEnd = LineStart + LineLength + 2;

    const int capacity = std::max(LineLength, SharedBufferLength) + 1;
    if (!buffer_ || capacity != capacity_) {
        buffer_ = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
        capacity_ = capacity;
    }
    char* buf = buffer_.get();
    std::string text = inside ? source_.LineText(n) : std::string();
    // The text as far as the buffer holds it, a line break after the line's
    // length included.
    const int copied = std::min(capacity, static_cast<int>(text.size()));
    if (copied > 0)
        std::memcpy(buf, text.data(), static_cast<std::size_t>(copied));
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
    buf[LineLength] = 0;
    line_ = buf;
}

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
    if (!t || !line_ || t->End <= t->Start || t->Start < 0 || t->End > LineLength)
        return {};
    return std::string(line_ + t->Start, line_ + t->End);
}

void TAsmParser::FreeTokens()
{
    Tokens = nullptr;
    poolBlock_ = 0;
    next_ = pool_.empty() ? nullptr : pool_[0].get();
    blockEnd_ = pool_.empty() ? nullptr : pool_[0].get() + TokenBlock;
}

QUORBEL_INLINE TToken* TAsmParser::NewToken()
{
    if (next_ == blockEnd_) {
        const std::size_t block = next_ ? poolBlock_ + 1 : 0;
        if (block == pool_.size())
            pool_.push_back(std::make_unique<TToken[]>(TokenBlock));
        poolBlock_ = block;
        next_ = pool_[block].get();
        blockEnd_ = next_ + TokenBlock;
    }
    TToken* t = next_++;
    *t = TToken{};
    return t;
}

QUORBEL_INLINE TToken* TAsmParser::ScanToken(int& pos)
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
        while (Is(s[p], ccWord))
            ++p;
        t->End = p;
        ClassifyWord(*t);
    } else if (IsDigit(c) || c == '-' || c == '$') {
        t->Class = tcLiteral;
        t->Kind = twNumber;
        while (Is(s[p], ccNumberBody))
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
        while (Is(s[p], ccBlank))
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
            t->Kind = static_cast<TTokenWhat>(c);
        }
        t->End = p;
    } else {
        t->Class = tcText;
        t->Kind = twOther;
        while (s[p] != 0 && !Is(s[p], ccStarts))
            ++p;
        t->End = p;
    }
    pos = t->End;
    return t;
}

QUORBEL_INLINE void TAsmParser::ClassifyWord(TToken& t) const
{
    t.Kind = twLabel;
    const int length = t.End - t.Start;
    const char* w = line_ + t.Start;
    if (length <= MaxMnemonicLength) {
        const std::uint64_t key = WordKey(w, length);
        for (const TMnemonic& m : Mnemonics)
            if (MnemonicKeys[static_cast<std::size_t>(&m - Mnemonics)] == key) {
                t.Kind = twMnemonic;
                t.Value = m.Code;
                return;
            }
    }
    if (length == 2 && Upper(static_cast<unsigned char>(w[0])) == 'R') {
        const int d = DigitValue(static_cast<unsigned char>(w[1]), 16);
        if (d >= 0) {
            t.Kind = twRegister;
            t.Value = d;
        }
    }
}

QUORBEL_INLINE void TAsmParser::EvaluateNumber(TToken& t) const
{
    const auto* s = reinterpret_cast<const unsigned char*>(line_);
    int first = t.Start;
    int last = t.End - 1;
    t.Valid = t.WellFormed = true;
    t.Value = 0;
    long long magnitude = 0;
    int sign = 1;
    int base = 10;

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
    if (base == 10 && first <= last && s[first] == '-') {
        ++first;
        sign = -1;
    }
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

void TAsmParser::Tokenize()
{
    FreeTokens();
    TToken* last = nullptr;
    int pos = 0;
    while (TToken* t = ScanToken(pos)) {
        if (last)
            last->Next = t;
        else
            Tokens = t;
        last = t;
    }
}

TToken* TAsmParser::NextToken(int& pos)
{
    return ScanToken(pos);
}

void TAsmParser::SkipSpaces(TToken*& t)
{
    while (t && t->Kind == twSpace)
        t = t->Next;
}

void TAsmParser::NextNonSpace(TToken*& t)
{
    if (t)
        t = t->Next;
    SkipSpaces(t);
}
