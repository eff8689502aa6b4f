#pragma once
// The one-instruction dialog: shows the two-byte instruction at an address of
// main memory as a kind and up to three operands, each picked from a list,
// and writes both bytes back on OK. Not to be confused with the assembler
// library (assembler/Asmparse.h).
#include <QDialog>

#include "controls/Zform.h"
#include <QStringList>

#include "machine/CellStore.h"
#include "machine/Instructions.h"

class QComboBox;
class QPushButton;

// Created per right click on the disassembly list, given its address with
// SetAddress, shown modally; frees itself when closed (WA_DeleteOnClose).
class TAssembleDialog : public TZForm<QDialog> {
    Q_OBJECT
    Q_DISABLE_COPY(TAssembleDialog)
public:
    // Places itself at the parent window's frame left + 150, top + 242.
    explicit TAssembleDialog(TCellStore& memory, QWidget* parent = nullptr);

    // Reads the instruction at address and (address + 1) mod 256.
    void SetAddress(int address);
    // Sets the four boxes from InstructionWord.
    void ShowInstruction();
    // With a list: its items, index selected, enabled. With none (nullptr):
    // the single disabled item "N/A".
    void FillOperand(QComboBox* box, const QStringList* list, int index);
    const QStringList* OperandList(TOperandKind kind) const;
    // An operand box changed: rebuilds bits 11-0 from the three boxes.
    void opXChange();
    // The kind changed: new opcode over the old operand bits, then opXChange.
    void opcodeChange();
    // Writes both bytes (the second at (address + 1) mod 256), then closes.
    void OkButtonClick();

    int InstructionAddress() const { return InstructionAddress_; }
    int InstructionWord() const { return InstructionWord_; }

protected:
    bool event(QEvent* e) override;

private:
    TCellStore& memory_;
    int InstructionAddress_ = 0;
    int InstructionWord_ = 0;

    QStringList RegisterList;
    QStringList IndirectRegisterList;
    QStringList ByteList;
    QStringList AddressList;
    QStringList NibbleList;

    QComboBox* opcode = nullptr;
    QComboBox* op1 = nullptr;
    QComboBox* op2 = nullptr;
    QComboBox* op3 = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
