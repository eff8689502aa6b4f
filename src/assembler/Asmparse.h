#pragma once
// The Quorbel assembler: tokenizer, label table, one-pass parser with
// back-patching, and the error reports. Standard C++ only; the editor's
// highlighter uses the same tokenizer through SetText/LoadLine, Tokenize,
// AssignFormats and a walk over Tokens.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Where the parser reads its text from. Lines are counted from 0; character
// indexes are offsets in the whole text.
class TAsmLineSource {
public:
    virtual ~TAsmLineSource() = default;
    virtual int LineCount() const = 0;
    // Index of the first character of line n.
    virtual int LineStart(int n) const = 0;
    // Length, without its line break, of the line holding character index i.
    virtual int LineLength(int charIndex) const = 0;
    // The characters of line n (8-bit; a line break at its end is allowed).
    virtual std::string LineText(int n) const = 0;
    // Line n's start and characters (without its line break) where the
    // source keeps the text in memory; false where it does not, and then
    // LineStart, LineLength and LineText tell.
    virtual bool LineInMemory(int n, int& start, std::string_view& chars) const
    {
        (void)n;
        (void)start;
        (void)chars;
        return false;
    }
};

// A line source over a plain string; lines end at CR LF, LF or CR. A text
// ending in a line break has an empty last line after it, as an editor shows.
class TStringLineSource : public TAsmLineSource {
public:
    explicit TStringLineSource(std::string text = {});
    void SetSource(std::string text);
    const std::string& Text() const { return text_; }

    int LineCount() const override;
    int LineStart(int n) const override;
    int LineLength(int charIndex) const override;
    std::string LineText(int n) const override;
    bool LineInMemory(int n, int& start, std::string_view& chars) const override;

private:
    std::string text_;
    std::vector<int> starts_;      // first character of each line
    std::vector<int> lengths_;     // characters of each line, without the break
    mutable std::size_t hint_ = 0; // the line LineLength found last
};

// ---------------------------------------------------------------------------
// Tokens.
enum TTokenClass : std::uint8_t {
    tcWord = 0,        // labels, mnemonics, registers
    tcPunctuation = 1, //
    tcLiteral = 2,     // numbers, strings
    tcText = 3,        // comments, blanks, other characters
};

enum TTokenWhat : std::uint8_t {
    twOther = 0,
    twLess = 1,
    twMnemonic = 2,
    twRegister = 3,
    twLabel = 4,
    twComma = 44,
    twColon = 58,
    twLessEqual = 60,
    twEquals = 61,
    twOpenBracket = 91,
    twCloseBracket = 93,
    twNumber = 94,
    twString = 95,
    twComment = 96,
    twSpace = 97,
};

// A set of token kinds over 2..97; twOther and twLess can never be members.
class TTokenWhatSet {
public:
    static constexpr int Low = 2;
    static constexpr int High = 97;

    constexpr TTokenWhatSet() = default;
    constexpr TTokenWhatSet(std::initializer_list<TTokenWhat> kinds)
    {
        for (TTokenWhat k : kinds)
            Include(k);
    }
    constexpr bool Contains(TTokenWhat k) const
    {
        return k >= Low && k <= High && ((bits_[k / 64] >> (k % 64)) & 1u) != 0;
    }
    constexpr void Include(TTokenWhat k)
    {
        if (k >= Low && k <= High)
            bits_[k / 64] |= std::uint64_t{1} << (k % 64);
    }
    constexpr void Exclude(TTokenWhat k)
    {
        if (k >= Low && k <= High)
            bits_[k / 64] &= ~(std::uint64_t{1} << (k % 64));
    }
    constexpr bool Empty() const { return bits_[0] == 0 && bits_[1] == 0; }
    constexpr bool operator==(const TTokenWhatSet&) const = default;

private:
    std::uint64_t bits_[2] = {0, 0};
};

// A character format of the editor's highlighting; plain data, applied by
// the editor to its text control.
struct TCharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    int Height = 200; // twips (1/20 point)
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    std::string FaceName = "Courier New"; // up to 31 characters

    bool operator==(const TCharFormat&) const = default;
};

// The six process-wide highlighting formats: normal, keywords, numerics,
// strings, comments, errors.
extern const TCharFormat NormalFormat;
extern const TCharFormat KeywordFormat;
extern const TCharFormat NumericFormat;
extern const TCharFormat StringFormat;
extern const TCharFormat CommentFormat;
extern const TCharFormat ErrorFormat;

struct TToken {
    TTokenClass Class = tcText;
    TTokenWhat Kind = twOther;
    int Start = 0;                       // offset in the line of the first character
    int End = 0;                         // one past the last character
    const TCharFormat* Format = nullptr; // set by AssignFormats only
    // Number: its value; mnemonic: its code; register: 0..15;
    // string: 1 when closed by its quote, else 0.
    int Value = 0;
    bool Valid = false;      // numbers: well formed and in range
    bool WellFormed = false; // numbers: every character fits the syntax
    TToken* Next = nullptr;
};

// ---------------------------------------------------------------------------
// Label table entries.
struct TLabelRef {
    int Address = 0; // operand byte waiting for the label's value
    TLabelRef* Next = nullptr;
};

struct TLabels {
    std::string Name;          // exactly as written
    std::uint8_t Value = 0;    // address of the definition (mod 256)
    TLabelRef* Refs = nullptr; // pending references; empty when defined
    TLabelRef* LastRef = nullptr;
    int Line = 0;   // line of the definition, or of the first use
    int Column = 0; // End of the defining (or first using) token
    TLabels* Next = nullptr;

    bool Defined() const { return Refs == nullptr; }
};

// Error callback: 0-based line, 0-based column in that line, message.
using TAsmErrorEvent = std::function<void(int line, int column, const std::string& message)>;

