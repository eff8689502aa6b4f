/*
 * Assembles the source into an image of 256 byte cells, one line at a time. Assemble loads and
 * tokenizes each line, and AssembleLine picks the statement by its mnemonic and emits bytes at
 * locationCounter_. A syntax error costs at most the rest of its line, while a statement byte that
 * can't be placed ends the whole assembly. Bytes emitted before an error stay in the image. Labels
 * still undefined are reported after the last line.
 */
#include "assembler/Asmparse.h"
#include "machine/Instructions.h"

namespace {
const std::string MsgLineTooLong = "Line too long.";
const std::string MsgUnknownIdentifier = "Unknown identifier. Expected: mnemonic, nothing";
const std::string MsgUnknownMnemonic = "Unknown mnemonic.";
const std::string MsgExtraCharacters = "Extra characters on line. Expected: nothing";
const std::string MsgUnexpectedEnd = "Unexpected end of line. Expected: ";
const std::string MsgSyntaxError = "Syntax error. Expected: ";
const std::string MsgNotImmediate = "Not an immediate. Expected: number, string";
const std::string MsgInvalidNumber = "Invalid number.";
const std::string MsgBelow0 = "Cannot emit code: Address below 0. Assembly aborted.";
const std::string MsgAbove255 = "Cannot emit code: Address above 255. Assembly aborted.";
const std::string MsgInUse = "Cannot emit code: Address already in use. Assembly aborted.";
const std::string MsgEndOfString = "Unexpected end of string. Expected: ";
const std::string MsgErrorInString = "Error in string.";
const std::string MsgStoreImmediate = "Cannot store to immediate. Expected: '['";
const std::string MsgBadAddress = "Bad address. Expected: number, label";

const std::string ListLoadOperand = "number, label, '['";
const std::string ListStoreOperand = "'['";
const std::string ListR0 = "'R0'";
const std::string ListDbItem = "number, string";

bool Is(const TToken* t, TTokenWhat kind)
{
    return t && t->Kind == kind;
}
} // namespace

int TAsmParser::GetByte(int address) const
{
    if (address < 0 || address > 255)
        return 255;
    return CodeImage[static_cast<std::size_t>(address)].Value;
}

// Puts one byte into the image. A cell can be filled only once per assembly, and a failure changes
// nothing but LastError, which the caller reports. The mask gives negative numbers their two's
// complement byte: -1 becomes 255.
bool TAsmParser::Emit(int address, int byte)
{
    if (address < 0) {
        LastError = MsgBelow0;
        return false;
    }
    if (address > 255) {
        LastError = MsgAbove255;
        return false;
    }
    TCodeCell& cell = CodeImage[static_cast<std::size_t>(address)];
    if (cell.Used) {
        LastError = MsgInUse;
        return false;
    }
    cell.Value = static_cast<std::uint8_t>(byte & 0xFF);
    cell.Used = true;
    return true;
}

bool TAsmParser::CheckRange(const TToken* token, int min, int max)
{
    // Valid is tested before the range, because Value is not the number written when the digits
    // overflowed or were malformed.
    if (!token || token->Kind != twNumber || !token->Valid) {
        LastError = MsgInvalidNumber;
        return false;
    }
    if (token->Value < min) {
        LastError = "Number smaller than " + std::to_string(min);
        return false;
    }
    if (token->Value > max) {
        LastError = "Number larger than " + std::to_string(max);
        return false;
    }
    return true;
}

// Emits at the location counter and records which line the byte came from. False means that the
// assembly must abort; the error is already reported.
bool TAsmParser::EmitByte(int byte)
{
    if (!Emit(locationCounter_, byte)) {
        Report(LineNumber, 0, LastError);
        return false;
    }
    SourceLine[static_cast<std::size_t>(locationCounter_)] = LineNumber;
    ++locationCounter_;
    return true;
}

// Takes up one operand byte for a label. The counter advances even if the value is still pending,
// so the code after it gets its final addresses.
bool TAsmParser::ReserveForLabel(const TToken* t)
{
    if (!UseLabel(t, locationCounter_)) {
        Report(LineNumber, 0, LastError);
        return false;
    }
    // UseLabel accepts any address for a label not yet defined, so the index needs its own test.
    if (locationCounter_ >= 0 && locationCounter_ <= 255)
        SourceLine[static_cast<std::size_t>(locationCounter_)] = LineNumber;
    ++locationCounter_;
    return true;
}

