#include "assembler/Asmparse.h"

namespace {
void FreeRefs(TLabels& entry)
{
    while (TLabelRef* r = entry.Refs) {
        entry.Refs = r->Next;
        delete r;
    }
    entry.LastRef = nullptr;
}
} // namespace

TLabels* TAsmParser::FindLabel(const TToken* token) const
{
    const std::size_t length = static_cast<std::size_t>(token->End - token->Start);
    const auto found = labelIndex_.find(std::string_view(line_ + token->Start, length));
    return found == labelIndex_.end() ? nullptr : found->second;
}

TLabels* TAsmParser::NewLabel(const TToken* token)
{
    auto* e = new TLabels;
    e->Name = TokenText(token);
    e->Line = LineNumber;
    e->Column = token->End;
    (lastLabel_ ? lastLabel_->Next : labels_) = e;
    lastLabel_ = e;
    labelIndex_.emplace(std::string_view(e->Name), e);
    return e;
}

bool TAsmParser::DefineLabel(const TToken* token, int address)
{
    TLabels* e = FindLabel(token);
    if (!e) {
        e = NewLabel(token);
        e->Value = static_cast<std::uint8_t>(address & 0xFF);
        return true;
    }
    if (e->Defined()) {
        LastError = "Label is already defined at line " + std::to_string(e->Line + 1) + ".";
        return false;
    }
    e->Value = static_cast<std::uint8_t>(address & 0xFF);
    e->Line = LineNumber;
    e->Column = token->End;
    // Fill in the waiting operand bytes from the first; a failure leaves it
    // and the ones after it pending for a later definition.
    while (TLabelRef* r = e->Refs) {
        if (!Emit(r->Address, e->Value))
            return false;
        e->Refs = r->Next;
        delete r;
    }
    e->LastRef = nullptr;
    return true;
}

bool TAsmParser::UseLabel(const TToken* token, int address)
{
    TLabels* e = FindLabel(token);
    if (e && e->Defined())
        return Emit(address, e->Value);
    if (!e)
        e = NewLabel(token);
    auto* r = new TLabelRef;
    r->Address = address;
    (e->LastRef ? e->LastRef->Next : e->Refs) = r;
    e->LastRef = r;
    return true;
}

void TAsmParser::FreeLabels()
{
    labelIndex_.clear();
    while (TLabels* e = labels_) {
        labels_ = e->Next;
        FreeRefs(*e);
        delete e;
    }
    lastLabel_ = nullptr;
}

void TAsmParser::ReportUndefinedLabels()
{
    for (const TLabels* e = labels_; e; e = e->Next)
        if (!e->Defined())
            Report(e->Line, e->Column, "Label is not defined: " + e->Name);
}
