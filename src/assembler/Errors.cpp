/*
 * Brings errors to the handler in onError_, which Assemble sets. The tests here report when they
 * fail and return the result, so a statement can choose to go on, drop the line or abort. None of
 * them moves the token, so the caller still stands on the one refused.
 */
#include "assembler/Asmparse.h"

void TAsmParser::Report(int line, int column, const std::string& message)
{
    if (onError_)
        onError_(line, column, message);
}

bool TAsmParser::Check(bool condition, int column, const std::string& message)
{
    if (!condition)
        Report(LineNumber, column, message);
    return condition;
}

bool TAsmParser::CheckLastError(bool condition, int column)
{
    return Check(condition, column, LastError);
}

// A null token means the line ended too early; the error then goes to LineLength, there being no
// token to point at.
bool TAsmParser::Expect(const TToken* token, TTokenWhatSet kinds)
{
    if (token && kinds.Contains(token->Kind))
        return true;
    if (token)
        Report(LineNumber, token->Start, "Syntax error. Expected: " + ExpectedList(kinds));
    else
        Report(LineNumber, LineLength, "Unexpected end of line. Expected: " + ExpectedList(kinds));
    return false;
}

bool TAsmParser::ExpectWithMessage(const TToken* token, const std::string& message,
                                   TTokenWhatSet kinds)
{
    if (!token)
        return Expect(token, kinds);
    return Check(kinds.Contains(token->Kind), token->Start, message);
}

// Entries come out in table order, whatever order the caller used. Each kind listed is taken out
// of the set, so what remains is a kind the table lacks: "other".
std::string TAsmParser::ExpectedList(TTokenWhatSet kinds)
{
    static const struct {
        TTokenWhat Kind;
        const char* Entry;
    } Order[] = {
        {twNumber, "number, "},     {twString, "string, "},     {twLabel, "label, "},
        {twMnemonic, "mnemonic, "}, {twRegister, "register, "}, {twComma, "',', "},
        {twColon, "':', "},         {twLessEqual, "'<=', "},    {twEquals, "'=', "},
        {twOpenBracket, "'[', "},   {twCloseBracket, "']', "},  {twComment, "comment, "},
        {twSpace, "space, "},
    };
    std::string text;
    for (const auto& o : Order) {
        if (kinds.Contains(o.Kind)) {
            text += o.Entry;
            kinds.Exclude(o.Kind);
        }
    }
    if (!kinds.Empty())
        text += "other, ";
    // Every entry ends in ", "; the last one is cut off.
    if (text.size() >= 2)
        text.resize(text.size() - 2);
    return text;
}
