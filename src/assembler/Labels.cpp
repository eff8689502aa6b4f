#include <algorithm>
#include <functional>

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

namespace {
constexpr std::size_t LabelBlock = 256;
}

TLabels* TAsmParser::FindLabel(const TToken* token, std::size_t& hash) const
{
    const std::size_t length = static_cast<std::size_t>(token->End - token->Start);
    const std::string_view name(line_ + token->Start, length);
    hash = std::hash<std::string_view>{}(name);
    if (labelSlots_.empty())
        return nullptr;
    const std::size_t mask = labelSlots_.size() - 1;
    for (std::size_t i = hash & mask; labelSlots_[i].Entry; i = (i + 1) & mask)
        if (labelSlots_[i].Hash == hash && labelSlots_[i].Entry->Name == name)
            return labelSlots_[i].Entry;
    return nullptr;
}

TLabels* TAsmParser::NewLabel(const TToken* token, std::size_t hash)
{
    if (labelCount_ == labelBlocks_.size() * LabelBlock)
        labelBlocks_.push_back(std::make_unique<TLabels[]>(LabelBlock));
    TLabels* e = &labelBlocks_[labelCount_ / LabelBlock][labelCount_ % LabelBlock];
    ++labelCount_;
    // A used entry again: its name's storage is kept.
    e->Name.assign(line_ + token->Start, static_cast<std::size_t>(token->End - token->Start));
    e->Value = 0;
    e->Refs = e->LastRef = nullptr;
    e->Line = LineNumber;
    e->Column = token->End;
    e->Next = nullptr;
    (lastLabel_ ? lastLabel_->Next : labels_) = e;
    lastLabel_ = e;

    if (2 * labelCount_ > labelSlots_.size()) {
        // Twice the size, every entry placed anew.
        std::vector<TLabelSlot> slots(std::max<std::size_t>(64, 2 * labelSlots_.size()));
        const std::size_t mask = slots.size() - 1;
        for (const TLabelSlot& slot : labelSlots_) {
            if (!slot.Entry)
                continue;
            std::size_t i = slot.Hash & mask;
            while (slots[i].Entry)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
        labelSlots_.swap(slots);
    }
    const std::size_t mask = labelSlots_.size() - 1;
    std::size_t i = hash & mask;
    while (labelSlots_[i].Entry)
        i = (i + 1) & mask;
    labelSlots_[i] = {hash, e};
    return e;
}

bool TAsmParser::DefineLabel(const TToken* token, int address)
{
    std::size_t hash = 0;
    TLabels* e = FindLabel(token, hash);
    if (!e) {
        e = NewLabel(token, hash);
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
    std::size_t hash = 0;
    TLabels* e = FindLabel(token, hash);
    if (e && e->Defined())
        return Emit(address, e->Value);
    if (!e)
        e = NewLabel(token, hash);
    auto* r = new TLabelRef;
    r->Address = address;
    (e->LastRef ? e->LastRef->Next : e->Refs) = r;
    e->LastRef = r;
    return true;
}

void TAsmParser::FreeLabels()
{
    std::fill(labelSlots_.begin(), labelSlots_.end(), TLabelSlot{});
    for (TLabels* e = labels_; e; e = e->Next)
        FreeRefs(*e);
    labels_ = lastLabel_ = nullptr;
    labelCount_ = 0;
}

void TAsmParser::ReportUndefinedLabels()
{
    for (const TLabels* e = labels_; e; e = e->Next)
        if (!e->Defined())
            Report(e->Line, e->Column, "Label is not defined: " + e->Name);
}
