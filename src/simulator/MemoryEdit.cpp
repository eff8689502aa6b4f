/*
 * Carries out the edit commands on two grids that belong to the caller and must outlive this
 * object. The selection stays in the memory grid and the copied values in clipboard_, so the
 * commands read the selection at the moment they run. The range rules come from TMemoryClipboard.
 */
#include "simulator/MemoryEdit.h"

#include <QCoreApplication>
#include <algorithm>

#include "controls/Dialogs.h"
#include "controls/HexGrid.h"
#include "controls/ScopedPause.h"

// The texts are the main window's (their translation context).

TMemoryEdit::TMemoryEdit(QWidget* window, THexGrid& memory, THexGrid& registers,
                         std::function<void(bool)> listRedraw)
    : window_(window), memory_(memory), registers_(registers), listRedraw_(std::move(listRedraw))
{
}

// The ends may come in either order: 9 and 4 give "Selected: 4-9", in decimal.
QString TMemoryEdit::SelectionText(int start, int end)
{
    if (start < 0 || end < 0)
        return QCoreApplication::translate("TMainWin", "No Selection");
    if (start == end)
        return QCoreApplication::translate("TMainWin", "Selected: %1").arg(start);
    return QCoreApplication::translate("TMainWin", "Selected: %1-%2")
        .arg(std::min(start, end))
        .arg(std::max(start, end));
}

bool TMemoryEdit::HasSelection() const
{
    return TMemoryClipboard::HasRange(memory_.SelStart(), memory_.SelEnd());
}

void TMemoryEdit::Copy()
{
    clipboard_.Copy(memory_, memory_.GetSelLo(), memory_.GetSelHi());
}

// The check is needed here because ClearMemory has none and leaves the range to ClearRange.
// Copying must come first, or only zeros would be copied.
void TMemoryEdit::Cut()
{
    if (!HasSelection())
        return;
    Copy();
    ClearMemory();
}

// A successful paste returns from inside the switch; the other two results share the message box
// below it.
void TMemoryEdit::Paste()
{
    QString message;
    switch (clipboard_.Paste(memory_, memory_.GetSelLo(), memory_.GetSelHi())) {
    case TMemoryClipboard::TPaste::Empty:
        message = QCoreApplication::translate("TMainWin", "Nothing on the clipboard to paste.");
        break;
    case TMemoryClipboard::TPaste::NoDestination:
        message = QCoreApplication::translate("TMainWin",
                                              "No destination selected.\nSelect one cell to mark "
                                              "the start of the destination.");
        break;
    case TMemoryClipboard::TPaste::Pasted: return;
    }
    Dialogs::MessageBox(window_, message, QCoreApplication::translate("TMainWin", "Error"),
                        Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok);
}

void TMemoryEdit::SelectAll()
{
    memory_.SetSelStart(0);
    memory_.SetSelEnd(255);
}

void TMemoryEdit::ClearMemory()
{
    const auto [lo, hi] =
        TMemoryClipboard::ClearRange(memory_.GetSelLo(), memory_.GetSelHi(), memory_.CellCount());
    // The list follows the whole range once.
    const TScopedPause paused = SwitchedOff(listRedraw_);
    // Both ends belong to the range: 4 and 6 clear three cells. The pause lasts until the function
    // returns, so it covers the whole loop.
    for (int a = lo; a <= hi; ++a)
        memory_.SetContents(a, 0);
}

void TMemoryEdit::ClearRegisters()
{
    for (int r = 0; r < 16; ++r)
        registers_.SetContents(r, 0);
}
