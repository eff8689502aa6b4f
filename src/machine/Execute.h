#pragma once
// One instruction over three store bindings, each with Get(address) and
// Set(address, value): the machine binds the cell-store interface or plain
// arrays, the session its own stores that note each write as it is made.
// Every access happens in a fixed order, so all bindings see the same writes.
#include <cstdint>

#include "machine/Inline.h"
#include "machine/Instructions.h"
#include "machine/Machine.h"
#include "machine/NumberText.h"

namespace MachineStep {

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

// Inlined into a run's loop, so the loop keeps the stores' data at hand.
template <class Mem, class Regs, class Sys>
QUORBEL_INLINE int Execute(Mem Memory, Regs Registers, Sys SysRegs)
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

} // namespace MachineStep
