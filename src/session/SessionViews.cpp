// What the session keeps for the views: the disassembly list following
// memory and PC, and the source map.
#include "machine/DisasmLines.h"
#include "machine/Disassembler.h"
#include "session/Session.h"

// ---------------------------------------------------------------------------
// Disassembly list

using namespace DisasmLines;

int TSession::AddressOfLine(int line) const
{
    if (line < 0 || line >= LineCount)
        return -1;
    return LineAddress(DisasmLines::Base(PC()), line);
}

void TSession::RebuildDisasm(int base)
{
    // The new base is stored before the observer is told, so DisasmBase() already gives it inside
    // the callback. This happens even without a sink.
    const bool moved = base != disasmBase_;
    disasmBase_ = base;
    if (moved && observer_)
        observer_->DisasmBaseChanged();
    if (!disasm_)
        return;
    for (int i = 0; i < LineCount; ++i)
        disasm_->SetLine(i, DisassembleLine(memoryFace_, LineAddress(base, i)));
}

void TSession::FollowMemory(int address, bool scroll)
{
    if (!disasm_)
        return;
    const int pc = PC();
    const int pair = WordAddress(pc, address);
    const int line = pair / 2;
    // The top line is read before the text changes, so a call without scrolling can put the list
    // back where it was.
    const int top = scroll ? TopLineFor(line) : disasm_->TopLine();
    disasm_->SetLine(line, DisassembleLine(memoryFace_, pair));
    if (pc == pair)
        disasm_->SelectLine(line);
    disasm_->SetTopLine(top);
}

void TSession::FollowPC(int oldPc, int pc)
{
    // This comes before the sink test because the stored base has to follow PC even when no list
    // is attached.
    if (Rebases(oldPc, pc))
        RebuildDisasm(DisasmLines::Base(pc));
    if (!disasm_)
        return;
    const int line = LineOfPC(pc);
    disasm_->SelectLine(-1);
    disasm_->SelectLine(line);
    disasm_->SetTopLine(TopLineFor(line));
}

void TSession::FlushDisasm()
{
    // What the changes would have done one by one, for the slice's final state.
    if (!dirtyPc_ && dirtyMemory_.none())
        return;
    const int pc = PC();
    // A change of base rewrites every line, which covers the dirty cells too; otherwise only the
    // lines holding a changed cell are written.
    if (DisasmLines::Base(pc) != disasmBase_) {
        RebuildDisasm(DisasmLines::Base(pc));
    } else if (disasm_) {
        for (int a = 0; a < 256; ++a)
            if (dirtyMemory_.test(static_cast<std::size_t>(a))) {
                const int pair = WordAddress(pc, a);
                disasm_->SetLine(pair / 2, DisassembleLine(memoryFace_, pair));
            }
    }
    if (disasm_) {
        if (dirtyPc_) {
            disasm_->SelectLine(-1);
            disasm_->SelectLine(LineOfPC(pc));
            // PC did not move but its instruction's bytes changed, so the line is selected again
            // without scrolling. The mask wraps the second byte: for PC at FF it is cell 00.
            disasm_->SetTopLine(TopLineFor(LineOfPC(pc)));
        } else if (dirtyMemory_.test(static_cast<std::size_t>(pc & 255)) ||
                   dirtyMemory_.test(static_cast<std::size_t>((pc + 1) & 255))) {
            disasm_->SelectLine(LineOfPC(pc));
        }
    }
    // The marks are dropped even without a sink, so the next flush handles only newer changes.
    dirtyMemory_.reset();
    dirtyPc_ = false;
}

// ---------------------------------------------------------------------------
// Source map

void TSession::EndSourceMap()
{
    // With no map in force nothing is reported, so repeated edits of the source do not repeat the
    // notification.
    if (!sourceMap_.Mapped())
        return;
    sourceMap_.End();
    if (observer_)
        observer_->SourceMapEnded();
}
