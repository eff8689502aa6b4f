#pragma once
// Pauses something for the life of a scope: `pause` runs at once, `resume`
// when the scope ends, also when an exception leaves it. Bulk writes to
// memory use it so the disassembly list follows them once, not cell by cell.
#include <functional>
#include <utility>

class TScopedPause {
public:
    TScopedPause(const std::function<void()>& pause, std::function<void()> resume)
        : resume_(std::move(resume))
    {
        pause();
    }
    ~TScopedPause() { resume_(); }
    TScopedPause(const TScopedPause&) = delete;
    TScopedPause& operator=(const TScopedPause&) = delete;

private:
    std::function<void()> resume_;
};

// A pause of something switched by enable: enable(false) at once,
// enable(true) when the scope ends.
inline TScopedPause SwitchedOff(const std::function<void(bool)>& enable)
{
    return {[enable] { enable(false); }, [enable] { enable(true); }};
}
