#include "machine/Machine.h"

#include "machine/Instructions.h"
#include "machine/NumberText.h"

#include <cstdint>
#include <typeinfo>

namespace {

// Register arithmetic works on whatever integers the cells hold; unsigned
// arithmetic (U) keeps values a store may hold beyond 0..255 well defined.
inline int I(unsigned v)
{
    return static_cast<int>(v);
}

inline int Signed8(int v)
{
    return static_cast<int8_t>(static_cast<uint8_t>(U(v) & 0xFFu));
}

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

namespace {

#if defined(__GNUC__)
#define QUORBEL_INLINE inline __attribute__((always_inline))
#else
#define QUORBEL_INLINE inline
#endif

// One instruction, every access through Store in its fixed order. Inlined
// into the batch loop, so a run keeps the stores' data at hand.
template <class Store> QUORBEL_INLINE int Execute(Store Memory, Store Registers, Store SysRegs)
{
    const int p = SysRegs.Get(0);
    const int b1 = Memory.Get(p);
    // p is 0..255 once memory accepted it, so the mask is the wrap mod 256.
    const int p1 = (p + 1) & 255;
    const int b2 = Memory.Get(p1);

    SysRegs.Set(0, (p1 + 1) & 255);
    SysRegs.Set(1, I(U(b1) * 256u + U(b2)));

    const TDecoded d = Decode(b1, b2);
    if (!IsValid(d))
        return ExecInvalid;
    const int R = d.R, S = d.S, T = d.T, XY = d.XY;

    switch (d.opcode) {
    case opLoadDirect: Registers.Set(R, Memory.Get(XY)); break;
    case opLoadImmediate: Registers.Set(R, XY); break;
    case opStoreDirect: Memory.Set(XY, Registers.Get(R)); break;
    case opMove: Registers.Set(T, Registers.Get(S)); break;
    case opAddInt: {
        const int s = Registers.Get(S);
        const int t = Registers.Get(T);
        Registers.Set(R, I((U(s) + U(t)) & 0xFFu));
        break;
    }
    case opAddFloat: {
        const int s = Registers.Get(S);
        const int t = Registers.Get(T);
        Registers.Set(R, EncodeFloat(DecodeFloat(s) + DecodeFloat(t)));
        break;
    }
    case opOr:
    case opAnd:
    case opXor: {
        const int s = Registers.Get(S);
        const int t = Registers.Get(T);
        const int v = d.opcode == opOr ? (s | t) : d.opcode == opAnd ? (s & t) : (s ^ t);
        Registers.Set(R, v);
        break;
    }
    case opRotate: {
        const unsigned n = U(T) % 8u;
        // Rotating right by n within 8 bits is a left shift by 8 - n folded back.
        const unsigned v = U(Registers.Get(R)) << (8u - n);
        Registers.Set(R, I((v & 0xFFu) | (v >> 8)));
        break;
    }
    case opJumpEqual:
        if (Registers.Get(R) == Registers.Get(0))
            SysRegs.Set(0, XY);
        break;
    case opHalt: return ExecHalted;
    case opLoadIndirect: Registers.Set(S, Memory.Get(Registers.Get(T))); break;
    case opStoreIndirect: {
        const int value = Registers.Get(S);
        const int address = Registers.Get(T);
        Memory.Set(address, value);
        break;
    }
    case opJumpLessEqual:
        if (Signed8(Registers.Get(R)) <= Signed8(Registers.Get(0)))
            SysRegs.Set(0, XY);
        break;
    default: return ExecInvalid;
    }
    return ExecOk;
}

} // namespace

bool TMachine::AllPlainArrays(TCellStore& memory, TCellStore& registers, TCellStore& sysRegs)
{
    return typeid(memory) == typeid(TArrayStore) && typeid(registers) == typeid(TArrayStore) &&
           typeid(sysRegs) == typeid(TArrayStore);
}

int TMachine::ExecInstruction()
{
    if (plainArrays_)
        return Execute(TPlainStore{static_cast<TArrayStore&>(Memory)},
                       TPlainStore{static_cast<TArrayStore&>(Registers)},
                       TPlainStore{static_cast<TArrayStore&>(SysRegs)});
    return Execute(TAnyStore{Memory}, TAnyStore{Registers}, TAnyStore{SysRegs});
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
            result = Execute(memory, registers, sysRegs);
    } else {
        for (; done < n && result == ExecOk; ++done)
            result = ExecInstruction();
    }
    if (executed)
        *executed = done;
    return result;
}