bool TAsmParser::EmitNumber(const TToken* t, int lo, int hi)
{
    if (!CheckRange(t, lo, hi)) {
        // The byte is left out and not counted.
        Report(LineNumber, t ? t->End : LineLength, LastError);
        // True although the number was refused: false would abort the whole assembly, and this
        // error concerns one operand only.
        return true;
    }
    return EmitByte(t->Value);
}

// Passes over a separator if it is there. A missing one is reported but does not end the
// statement: "move R1 R2" gives an error for the comma and still emits both bytes.
void TAsmParser::Optional(TToken*& t, TTokenWhat kind)
{
    if (Expect(t, {kind}))
        NextNonSpace(t);
}

bool TAsmParser::EndOfStatement(TToken* t)
{
    SkipSpaces(t);
    return Check(!t || t->Kind == twComment, t ? t->Start : 0, MsgExtraCharacters);
}

void TAsmParser::Assemble(TAsmErrorEvent onError)
{
    onError_ = std::move(onError);
    locationCounter_ = 0;
    CodeImage.fill(TCodeCell{});
    // -1 marks an address that no source line has filled.
    SourceLine.fill(-1);
    FreeLabels();

    const int count = source_.LineCount();
    bool aborted = false;
    for (int n = 0; n < count && !aborted; ++n) {
        LoadLine(n);
        // The error does not stop the line from being tokenized and assembled.
        if (LineLength >= MaxLineLength)
            Report(LineNumber, LineTooLongColumn, MsgLineTooLong);
        Tokenize();
        aborted = !AssembleLine();
    }
    // After an abort the remaining lines are unread, and labels defined there would be reported
    // wrongly.
    if (!aborted)
        ReportUndefinedLabels();
}

// One line; false when the assembly must abort.
bool TAsmParser::AssembleLine()
{
    TToken* t = Tokens;
    SkipSpaces(t);
    if (!t || t->Kind == twComment)
        return true;
    if (!Expect(t, {twLabel, twMnemonic}))
        return true;

    if (t->Kind == twLabel) {
        // A failed definition is reported at the label, and the instruction behind it is assembled
        // all the same.
        if (!DefineLabel(t, locationCounter_))
            Report(LineNumber, t->End, LastError);
        NextNonSpace(t);
        Optional(t, twColon);
        if (!t || t->Kind == twComment)
            return true;
        if (t->Kind != twMnemonic) {
            Report(LineNumber, t->Start, MsgUnknownIdentifier);
            return true;
        }
    }

    // Cases that finish with break leave this at Done and t behind their last operand, where
    // EndOfStatement looks for leftovers.
    TStatementEnd end = TStatementEnd::Done;
    const int code = t->Value;
    switch (code) {
    case opHalt:
        if (!EmitByte(FirstByte(opHalt)) || !EmitByte(0))
            return false;
        NextNonSpace(t);
        break;

    case opMove: { // move R,S: the destination goes into the low nibble
        if (!EmitByte(FirstByte(opMove)))
            return false;
        NextNonSpace(t);
        if (!Expect(t, {twRegister}))
            return true;
        // The destination is written first but emitted last, so it has to wait for the source:
        // "move R1,R2" calls SecondByte(2, 1).
        const int d = t->Value;
        NextNonSpace(t);
        Optional(t, twComma);
        if (!Expect(t, {twRegister}))
            return true;
        if (!EmitByte(SecondByte(t->Value, d)))
            return false;
        NextNonSpace(t);
        break;
    }

    // These five share one form: the first register goes with the operation, the other two into
    // the second byte. "addi R1,R2,R3" emits FirstByte(opAddInt, 1) and SecondByte(2, 3).
    case opAddInt:
    case opAddFloat:
    case opOr:
    case opAnd:
    case opXor: {
        NextNonSpace(t);
        if (!Expect(t, {twRegister}))
            return true;
        if (!EmitByte(FirstByte(code, t->Value)))
            return false;
        NextNonSpace(t);
        Optional(t, twComma);
        if (!Expect(t, {twRegister}))
            return true;
        const int s = t->Value;
        NextNonSpace(t);
        Optional(t, twComma);
        if (!Expect(t, {twRegister}))
            return true;
        if (!EmitByte(SecondByte(s, t->Value)))
            return false;
        NextNonSpace(t);
        break;
    }

    case opRotate:
        NextNonSpace(t);
        if (!Expect(t, {twRegister}))
            return true;
        if (!EmitByte(FirstByte(opRotate, t->Value)))
            return false;
        NextNonSpace(t);
        Optional(t, twComma);
        if (!Expect(t, {twNumber}))
            return true;
        // The count takes the whole second byte. A count of 16 is reported and its byte left out,
        // so the counter stands one past the first byte.
        if (!EmitNumber(t, 0, 15))
            return false;
        NextNonSpace(t);
        break;

    case mcLoad:
    case mcStore: end = StatementLoadStore(t, code == mcLoad); break;

    case opJumpEqual:
    case opJumpLessEqual: end = StatementJumpCompare(t, code); break;

    // Has no operation of its own: it is emitted as opJumpEqual, with no register passed to
    // FirstByte.
    case mcJmp:
        if (!EmitByte(FirstByte(opJumpEqual)))
            return false;
        NextNonSpace(t);
        end = StatementAddress(t);
        break;

    case mcOrg:
        NextNonSpace(t);
        if (!Expect(t, {twNumber}))
            return true;
        // Only moves the counter and emits nothing. Moving back is allowed; a clash shows up when
        // Emit meets a used cell. A refused number leaves the counter as it was.
        if (CheckRange(t, 0, 255))
            locationCounter_ = t->Value;
        else
            Report(LineNumber, t->End, LastError);
        NextNonSpace(t);
        break;

    case mcDb: end = StatementDb(t); break;

    default: Report(LineNumber, t->End, MsgUnknownMnemonic); return true;
    }

    if (end == TStatementEnd::Abort)
        return false;
    // After NextLine an error has already been reported, and t may stand in the middle of the
    // statement, so leftovers are checked only after Done.
    if (end == TStatementEnd::Done)
        EndOfStatement(t);
    return true;
}

