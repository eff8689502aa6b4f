// The session's history: Step Back and Run Back, and the terminal's past so
// that a step back also takes back what an instruction wrote to the output.
#include <algorithm>
#include <optional>

#include "session/Session.h"

void TSession::OutsideChange()
{
    StartLoopWatch();
    lastRanKnown_ = false;
    if (!terminalBaseDue_ || !history_.Empty()) {
        const bool had = !history_.Empty();
        ResetHistory();
        if (had && observer_)
            observer_->HistoryReset();
    }
}

void TSession::ResetHistory()
{
    history_.Clear();
    views_.clear();
    checkpoints_.clear();
    written_.clear();
    writtenSkip_ = 0;
    writtenTotal_ = 0;
    // The change may echo on the terminal: it is photographed when the next
    // instruction starts.
    terminalBaseDue_ = true;
}

void TSession::SetRecording(bool on)
{
    recording_ = on;
    ResetHistory();
}

void TSession::TakeCheckpoint()
{
    // Characters written before the history's oldest instruction are never
    // replayed: drop the snapshots before the one that covers it.
    const std::uint64_t oldestNeeded = history_.DroppedOutput();
    std::size_t keepFrom = 0;
    while (keepFrom + 1 < checkpoints_.size() &&
           checkpoints_[keepFrom + 1].characters <= oldestNeeded)
        ++keepFrom;
    if (keepFrom > 0) {
        writtenSkip_ += static_cast<std::size_t>(checkpoints_[keepFrom].characters -
                                                 checkpoints_.front().characters);
        // Cut only once half is dead, so that each character moves about once.
        if (writtenSkip_ * 2 > written_.size()) {
            written_.erase(0, writtenSkip_);
            writtenSkip_ = 0;
        }
        checkpoints_.erase(checkpoints_.begin(),
                           checkpoints_.begin() + static_cast<std::ptrdiff_t>(keepFrom));
    }
    checkpoints_.push_back({writtenTotal_, terminal_.State()});
}

void TSession::RestoreTerminal(std::uint64_t characters)
{
    // The newest snapshot at or before the point, then the characters after it.
    std::size_t i = checkpoints_.size() - 1;
    while (i > 0 && checkpoints_[i].characters > characters)
        --i;
    checkpoints_.resize(i + 1);
    const TCheckpoint& c = checkpoints_.back();
    const std::uint64_t base = checkpoints_.front().characters;
    characters = std::max(characters, base);
    written_.resize(writtenSkip_ + static_cast<std::size_t>(characters - base));
    writtenTotal_ = characters;
    terminal_.SetState(c.state);
    for (std::size_t k = writtenSkip_ + static_cast<std::size_t>(c.characters - base);
         k < written_.size(); ++k)
        terminal_.Write(static_cast<unsigned char>(written_[k]));
}

bool TSession::StepBack()
{
    if (history_.Empty())
        return false;
    mode_ = TMode::Undo;
    std::vector<TCellWrite> undone;
    try {
        undone = history_.StepBack(memory_, registers_, sys_);
    } catch (...) {
        mode_ = TMode::Quiet;
        throw;
    }
    mode_ = TMode::Quiet;
    std::uint64_t characters = 0;
    for (const TCellWrite& w : undone)
        if (w.store == TStoreId::Registers && w.address == 15)
            ++characters;
    AfterUndo(characters);
    Uncount(1);
    return true;
}

TRunBackResult TSession::RunBack(std::uint64_t maxInstructions)
{
    TRunBackResult r;
    if (history_.Empty())
        return r;
    // The writes only mark what changed: the list and the views follow the
    // final state once, so a million instructions take milliseconds.
    const int pcBefore = PC();
    std::uint64_t characters = 0;
    const auto finish = [&] {
        mode_ = TMode::Quiet;
        dirtyPc_ = PC() != pcBefore;
        FlushDisasm();
        AfterUndo(characters);
        Uncount(r.undone);
    };
    mode_ = TMode::Rewind;
    try {
        while (maxInstructions == 0 || r.undone < maxInstructions) {
            const int output = history_.Undo(memory_, registers_, sys_);
            if (output < 0)
                break;
            ++r.undone;
            characters += static_cast<std::uint64_t>(output);
            if (Breakpoint(PC()))
                break;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    r.finished = history_.Empty() || Breakpoint(PC());
    return r;
}

void TSession::AfterUndo(std::uint64_t characters)
{
    // The list as it was before the oldest instruction undone.
    const std::uint64_t oldest = history_.Serial() + 1;
    std::optional<int> top;
    while (!views_.empty() && views_.back().first >= oldest) {
        if (views_.back().first == oldest)
            top = views_.back().second;
        views_.pop_back();
    }
    if (top && disasm_)
        disasm_->SetTopLine(*top);
    if (characters > 0 && !checkpoints_.empty())
        RestoreTerminal(writtenTotal_ >= characters ? writtenTotal_ - characters : 0);
    lastRanKnown_ = false;
    if (state_ != TRunState::Running)
        state_ = TRunState::Idle;
}

void TSession::Uncount(std::uint64_t undone)
{
    runCount_ -= std::min(runCount_, undone);
}

void TSession::NoteLastRan(int result)
{
    // At full speed the newest instruction is read back from the history.
    lastRanKnown_ = recording_ && !history_.Empty();
    if (!lastRanKnown_)
        return;
    lastRan_ = history_.Newest(memory_, registers_, sys_);
    lastRan_.result = result;
}

// ---------------------------------------------------------------------------
// Terminal

void TSession::ClearTerminal()
{
    terminal_.Clear();
    // What Step Back restores starts from the cleared terminal.
    ResetHistory();
}
