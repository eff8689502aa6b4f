/*
 * Keeps the program's labels and fills in operand bytes that named a label before its definition.
 * The store owns the entries; the hash slots find them by name, and a list keeps them in order of
 * first mention. UseLabel emits a known value or queues the address, and DefineLabel works off
 * that queue. Slots and list hold entry addresses, so entries must not move when the store grows.
 */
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

// Returns the slot holding the name or the free one where it belongs. The mask needs a slot count
// that is a power of two, and the loop needs a free slot to end; LabelSlot keeps at least half of
// them free.
TAsmParser::TLabelSlot& TAsmParser::Probe(std::string_view name, std::size_t hash)
{
    const std::size_t mask = labelSlots_.size() - 1;
    std::size_t i = hash & mask;
    while (labelSlots_[i].Entry &&
           (labelSlots_[i].Hash != hash || labelSlots_[i].Entry->Name != name))
        i = (i + 1) & mask;
    return labelSlots_[i];
}

TAsmParser::TLabelSlot& TAsmParser::LabelSlot(const TToken* token)
{
    // Room for one more entry is made before the search, as growing afterwards would invalidate
    // the returned reference. With 64 slots and 32 entries, 2 * 33 = 66 exceeds 64, so the table
    // grows to 128.
    if (2 * (labelStore_.size() + 1) > labelSlots_.size()) {
        // Twice the size, every entry placed anew.
        labelSlots_.assign(std::max<std::size_t>(64, 2 * labelSlots_.size()), TLabelSlot{});
        for (TLabels& e : labelStore_) {
            const std::size_t hash = std::hash<std::string_view>{}(e.Name);
            Probe(e.Name, hash) = {hash, &e};
        }
    }
    const std::string_view name(line_ + token->Start,
                                static_cast<std::size_t>(token->End - token->Start));
    const std::size_t hash = std::hash<std::string_view>{}(name);
    TLabelSlot& slot = Probe(name, hash);
    slot.Hash = hash;
    return slot;
}

TLabels* TAsmParser::NewLabel(const TToken* token)
{
    TLabels* e = &labelStore_.emplace_back();
    e->Name = TokenText(token);
    e->Line = LineNumber;
    e->Column = token->End;
    (lastLabel_ ? lastLabel_->Next : labels_) = e;
    lastLabel_ = e;
    return e;
}

bool TAsmParser::DefineLabel(const TToken* token, int address)
{
    TLabelSlot& slot = LabelSlot(token);
    TLabels* e = slot.Entry;
    if (!e) {
        e = slot.Entry = NewLabel(token);
        e->Value = static_cast<std::uint8_t>(address & 0xFF);
        return true;
    }
    // The first definition stays in force; the caller reports LastError.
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
    TLabelSlot& slot = LabelSlot(token);
    TLabels* e = slot.Entry;
    if (e && e->Defined())
        return Emit(address, e->Value);
    if (!e)
        e = slot.Entry = NewLabel(token);
    // The address is not checked or marked as used yet; that happens in Emit when the label is
    // defined.
    auto* r = new TLabelRef;
    r->Address = address;
    (e->LastRef ? e->LastRef->Next : e->Refs) = r;
    e->LastRef = r;
    return true;
}

void TAsmParser::FreeLabels()
{
    std::fill(labelSlots_.begin(), labelSlots_.end(), TLabelSlot{});
    for (TLabels& e : labelStore_)
        FreeRefs(e);
    labelStore_.clear();
    labels_ = lastLabel_ = nullptr;
}

void TAsmParser::ReportUndefinedLabels()
{
    for (const TLabels* e = labels_; e; e = e->Next)
        if (!e->Defined())
            Report(e->Line, e->Column, "Label is not defined: " + e->Name);
}