// The operand's form chooses the operation: a bare number or label is immediate, one in brackets
// is direct, and a register in brackets is indirect. A store has no immediate form.
TStatementEnd TAsmParser::StatementLoadStore(TToken*& t, bool isLoad)
{
    const std::string& operandList = isLoad ? ListLoadOperand : ListStoreOperand;
    NextNonSpace(t);
    if (!Expect(t, {twRegister}))
        return TStatementEnd::NextLine;
    const int r = t->Value;
    NextNonSpace(t);
    Optional(t, twComma);

    if (!t) {
        Report(LineNumber, LineLength, MsgUnexpectedEnd + operandList);
        return TStatementEnd::NextLine;
    }
    if (t->Kind == twNumber || t->Kind == twLabel) {
        if (!isLoad) {
            Report(LineNumber, t->Start, MsgStoreImmediate);
            return TStatementEnd::NextLine;
        }
        if (!EmitByte(FirstByte(opLoadImmediate, r)))
            return TStatementEnd::Abort;
        // The range takes in signed and unsigned bytes, so -1 and 255 give the same byte. A label
        // stands for its address here.
        const bool ok = t->Kind == twLabel ? ReserveForLabel(t) : EmitNumber(t, -128, 255);
        if (!ok)
            return TStatementEnd::Abort;
        NextNonSpace(t);
        return TStatementEnd::Done;
    }
    if (t->Kind != twOpenBracket) {
        Report(LineNumber, t->Start, MsgSyntaxError + operandList);
        return TStatementEnd::NextLine;
    }

    NextNonSpace(t);
    if (!Expect(t, {twNumber, twLabel, twRegister}))
        return TStatementEnd::NextLine;
    // The indirect forms put both registers into the second byte; the direct forms need that byte
    // for the address and put r into the first. && stops after a failed byte, so that no second
    // one follows it.
    bool ok;
    if (t->Kind == twRegister)
        ok = EmitByte(FirstByte(isLoad ? opLoadIndirect : opStoreIndirect)) &&
             EmitByte(SecondByte(r, t->Value));
    else if (t->Kind == twLabel)
        ok = EmitByte(FirstByte(isLoad ? opLoadDirect : opStoreDirect, r)) && ReserveForLabel(t);
    else
        ok = EmitByte(FirstByte(isLoad ? opLoadDirect : opStoreDirect, r)) && EmitNumber(t, 0, 255);
    if (!ok)
        return TStatementEnd::Abort;
    NextNonSpace(t);
    // Both bytes are out by now; a missing bracket is reported but takes nothing back.
    Optional(t, twCloseBracket);
    return TStatementEnd::Done;
}

