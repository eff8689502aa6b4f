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

// What kind of token a character starts.
enum TStart : std::uint8_t {
    skEnd,         // 0: the line ends here
    skWord,        // letters, # _ ~
    skNumber,      // digits, - $
    skQuote,       // ' "
    skComment,     // ;
    skBlank,       // space, tab
    skPunctuation, // [ ] , : < =
    skOther,
};

constexpr std::array<std::uint8_t, 256> StartKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const unsigned char u = Upper(static_cast<unsigned char>(c));
        std::uint8_t k = skOther;
        if (c == 0)
            k = skEnd;
        else if (IsLetter(u) || IsSpecial(u))
            k = skWord;
        else if (IsDigit(u) || u == '-' || u == '$')
            k = skNumber;
        else if (IsQuote(u))
            k = skQuote;
        else if (u == ';')
            k = skComment;
        else if (IsBlank(u))
            k = skBlank;
        else if (IsPunctuation(u))
            k = skPunctuation;
        kinds[static_cast<std::size_t>(c)] = k;
    }
    return kinds;
}();

constexpr std::array<unsigned char, 256> UpperCase = [] {
    std::array<unsigned char, 256> upper{};
    for (int c = 0; c < 256; ++c)
        upper[static_cast<std::size_t>(c)] = Upper(static_cast<unsigned char>(c));
    return upper;
}();

// A digit's value in base 16 (either case), 255 for anything else.
constexpr std::array<std::uint8_t, 256> DigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    for (int c = 0; c < 256; ++c) {
        const unsigned char u = Upper(static_cast<unsigned char>(c));
        values[static_cast<std::size_t>(c)] =
            IsDigit(u) ? static_cast<std::uint8_t>(u - '0')
                       : (IsHexLetter(u) ? static_cast<std::uint8_t>(u - 'A' + 10) : 255);
    }
    return values;
}();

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

// Mnemonics found by their key in one step: the top five bits of key times
// MnemonicMultiplier differ for every mnemonic, and MnemonicSlots holds each
// one's index plus one in its slot (0 in the others).
constexpr int MnemonicSlotBits = 5;
constexpr std::size_t MnemonicSlot(std::uint64_t key, std::uint64_t multiplier)
{
    return static_cast<std::size_t>((key * multiplier) >> (64 - MnemonicSlotBits));
}

constexpr std::uint64_t MnemonicMultiplier = [] {
    for (std::uint64_t n = 1;; ++n) {
        const std::uint64_t m = (n * 0x9E3779B97F4A7C15u) | 1u;
        bool taken[1 << MnemonicSlotBits] = {};
        bool clash = false;
        for (std::size_t i = 0; i < MnemonicCount && !clash; ++i) {
            const std::size_t slot = MnemonicSlot(MnemonicKeys[i], m);
            clash = taken[slot];
            taken[slot] = true;
        }
        if (!clash)
            return m;
    }
}();

constexpr std::array<std::uint8_t, 1 << MnemonicSlotBits> MnemonicSlots = [] {
    std::array<std::uint8_t, 1 << MnemonicSlotBits> slots{};
    for (std::size_t i = 0; i < MnemonicCount; ++i)
        slots[MnemonicSlot(MnemonicKeys[i], MnemonicMultiplier)] = static_cast<std::uint8_t>(i + 1);
    return slots;
}();

inline int DigitValue(unsigned char c, int base)
{
    const int d = DigitValues[c];
    return d < base ? d : -1;
}

} // namespace

TAsmParser::TAsmParser(TAsmLineSource& source) : source_(source) {}

TAsmParser::~TAsmParser()
{
    FreeTokens();
    FreeLabels();
}

char* TAsmParser::LineBuffer() const
{
    const int capacity = std::max(LineLength, SharedBufferLength) + 1;
    if (!buffer_ || capacity != capacity_) {
        buffer_ = std::make_unique<char[]>(static_cast<std::size_t>(capacity));
        capacity_ = capacity;
    }
    return buffer_.get();
}

void TAsmParser::HoldLine(const char* chars) const
{
    char* buf = LineBuffer();
    if (LineLength > 0)
        std::memcpy(buf, chars, static_cast<std::size_t>(LineLength));
    buf[LineLength] = 0;
    line_ = buf;
}

