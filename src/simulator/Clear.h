#pragma once
// The Clear dialog: the user ticks what to reset to zero (main memory, the
// general purpose registers, the program counter). IR is never cleared.
#include <QDialog>

#include "controls/Zform.h"

#include "machine/CellStore.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

// What the dialog needs of the main window, so it never includes MainWin.h.
class TClearHost {
public:
    virtual ~TClearHost() = default;
    virtual TCellStore& MainMemory() = 0;
    virtual TCellStore& Registers() = 0;
    virtual TCellStore& SysRegs() = 0;
    virtual int DisasmTopLine() const = 0;
    virtual void SetDisasmTopLine(int line) = 0;
    virtual void SetDisasmVisible(bool visible) = 0;
    virtual void SetMemoryModified(bool flag) = 0;
};

// Created anew for every Clear command, so the boxes start ticked each time.
// Frees itself when closed (WA_DeleteOnClose); the caller only does
// `auto* d = new TClearDialog(host, this); d->exec();` and must not touch d
// afterwards.
class TClearDialog : public TZForm<QDialog> {
    Q_OBJECT
    Q_DISABLE_COPY(TClearDialog)
public:
    explicit TClearDialog(TClearHost& host, QWidget* parent = nullptr);

    // Performs the ticked clears in order, then closes with the OK result.
    void OkButtonClick();

private:
    TClearHost& host_;
    QGroupBox* ClearCheckBoxes = nullptr;
    QCheckBox* MemChecked = nullptr;
    QCheckBox* RegChecked = nullptr;
    QCheckBox* PCChecked = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