TStatementEnd TAsmParser::StatementJumpCompare(TToken*& t, int code)
{
    NextNonSpace(t);
    if (!Expect(t, {twRegister}))
        return TStatementEnd::NextLine;
    if (!EmitByte(FirstByte(code, t->Value)))
        return TStatementEnd::Abort;
    NextNonSpace(t);

    // A wrong operator is reported and passed over.
    const TTokenWhat op = code == opJumpEqual ? twEquals : twLessEqual;
    // Other kinds of token stay where they are: in "jmpEQ R1 R0" the missing operator is reported
    // and R0 is still read as the right side.
    if (Expect(t, {op}) || (t && (t->Class == tcPunctuation || t->Kind == twOther)))
        NextNonSpace(t);

    if (!t) {
        Report(LineNumber, LineLength, MsgUnexpectedEnd + ListR0);
        return TStatementEnd::NextLine;
    }
    // The right side of the comparison can only be register 0.
    if (t->Kind != twRegister || t->Value != 0) {
        Report(LineNumber, t->Start, MsgSyntaxError + ListR0);
        return TStatementEnd::NextLine;
    }
    NextNonSpace(t);
    Optional(t, twComma);
    return StatementAddress(t);
}

// Reads the target address of a jump; t must already stand on it, not before it.
TStatementEnd TAsmParser::StatementAddress(TToken*& t)
{
    if (!ExpectWithMessage(t, MsgBadAddress, {twNumber, twLabel}))
        return TStatementEnd::NextLine;
    const bool ok = t->Kind == twLabel ? ReserveForLabel(t) : EmitNumber(t, 0, 255);
    if (!ok)
        return TStatementEnd::Abort;
    NextNonSpace(t);
    return TStatementEnd::Done;
}

TStatementEnd TAsmParser::StatementDb(TToken*& t)
{
    NextNonSpace(t);
    if (!t) {
        Report(LineNumber, LineLength, MsgUnexpectedEnd + ListDbItem);
        return TStatementEnd::NextLine;
    }
    // One item each time round. A wrong item is reported and passed over, so the rest of the list
    // is still assembled.
    for (;;) {
        if (ExpectWithMessage(t, MsgNotImmediate, {twNumber, twString})) {
            if (t->Kind == twNumber) {
                if (!EmitNumber(t, -128, 255))
                    return TStatementEnd::Abort;
            } else if (t->Value == 1) {
                // Value 1 marks a closed string, and the loop leaves out its two quotes: 'AB' from
                // 0 to 4 emits the characters at 1 and 2. An empty string emits nothing.
                for (int i = t->Start + 1; i < t->End - 1; ++i)
                    if (!EmitByte(static_cast<unsigned char>(line_[i])))
                        return TStatementEnd::Abort;
            } else if (line_[t->End - 1] == line_[t->Start]) {
                // An unclosed string ends in its own quote only when that quote is all there is.
                Report(LineNumber, t->Start, MsgErrorInString);
            } else {
                Report(LineNumber, t->End, MsgEndOfString + line_[t->Start]);
            }
        }
        // A comma in the place of an item stays for the Optional call below: "db ,5" reports the
        // missing item and emits 5.
        if (!Is(t, twComma))
            NextNonSpace(t);
        if (!t || t->Kind == twComment)
            return TStatementEnd::Done;
        // Without a comma the next token is still taken as an item, so "db 1 2" reports the comma
        // and emits both.
        Optional(t, twComma);
        if (!t) {
            Report(LineNumber, LineLength, MsgUnexpectedEnd + ListDbItem);
            return TStatementEnd::Done;
        }
    }
}
