// The editor's commands: the clipboard, editing keys, help, assembling and
// the error box.
#include "editor/AsmEdit.h"
#include "editor/SourceDebug.h"
#include "assembler/Notes.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <new>

#include "controls/HelpIds.h"
#include "controls/ScopedPause.h"
#include "controls/AppHelp.h"
#include "controls/Appearance.h"
#include "controls/Theme.h"
#include "controls/WaitCursor.h"
#include "controls/AppSettings.h"
#include "controls/Dialogs.h"
#include "editor/AsmHighlighter.h"
#include "editor/SourceFile.h"
#include "machine/CellStore.h"

// ---------------------------------------------------------------------------
// Clipboard, editing, keys, help

void TAssemblerEditor::EditMenuClick()
{
    const bool selection = TextEditor->textCursor().hasSelection();
    MenuCut->setEnabled(selection);
    MenuCopy->setEnabled(selection);
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    MenuPaste->setEnabled(clip && clip->hasText());
}

void TAssemblerEditor::MenuUndoClick()
{
    TextEditor->undo();
    TextEditor->viewport()->update();
}

void TAssemblerEditor::MenuCutClick()
{
    TextEditor->cut();
    SetFileModified(true);
    TextEditor->viewport()->update();
}

void TAssemblerEditor::MenuCopyClick()
{
    TextEditor->copy();
}

void TAssemblerEditor::MenuPasteClick()
{
    TWaitCursor wait;
    // The highlighter formats every pasted line as it arrives.
    if (UseSyntaxHighlight()) {
        // The flag is down for the paste alone and is up again when TextEditorSelectionChange() is
        // called, once by hand for the whole paste.
        trackChanges_ = false;
        TextEditor->paste();
        trackChanges_ = true;
        TextEditorSelectionChange();
        TextEditor->viewport()->update();
    } else {
        TextEditor->paste();
    }
    SetFileModified(true);
}

void TAssemblerEditor::MenuSelectAllClick()
{
    TextEditor->selectAll();
    TextEditor->viewport()->update();
}

// A true result makes eventFilter() swallow the key, so the text control does not see it; false
// leaves the key to the control.
bool TAssemblerEditor::TextEditorKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Only these four modifiers count; other bits, such as the keypad flag, are masked out, so
    // Insert on the numeric keypad can match as well.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Insert && held == Qt::NoModifier) {
        SetInsertMode(!insertMode_);
        return false;
    }
    if (key == Qt::Key_Insert && held == Qt::ShiftModifier) {
        MenuPasteClick();
        return true;
    }
    if (key == Qt::Key_Insert && held == Qt::ControlModifier) {
        MenuCopyClick();
        return true;
    }
    if (key == Qt::Key_Delete && held == Qt::ShiftModifier) {
        MenuCutClick();
        return true;
    }
    if (key == Qt::Key_Y && held == Qt::ControlModifier) {
        // Ctrl+Y deletes the caret's line with its line break. It works on a copy of the cursor
        // and drops the selection first, so only that line goes.
        QTextCursor line = TextEditor->textCursor();
        line.clearSelection();
        line.movePosition(QTextCursor::StartOfBlock);
        // The last line has no next block: the move fails and the selection runs to the end of the
        // block, so its text goes and an empty line stays.
        if (!line.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor))
            line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        line.removeSelectedText();
        return true;
    }
    return false;
}

void TAssemblerEditor::HelpMenuItemClick(QAction* item)
{
    AppHelpCommand(HelpContextPopup, HelpContextOf(item));
}

bool TAssemblerEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextEditor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return TextEditorKeyDown(key->key(), key->modifiers());
    }
    if (watched == ErrorBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::ControlModifier))
            return ErrorBoxKeyPress(key->key());
    }
    // ErrorBox starts out null, hence the first test. Mouse events of a list arrive at its
    // viewport; the release is acted on and still passed to the base filter.
    if (ErrorBox && watched == ErrorBox->viewport() &&
        event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        ErrorBoxMouseUp(mouse->button(), mouse->buttons(), mouse->modifiers(),
                        mouse->position().toPoint());
    }
    return TZForm<QMainWindow>::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Assembling and the error box

