#include "machine/Machine.h"

#include <cstdint>

bool MachineIdle = true;

namespace {

// Keeps MachineIdle false for the life of one instruction, also when a store
// throws halfway through it.
class TBusyGuard {
public:
    TBusyGuard() { MachineIdle = false; }
    ~TBusyGuard() { MachineIdle = true; }
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;
};

// Register arithmetic works on whatever integers the cells hold; unsigned
// arithmetic keeps values a store may hold beyond 0..255 well defined.
inline unsigned U(int v)
{
    return static_cast<unsigned>(v);
}
inline int I(unsigned v)
{
    return static_cast<int>(v);
}

inline int Signed8(int v)
{
    return static_cast<int8_t>(static_cast<uint8_t>(U(v) & 0xFFu));
}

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

int TMachine::ExecInstruction()
{
    TBusyGuard busy;

    const int p = SysRegs.GetContents(0);
    const int b1 = Memory.GetContents(p);
    const int p1 = (p + 1) % 256;
    const int b2 = Memory.GetContents(p1);

    SysRegs.SetContents(0, (p1 + 1) % 256);
    SysRegs.SetContents(1, I(U(b1) * 256u + U(b2)));

    const int op = b1 >> 4;
    const int R = b1 & 15;
    const int S = b2 >> 4;
    const int T = b2 & 15;

    if (op < 0 || op > 15)
        return ExecInvalid;

    switch (op) {
    case 0x0: return ExecInvalid;
    case 0x1: Registers.SetContents(R, Memory.GetContents(b2)); break;
    case 0x2: Registers.SetContents(R, b2); break;
    case 0x3: Memory.SetContents(b2, Registers.GetContents(R)); break;
    case 0x4: Registers.SetContents(T, Registers.GetContents(S)); break;
    case 0x5: {
        const int s = Registers.GetContents(S);
        const int t = Registers.GetContents(T);
        Registers.SetContents(R, I((U(s) + U(t)) & 0xFFu));
        break;
    }
    case 0x6: {
        const int s = Registers.GetContents(S);
        const int t = Registers.GetContents(T);
        Registers.SetContents(R, EncodeFloat(DecodeFloat(s) + DecodeFloat(t)));
        break;
    }
    case 0x7:
    case 0x8:
    case 0x9: {
        const int s = Registers.GetContents(S);
        const int t = Registers.GetContents(T);
        const int v = op == 0x7 ? (s | t) : op == 0x8 ? (s & t) : (s ^ t);
        Registers.SetContents(R, v);
        break;
    }
    case 0xA: {
        if (S != 0)
            return ExecInvalid;
        const unsigned n = U(T) % 8u;
        // Rotating right by n within 8 bits is a left shift by 8 - n folded back.
        const unsigned v = U(Registers.GetContents(R)) << (8u - n);
        Registers.SetContents(R, I((v & 0xFFu) | (v >> 8)));
        break;
    }
    case 0xB:
        if (Registers.GetContents(R) == Registers.GetContents(0))
            SysRegs.SetContents(0, b2);
        break;
    case 0xC: return (R == 0 && b2 == 0) ? ExecHalted : ExecInvalid;
    case 0xD:
        if (R != 0)
            return ExecInvalid;
        Registers.SetContents(S, Memory.GetContents(Registers.GetContents(T)));
        break;
    case 0xE: {
        if (R != 0)
            return ExecInvalid;
        const int value = Registers.GetContents(S);
        const int address = Registers.GetContents(T);
        Memory.SetContents(address, value);
        break;
    }
    case 0xF:
        if (Signed8(Registers.GetContents(R)) <= Signed8(Registers.GetContents(0)))
            SysRegs.SetContents(0, b2);
        break;
    }
    return ExecOk;
}

int TMachine::RunInstructions(int n)
{
    int result = ExecOk;
    for (int done = 0; done < n && result == ExecOk; ++done)
        result = ExecInstruction();
    return result;
}
