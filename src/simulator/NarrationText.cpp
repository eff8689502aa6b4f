/*
 * Turns one narration record into a single translated sentence. Text first formats all operands
 * and the note about output, then picks the pattern for the record's kind and fills them in.
 */
#include "simulator/NarrationText.h"

#include "machine/NumberText.h"

namespace {

// Keeps the low eight bits, so 274 is treated as 18 and shown as 12.
QString Byte(int v)
{
    return QString::fromStdString(::Hex2(v & 255));
}

// The mask keeps the number within 0 to 15 whatever the record holds.
QString Reg(int r)
{
    return QString::fromStdString(RegisterName(r & 15));
}

} // namespace

QString TNarrationText::Text(const TNarration& n)
{
    using K = TNarrationKind;
    // Filled for every kind, though a kind uses only some of them; the masks make any field value
    // printable.
    const QString r = Reg(n.reg), s = Reg(n.s), t = Reg(n.t);
    const QString a = Byte(n.a), b = Byte(n.b), v = Byte(n.value), at = Byte(n.address);
    QString note;
    if (n.WritesOutput()) {
        const int c = n.value & 255;
        // Codes 32 to 126 are quoted as characters, so 65 shows 'A'; others appear as a number, so
        // 16 shows 10. The note is added only to sentences that set a register.
        note = c >= 32 && c < 127 ? tr(" ('%1' written to the output)").arg(QChar(c))
                                  : tr(" (character %1 written to the output)").arg(Byte(c));
    }
    switch (n.kind) {
    case K::Halt: return tr("halt");
    // Splits the word into its two bytes: 0x1234 gives "12,34".
    case K::Invalid: return tr("invalid instruction %1,%2").arg(Byte(n.word >> 8), Byte(n.word));
    case K::Unknown: return tr("invalid instruction");
    case K::Load: return tr("%1 := memory[%2] = %3").arg(r, at, v) + note;
    case K::LoadImmediate: return tr("%1 := %2").arg(r, v) + note;
    case K::Store: return tr("memory[%1] := %2 = %3").arg(at, r, v);
    case K::Move: return tr("%1 := %2 = %3").arg(r, s, v) + note;
    case K::Add: return tr("%1 := %2 + %3 = %4 + %5 = %6").arg(r, s, t, a, b, v) + note;
    case K::AddFloat:
        return tr("%1 := %2 + %3 (floating point) = %4 + %5 = %6").arg(r, s, t, a, b, v) + note;
    case K::Or: return tr("%1 := %2 or %3 = %4 or %5 = %6").arg(r, s, t, a, b, v) + note;
    case K::And: return tr("%1 := %2 and %3 = %4 and %5 = %6").arg(r, s, t, a, b, v) + note;
    case K::Xor: return tr("%1 := %2 xor %3 = %4 xor %5 = %6").arg(r, s, t, a, b, v) + note;
    case K::Rotate:
        // Here t is the number of places, not a register, so it is printed as a plain number.
        return tr("%1 := %2 rotated right by %3 = %4").arg(r, a, QString::number(n.t), v) + note;
    case K::Jump: return tr("jump to %1").arg(at);
    case K::JumpEqual: return tr("jump to %1 (%2 = %3, equal to R0)").arg(at, r, a);
    case K::NoJumpEqual: return tr("no jump to %1 (%2 = %3, R0 = %4)").arg(at, r, a, b);
    case K::LoadIndirect: return tr("%1 := memory[%2] = memory[%3] = %4").arg(r, t, at, v) + note;
    case K::StoreIndirect: return tr("memory[%1] = memory[%2] := %3 = %4").arg(t, at, r, v);
    case K::JumpLessEqual: return tr("jump to %1 (%2 = %3 <= R0 = %4, signed)").arg(at, r, a, b);
    case K::NoJumpLessEqual:
        return tr("no jump to %1 (%2 = %3 > R0 = %4, signed)").arg(at, r, a, b);
    }
    // Reached only by a kind that has no case above.
    return tr("invalid instruction");
}