void TAssemblerEditor::AssembleButtonClick()
{
    {
        TWaitCursor wait;
        ErrorBox->clear();
        errorPositions_.clear();
        // Each reported error goes through AddAsmError(), so an empty errorPositions_ afterwards
        // means success; AssembleAndCheckClick() relies on this too.
        parser_->Assemble([this](int line, int column, const std::string& message) {
            AddAsmError(line, column, message);
        });
    }
    if (!errorPositions_.empty()) {
        // GoToError() sets the Next and Previous items itself, and with one error it disables
        // Next; the calls below must follow it to have the last word.
        GoToError(0);
        SetErrorsMenuEnabled(true);
        PreviousError->setEnabled(false);
        // Also with a single error, where choosing it does nothing.
        NextError->setEnabled(true);
        return;
    }
    SetErrorsMenuEnabled(false);
    if (!host_)
        return;

    // A false result ends the command before the source map or memory is replaced.
    if (!Dialogs::AskToSaveFirst(
            this, tr("Save?"),
            tr("Memory Changed.\nDo you want to save before you overwrite the "
               "memory?"),
            [this] { return host_->MemoryModified(); }, [this] { host_->SaveFileClick(); }))
        return;
    try {
        // Map() comes first because AddressOfLine() below is to answer for the new program.
        sourceDebug_->Map(parser_->SourceLine);
        std::vector<int> breakpoints;
        // A breakpoint line without code gives a negative address and is left out of the host's
        // list.
        for (int line : sourceDebug_->BreakpointLines())
            if (const int address = sourceDebug_->AddressOfLine(line); address >= 0)
                breakpoints.push_back(address);
        std::vector<int> image(256);
        for (int a = 0; a < 256; ++a)
            image[static_cast<std::size_t>(a)] = parser_->GetByte(a);
        {
            // The list repaints once afterwards, also when a write fails.
            const TScopedPause paused([this] { host_->SetDisasmRedraw(false); },
                                      [this] { host_->SetDisasmRedraw(true); });
            host_->LoadProgram(this, image, parser_->SourceLine, breakpoints);
        }
        host_->ActivateMainWindow();
        // Memory now holds the assembled program. The flag is cleared after the load, so that a
        // change of it by the load's own writes does not last.
        host_->SetMemoryModified(false);
        host_->ProgramReplaced();
    } catch (const std::exception& e) {
        // Map() ran before the load, so a failed load has to withdraw the mapping; the default
        // LoadProgram() writes cell by cell and can stop half way.
        sourceDebug_->EndMapping();
        Dialogs::ShowException(this, e);
    }
}

void TAssemblerEditor::AssembleAndCheckClick()
{
    // This call returns no result, so success is worked out from its traces: no errors, and memory
    // equal to the parser's 256 bytes.
    AssembleButtonClick();
    if (!host_ || !errorPositions_.empty())
        return;
    // Only when the program went into memory (the save question may have
    // been cancelled): the check runs on memory.
    TCellStore& memory = host_->MainMemory();
    // One differing byte is enough to stop. If memory already held this very program, the check
    // runs even after a cancelled question and sees the same bytes.
    for (int a = 0; a < 256; ++a)
        if (memory.GetContents(a) != parser_->GetByte(a))
            return;
    host_->CheckProgramClick();
}

// List and positions are emptied together, since row n of the box and entry n of errorPositions_
// describe the same error.
void TAssemblerEditor::ClearErrors()
{
    ErrorBox->clear();
    errorPositions_.clear();
    SetErrorsMenuEnabled(false);
}

void TAssemblerEditor::MenuToggleBreakpointClick()
{
    sourceDebug_->SetGutterVisible(true);
    // The gutter was shown by a direct call, not through the menu item, so the item's tick is set
    // by hand.
    MenuLineNumbers->setChecked(true);
    sourceDebug_->ToggleBreakpoint(TextEditor->textCursor().blockNumber());
}

