#include "machine/Machine.h"

#include "machine/Execute.h"
#include "machine/NumberText.h"

#include <cstdint>
#include <typeinfo>

namespace {

// Access to a store through the cell-store interface.
struct TAnyStore {
    TCellStore& store;
    int Get(int a) { return store.GetContents(a); }
    void Set(int a, int v) { store.SetContents(a, v); }
};

// Access to a store known to be exactly a TArrayStore, bound statically.
struct TPlainStore {
    TArrayStore& store;
    int Get(int a) { return store.TArrayStore::GetContents(a); }
    void Set(int a, int v) { store.TArrayStore::SetContents(a, v); }
};

} // namespace

int DecodeFloat(int byte)
{
    const unsigned b = U(byte) & 0xFFu;
    const int mantissa = static_cast<int>(b & 0x0Fu);
    const int exponent = static_cast<int>((b >> 4) & 0x07u);
    const int value = mantissa << exponent;
    return (b & 0x80u) ? -value : value;
}

int EncodeFloat(int value)
{
    const int sign = value < 0 ? 1 : 0;
    // Widened so that the magnitude of INT_MIN is representable.
    long long v = value < 0 ? -static_cast<long long>(value) : value;
    int c = 0;
    while (v > 15) {
        v >>= 1; // truncates: the dropped bit is lost, never rounded
        ++c;
    }
    return sign * 128 + (c & 7) * 16 + static_cast<int>(v);
}

bool TMachine::AllPlainArrays(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
{
    return typeid(memory) == typeid(TArrayStore) && typeid(registers) == typeid(TArrayStore) &&
           typeid(sysRegs) == typeid(TArrayStore);
}

int TMachine::ExecInstruction()
{
    if (plainArrays_)
        return MachineStep::Execute(TPlainStore{static_cast<TArrayStore&>(Memory)},
                                    TPlainStore{static_cast<TArrayStore&>(Registers)},
                                    TPlainStore{static_cast<TArrayStore&>(SysRegs)});
    return MachineStep::Execute(TAnyStore{Memory}, TAnyStore{Registers}, TAnyStore{SysRegs});
}

int TMachine::RunInstructions(int n, int* executed)
{
    int result = ExecOk;
    int done = 0;
    if (plainArrays_) {
        // The same steps as ExecInstruction, with the stores bound once.
        const TPlainStore memory{static_cast<TArrayStore&>(Memory)};
        const TPlainStore registers{static_cast<TArrayStore&>(Registers)};
        const TPlainStore sysRegs{static_cast<TArrayStore&>(SysRegs)};
        for (; done < n && result == ExecOk; ++done)
            result = MachineStep::Execute(memory, registers, sysRegs);
    } else {
        for (; done < n && result == ExecOk; ++done)
            result = ExecInstruction();
    }
    if (executed)
        *executed = done;
    return result;
}