void TAsmParser::LoadLine(int n)
{
    LineNumber = n;
    inPlace_ = false;
    int start = 0;
    std::string_view chars;
    if (source_.LineInMemory(n, start, chars)) {
        // The line's characters without a break: copied and closed by a 0.
        LineStart = start;
        LineLength = static_cast<int>(chars.size());
        LineEnd = LineStart + LineLength + 2;
        HoldLine(chars.data());
        return;
    }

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

const char* TAsmParser::Line() const
{
    if (!line_)
        return "";
    if (inPlace_) {
        // Into the buffer, as LoadLine leaves a line.
        HoldLine(line_);
        inPlace_ = false;
    }
    return line_;
}

void TAsmParser::SetText(const char* text)
{
    LineNumber = -1;
    inPlace_ = false;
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

TToken* TAsmParser::NewToken()
{
    if (next_ == blockEnd_) {
        const std::size_t block = next_ ? poolBlock_ + 1 : 0;
        if (block == pool_.size())
            pool_.push_back(std::make_unique<TToken[]>(TokenBlock));
        poolBlock_ = block;
        next_ = pool_[block].get();
        blockEnd_ = next_ + TokenBlock;
    }
    return next_++;
}

namespace {

QUORBEL_INLINE void ClassifyWord(TToken& t, const unsigned char* s)
{
    t.Kind = twLabel;
    const int length = t.End - t.Start;
    const unsigned char* w = s + t.Start;
    if (length > MaxMnemonicLength)
        return;
    std::uint64_t key = static_cast<std::uint64_t>(length) << 56;
    switch (length) {
    case 5: key |= static_cast<std::uint64_t>(UpperCase[w[4]]) << 32; [[fallthrough]];
    case 4: key |= static_cast<std::uint64_t>(UpperCase[w[3]]) << 24; [[fallthrough]];
    case 3: key |= static_cast<std::uint64_t>(UpperCase[w[2]]) << 16; [[fallthrough]];
    case 2: key |= static_cast<std::uint64_t>(UpperCase[w[1]]) << 8; [[fallthrough]];
    default: key |= UpperCase[w[0]]; break;
    }
    const std::size_t entry = MnemonicSlots[MnemonicSlot(key, MnemonicMultiplier)];
    if (entry != 0 && MnemonicKeys[entry - 1] == key) {
        t.Kind = twMnemonic;
        t.Value = Mnemonics[entry - 1].Code;
        return;
    }
    if (length == 2 && UpperCase[w[0]] == 'R') {
        const int d = DigitValues[w[1]];
        if (d < 16) {
            t.Kind = twRegister;
            t.Value = d;
        }
    }
}

QUORBEL_INLINE void EvaluateNumber(TToken& t, const unsigned char* s)
{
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
    } else if (s[first] == '0' && first < last && UpperCase[s[first + 1]] == 'X') {
        base = 16;
        first += 2;
    } else {
        switch (UpperCase[s[last]]) {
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
    // Seven digits stay below 16^7, far from overflowing.
    for (const int quick = std::min(last, first + 6); i <= quick; ++i) {
        const int d = DigitValue(s[i], base);
        if (d < 0)
            break;
        magnitude = magnitude * base + d;
    }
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

// Scans the token that starts at pos into t, which is cleared first; pos is
// inside the line, s[pos] is not 0 and kind is its StartKinds entry. The line is read up to length
// and no further; the byte at length is readable (a line break or a 0) and belongs to no token.
// Returns the token's End.
QUORBEL_INLINE int ScanInto(TToken& t, const unsigned char* s, int length, int pos,
                            std::uint8_t kind)
{
    t = TToken{};
    t.Start = pos;
    const unsigned char raw = s[pos];
    int p = pos + 1;
    switch (kind) {
    case skWord:
        t.Class = tcWord;
        while (Is(s[p], ccWord))
            ++p;
        t.End = p;
        ClassifyWord(t, s);
        break;
    case skNumber:
        t.Class = tcLiteral;
        t.Kind = twNumber;
        while (Is(s[p], ccNumberBody))
            ++p;
        if (UpperCase[s[p]] == 'H')
            ++p;
        t.End = p;
        EvaluateNumber(t, s);
        break;
    case skQuote:
        t.Class = tcLiteral;
        t.Kind = twString;
        while (p < length && s[p] != 0 && s[p] != raw)
            ++p;
        if (p < length && s[p] == raw) {
            ++p;
            t.Value = 1;
        }
        t.End = p;
        break;
    case skComment:
        t.Class = tcText;
        t.Kind = twComment;
        t.End = length;
        break;
    case skBlank:
        t.Class = tcText;
        t.Kind = twSpace;
        while (Is(s[p], ccBlank))
            ++p;
        t.End = p;
        break;
    case skPunctuation:
        t.Class = tcPunctuation;
        if (raw == '<') {
            if (s[p] == '=') {
                ++p;
                t.Kind = twLessEqual;
            } else {
                t.Kind = twLess;
            }
        } else {
            t.Kind = static_cast<TTokenWhat>(raw);
        }
        t.End = p;
        break;
    default:
        t.Class = tcText;
        t.Kind = twOther;
        while (p < length && s[p] != 0 && !Is(s[p], ccStarts))
            ++p;
        t.End = p;
        break;
    }
    return t.End;
}

} // namespace

TToken* TAsmParser::ScanToken(int& pos)
{
    if (!line_ || pos < 0 || pos >= LineLength || line_[pos] == 0)
        return nullptr;
    const auto* s = reinterpret_cast<const unsigned char*>(line_);
    TToken* t = NewToken();
    pos = ScanInto(*t, s, LineLength, pos, StartKinds[s[pos]]);
    return t;
}

void TAsmParser::Tokenize()
{
    TokenizeLine<true>();
}

void TAsmParser::TokenizeStatement()
{
    TokenizeLine<false>();
}

// The tokens of the current line, blanks as tokens of their own or passed over.
template <bool Blanks> QUORBEL_INLINE void TAsmParser::TokenizeLine()
{
    FreeTokens();
    if (!line_)
        return;
    // Local copies: the stores into tokens cannot then touch them.
    const auto* const s = reinterpret_cast<const unsigned char*>(line_);
    const int length = LineLength;
    TToken* next = next_;
    TToken* blockEnd = blockEnd_;
    TToken** link = &Tokens;
    int pos = 0;
    while (pos < length) {
        const std::uint8_t kind = StartKinds[s[pos]];
        if (kind == skEnd)
            break;
        if constexpr (!Blanks) {
            if (kind == skBlank) {
                // The byte at length is no blank.
                while (Is(s[++pos], ccBlank)) {
                }
                continue;
            }
        }
        if (next == blockEnd) {
            next_ = next;
            NewToken();
            next = next_ - 1;
            blockEnd = blockEnd_;
        }
        TToken* t = next++;
        pos = ScanInto(*t, s, length, pos, kind);
        *link = t;
        link = &t->Next;
    }
    next_ = next;
}

TStatementEnd TAsmParser::QuickStatement()
{
    if (!line_)
        return TStatementEnd::NextLine;
    const auto* const s = reinterpret_cast<const unsigned char*>(line_);
    const int length = LineLength;
    // The byte at length is no blank and starts nothing (a line break or a 0).
    auto skipBlanks = [s](int pos) {
        while (Is(s[pos], ccBlank))
            ++pos;
        return pos;
    };
    auto kindAt = [s, length](int pos) {
        return pos < length ? StartKinds[s[pos]] : std::uint8_t{skEnd};
    };
    int pos = skipBlanks(0);
    std::uint8_t kind = kindAt(pos);
    if (kind != skWord)
        return TStatementEnd::NextLine;
    TToken word;
    pos = skipBlanks(ScanInto(word, s, length, pos, kind));
    if (word.Kind != twMnemonic)
        return TStatementEnd::NextLine;
    const int code = word.Value;
    kind = kindAt(pos);
    if (code == opHalt) {
        if (kind != skEnd && kind != skComment)
            return TStatementEnd::NextLine;
        Tokens = nullptr;
        return EmitByte(FirstByte(opHalt)) && EmitByte(0) ? TStatementEnd::Done
                                                          : TStatementEnd::Abort;
    }
    if ((code != mcOrg && code != mcJmp && code != mcDb) || kind != skNumber)
        return TStatementEnd::NextLine;
    TToken number;
    pos = skipBlanks(ScanInto(number, s, length, pos, kind));
    kind = kindAt(pos);
    if (kind != skEnd && kind != skComment)
        return TStatementEnd::NextLine;
    Tokens = nullptr;
    switch (code) {
    case mcOrg:
        if (CheckRange(&number, 0, 255))
            locationCounter_ = number.Value;
        else
            Report(LineNumber, number.End, LastError);
        return TStatementEnd::Done;
    case mcJmp:
        return EmitByte(FirstByte(opJumpEqual)) && EmitNumber(&number, 0, 255)
                   ? TStatementEnd::Done
                   : TStatementEnd::Abort;
    default: return EmitNumber(&number, -128, 255) ? TStatementEnd::Done : TStatementEnd::Abort;
    }
}

TToken* TAsmParser::NextToken(int& pos)
{
    return ScanToken(pos);
}