void TAssemblerEditor::MenuRunToCursorClick()
{
    const int address = sourceDebug_->AddressOfLine(TextEditor->textCursor().blockNumber());
    // A negative address has two causes, which Mapped() tells apart for the message: no mapping is
    // in force, or this line produced no code.
    if (address < 0) {
        // For a moment over the panels.
        EditorStatusBar->showMessage(
            sourceDebug_->Mapped() ? tr("No code in memory comes from this line")
                                   : tr("Assemble the text first: memory holds no code of it"),
            5000);
        return;
    }
    if (host_)
        host_->RunToCursor(address);
}

void TAssemblerEditor::AddAsmError(int line, int column, const std::string& message)
{
    ErrorBox->addItem(
        QStringLiteral("line %1: %2")
            .arg(line + 1)
            .arg(QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size()))));
    errorPositions_.push_back({line, column});
    // A word from another machine: the tool tip names this one's nearest.
    const QByteArray text = TextEditor->document()->findBlockByNumber(line).text().toLatin1();
    // The view borrows the bytes of text, so text is a named variable that lives until the tool
    // tip is made. A line number outside the document gives an empty text.
    if (const auto note = UnknownInstruction(std::string_view(text.constData(), text.size()))) {
        QStringList nearest;
        for (const std::string& n : note->nearest)
            nearest << QString::fromStdString(n);
        const QString word = QString::fromLatin1(note->word.data(), qsizetype(note->word.size()));
        ErrorBox->item(ErrorBox->count() - 1)
            ->setToolTip(nearest.size() == 1
                             ? tr("%1 is not an instruction of this machine; the nearest is %2")
                                   .arg(word, nearest[0])
                             : tr("%1 is not an instruction of this machine; the nearest are %2")
                                   .arg(word, nearest.join(QStringLiteral(", "))));
    }
}

// The result is -1 when nothing is selected; GoToError() ignores that value, and Next moves on
// from it to the first error.
int TAssemblerEditor::SelectedError() const
{
    const QList<QListWidgetItem*> selected = ErrorBox->selectedItems();
    return selected.isEmpty() ? -1 : ErrorBox->row(selected.constFirst());
}

// The error commands all jump through here; an n out of range, including the -1 for no row, does
// nothing.
void TAssemblerEditor::GoToError(int n)
{
    const int count = ErrorBox->count();
    if (n < 0 || n >= count || n >= static_cast<int>(errorPositions_.size()))
        return;
    ErrorBox->setCurrentRow(n);
    PreviousError->setEnabled(n > 0);
    NextError->setEnabled(n < count - 1);

    // The text may have changed since the assembly: stay inside it.
    const TErrorPosition e = errorPositions_[static_cast<std::size_t>(n)];
    QTextDocument* doc = TextEditor->document();
    QTextBlock block = doc->findBlockByNumber(e.Line);
    if (!block.isValid())
        block = doc->lastBlock();
    // length() counts the block's separator, so length() - 1 is the place after the last
    // character: column 9 in a line now 5 characters long becomes 5, and an empty line gives 0.
    const int column = std::clamp(e.Column, 0, block.length() - 1);
    QTextCursor caret(doc);
    caret.setPosition(block.position() + column);
    TextEditor->setTextCursor(caret);
    TextEditor->ensureCursorVisible();
    TextEditor->setFocus();
}

void TAssemblerEditor::ErrorBoxMouseUp(Qt::MouseButton button, Qt::MouseButtons buttons,
                                       Qt::KeyboardModifiers modifiers, const QPoint& pos)
{
    // buttons holds those still down after the release, so only a plain left click with no other
    // button or modifier key counts.
    if (button != Qt::LeftButton || buttons != Qt::NoButton ||
        (modifiers &
         (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    const QModelIndex index = ErrorBox->indexAt(pos);
    GoToError(index.isValid() ? index.row() : -1);
}

bool TAssemblerEditor::ErrorBoxKeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    GoToError(SelectedError());
    return true;
}

void TAssemblerEditor::NextErrorClick()
{
    // Without a selection i is -1, so the first error is chosen; with an empty box the right side
    // is -1 too and nothing happens.
    const int i = SelectedError();
    if (i < ErrorBox->count() - 1)
        GoToError(i + 1);
}

void TAssemblerEditor::PreviousErrorClick()
{
    const int i = SelectedError();
    if (i > 0)
        GoToError(i - 1);
}