struct TCodeCell {
    std::uint8_t Value = 0;
    bool Used = false;
};

// Mnemonic codes beyond the machine opcodes.
constexpr int mcJmp = 251;
constexpr int mcStore = 252;
constexpr int mcLoad = 253;
constexpr int mcOrg = 254;
constexpr int mcDb = 255;

constexpr int MaxLineLength = 1000; // "Line too long." from here on
constexpr int LineTooLongColumn = 998;

// How a statement ends: with the end-of-statement check on the token it
// stopped at, with the rest of its line dropped, or with the assembly aborted.
enum class TStatementEnd { Done, NextLine, Abort };

// ---------------------------------------------------------------------------
class TAsmParser {
public:
    explicit TAsmParser(TAsmLineSource& source);
    ~TAsmParser();
    TAsmParser(const TAsmParser&) = delete;
    TAsmParser& operator=(const TAsmParser&) = delete;

    // --- line state and tokenizer ---
    // Makes line n of the source the current line (n outside the text gives
    // an empty line).
    void LoadLine(int n);
    // Makes a 0-terminated text held by the caller the current line; the
    // text is borrowed, not copied, and must live until the next LoadLine.
    void SetText(const char* text);
    // Rebuilds Tokens for the current line.
    void Tokenize();
    // Scans one token at pos and moves pos to its End; null at the line's end.
    TToken* NextToken(int& pos);
    static void SkipSpaces(TToken*& t);
    static void NextNonSpace(TToken*& t);

    // The current line's characters (0-terminated) and the buffer's capacity
    // in bytes (0 while the text is borrowed from SetText or none exists).
    const char* Line() const { return line_ ? line_ : ""; }
    int BufferCapacity() const { return capacity_; }
    // The characters of a token of the current line.
    std::string TokenText(const TToken* t) const;

    // --- label table ---
    bool DefineLabel(const TToken* token, int address);
    bool UseLabel(const TToken* token, int address);
    void FreeLabels();
    void ReportUndefinedLabels();
    const TLabels* LabelTable() const { return labels_; }

    // --- parser and code generation ---
    // Assembles the whole source; every error goes to onError in order.
    void Assemble(TAsmErrorEvent onError);
    // The assembled byte at 0..255 (0 where nothing was emitted); 255 else.
    int GetByte(int address) const;
    bool Emit(int address, int byte);
    bool CheckRange(const TToken* token, int min, int max);

    // --- error reports ---
    bool Check(bool condition, int column, const std::string& message);
    bool CheckLastError(bool condition, int column);
    bool Expect(const TToken* token, TTokenWhatSet kinds);
    bool ExpectWithMessage(const TToken* token, const std::string& message, TTokenWhatSet kinds);
    static std::string ExpectedList(TTokenWhatSet kinds);

    // --- highlighting ---
    // Gives every token its format, drops empty tokens and merges
    // neighbours of equal format.
    void AssignFormats();
    static const TCharFormat* FormatOf(const TToken& t);

    // --- fields ---
    int LineNumber = -1;
    int LineStart = -1;
    int LineLength = 0;
    int LineEnd = -1;
    TToken* Tokens = nullptr;
    int LastLineX = 0;
    std::array<TCodeCell, 256> CodeImage{};
    // Source map: the line (0-based) whose statement produced each byte, -1
    // where nothing was emitted. A label operand filled in later belongs to
    // the line that used the label.
    std::array<int, 256> SourceLine{};
    std::string LastError;

private:
    void FreeTokens();
    TToken* NewToken();
    void ClassifyWord(TToken& t) const;
    void EvaluateNumber(TToken& t) const;
    struct TLabelSlot {
        std::size_t Hash = 0;
        TLabels* Entry = nullptr;
    };
    // The slot of the token's name: the one holding its entry, or the free
    // one for a new entry (the table grown first, so that it has one).
    TLabelSlot& LabelSlot(const TToken* token);
    // The first slot from the hash on that holds the name, or the first free one.
    TLabelSlot& Probe(std::string_view name, std::size_t hash);
    // A new entry for the token's name, at the end of the table.
    TLabels* NewLabel(const TToken* token);
    void Report(int line, int column, const std::string& message);

    // Statements; false (or Abort) when the assembly must abort.
    bool AssembleLine();
    bool EmitByte(int byte);
    bool ReserveForLabel(const TToken* t);
    bool EmitNumber(const TToken* t, int lo, int hi);
    void Optional(TToken*& t, TTokenWhat kind);
    bool EndOfStatement(TToken* t);
    TStatementEnd StatementLoadStore(TToken*& t, bool isLoad);
    TStatementEnd StatementJumpCompare(TToken*& t, int code);
    TStatementEnd StatementAddress(TToken*& t);
    TStatementEnd StatementDb(TToken*& t);

    char* LineBuffer();

    TAsmLineSource& source_;
    std::unique_ptr<char[]> buffer_; // owned line buffer, or null
    int capacity_ = 0;
    const char* line_ = nullptr;

    std::deque<TToken> pool_; // tokens of the current line
    std::size_t poolUsed_ = 0;

    std::deque<TLabels> labelStore_; // the entries, in order of first appearance
    TLabels* labels_ = nullptr;      // the same, linked in that order, as reported
    TLabels* lastLabel_ = nullptr;
    // The same entries by name, for lookups in O(1): a table of entries with
    // the hashes of their names, a power of two in size and at most half full,
    // each name in the first free slot from its hash on. (A node-based map
    // costs a few cache misses a lookup: labels then took 3x the time of the
    // lines they are on.)
    std::vector<TLabelSlot> labelSlots_;

    TAsmErrorEvent onError_;
    int locationCounter_ = 0;
};
