#pragma once
// The assembler editor: a source editor with syntax highlighting, an error
// box and the assemble command, which writes the assembled program into the
// simulator's memory through TEditorHost. Every editor window is independent
// (its own text, file name, error list and TAsmParser) and frees itself when
// it is closed.
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "assembler/Asmparse.h"
#include "controls/Dialogs.h"
#include "controls/MenuTable.h"
#include "controls/Zform.h"
#include "editor/DocumentLineSource.h"
#include "editor/EditorHost.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPrinter;
class QSplitter;
class QStatusBar;
class QTextDocument;
class QToolButton;
class TAsmHighlighter;
class TSourceDebug;

// The text control: plain 8-bit text; whatever is pasted or dropped in is
// narrowed to the characters a source file can hold.
class TAsmTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // For the source gutter: room at the left, and where the lines are.
    void SetLeftMargin(int width) { setViewportMargins(width, 0, 0, 0); }
    QTextBlock FirstVisibleBlock() const { return firstVisibleBlock(); }
    QRectF BlockRect(const QTextBlock& block) const
    {
        return blockBoundingGeometry(block).translated(contentOffset());
    }

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// Where an error of the last assembly lies: 0-based line and column.
struct TErrorPosition {
    int Line = 0;
    int Column = 0;
};

class TAssemblerEditor : public TZForm<QMainWindow> {
    Q_OBJECT
    Q_DISABLE_COPY(TAssemblerEditor)
public:
    // host may be null: the editor then edits and checks sources but has no
    // memory to assemble into.
    explicit TAssemblerEditor(TEditorHost* host, QWidget* parent = nullptr);
    ~TAssemblerEditor() override;

    // --- file commands ---
    // Loads a source file; a file that cannot be read is reported and the
    // text, caption and names stay as they were.
    void LoadSourceFile(const QString& name);
    // Replaces the text by the lines, as a new unnamed source, not modified.
    void LoadSourceLines(const QStringList& lines);
    void SaveSourceFile(const QString& name);
    void SaveFile();
    void SaveAsFile();
    void OpenFileClick();
    void MenuPrintClick();
    void MenuExitFileClick();
    // May the window close? Asks to save a modified text. A yes holds until
    // control returns to the event loop, so a close that follows at once
    // does not ask a second time.
    bool FormCloseQuery();
    // Closes the window whatever its text; for a close the user has already
    // answered (the main window's exit).
    void CloseWithoutAsking();

    // --- editing ---
    void EditMenuClick();
    void MenuUndoClick();
    void MenuCutClick();
    void MenuCopyClick();
    void MenuPasteClick();
    void MenuSelectAllClick();
    // Key handling of the text control; true when the key was consumed.
    bool TextEditorKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void TextEditorSelectionChange();
    void TextEditorChange();
    void HelpMenuItemClick(QAction* item);
    void MenuInstructionsHelpClick();
    void MenuSyntaxHelpClick();

    // --- highlighting ---
    // Appends one line and its line break at the end of the text; the
    // highlighter formats it as it arrives. The caret follows to the end,
    // except inside the window's own bulk loads, which place it afterwards.
    void AppendLine(const QString& text);
    // Re-formats line n in place (text, selection and caret unchanged).
    void FormatLine(int n);
    // Re-formats the whole text, or makes it plain with highlighting off.
    void ReformatAll();
    void MenuUseSyntaxHighlightClick();
    bool UseSyntaxHighlight() const;

    // --- assembling and the error box ---
    void AssembleButtonClick();
    // Assembles; when the program went into memory, the main window checks it.
    void AssembleAndCheckClick();
    void AddAsmError(int line, int column, const std::string& message);
    void GoToError(int n);
    void ErrorBoxMouseUp(Qt::MouseButton button, Qt::MouseButtons buttons,
                         Qt::KeyboardModifiers modifiers, const QPoint& pos);
    // true when the key was consumed.
    bool ErrorBoxKeyPress(int key);
    void NextErrorClick();
    void PreviousErrorClick();

    // --- state ---
    void SetFileModified(bool b);
    void SetInsertMode(bool b);
    bool FileModified() const { return fileModified_; }
    bool InsertMode() const { return insertMode_; }
    bool TrackChanges() const { return trackChanges_; }
    const QString& SourceFileName() const { return sourceFileName_; }
    const std::vector<TErrorPosition>& ErrorPositions() const { return errorPositions_; }
    TAsmParser& Parser() { return *parser_; }
    const TAsmHighlighter& Highlighter() const { return *highlighter_; }
    QPlainTextEdit* Editor() const { return TextEditor; }
    // Gutter, line breakpoints and the source map of the last assembly into memory.
    TSourceDebug& SourceDebug() const { return *sourceDebug_; }
    // Edit > Toggle Breakpoint (F5): on the caret's line; shows the gutter.
    void MenuToggleBreakpointClick();
    // Runs the program in memory until PC reaches the caret line's code.
    void MenuRunToCursorClick();
    // Edit > Line Numbers and Breakpoints: shows or hides the gutter.
    void MenuLineNumbersClick();

    // The menus as a table.
    using TMenuRow = MenuTable::TRow<TAssemblerEditor>;
    static std::span<const TMenuRow> MenuRows();
    // Text of status panel 0, 1 or 2.
    QString StatusText(int panel) const;
    // The whole text as it is saved: lines joined by CR LF, one byte each.
    QByteArray SourceBytes() const;

    // The printer that MenuPrintClick prints on (made on first use).
    QPrinter* Printer();
    // A copy of the text that carries the highlighting as its own character
    // formats, as it is printed.
    std::unique_ptr<QTextDocument> PrintDocument() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Save and Save As of the source: its names and where it is written.
    Dialogs::SaveCommand SaveCommand();
    void CreateComponents();
    void CreateMenu();
    void SetCaption();
    void SetErrorsMenuEnabled(bool enabled);
    // Widens status panel 0, 1 or 2 (never below its 60 pixels) to show text whole.
    void FitStatusPanel(int panel, const QString& text);
    // Empties the error box and the Errors menu: they belong to a text that is gone.
    void ClearErrors();
    // The "save first?" question about the source; true when the command may go on.
    bool AskToSaveSource(const QString& question);
    void ReplaceByLines(const QStringList& lines);
    void MoveCaretToStart();
    int SelectedError() const;

    TEditorHost* host_;

    // Components, by the names the user sees.
    TAsmTextEdit* TextEditor = nullptr;
    QSplitter* BottomSplitter = nullptr;
    QWidget* BottomPanel = nullptr;
    QListWidget* ErrorBox = nullptr;
    QWidget* AssembleButtonPanel = nullptr;
    QToolButton* AssembleButton = nullptr;
    QStatusBar* EditorStatusBar = nullptr;
    QLabel* statusPanels_[3] = {nullptr, nullptr, nullptr};

    QAction* MenuSaveFile = nullptr;
    QAction* MenuCut = nullptr;
    QAction* MenuCopy = nullptr;
    QAction* MenuPaste = nullptr;
    QAction* MenuUseSyntaxHighlight = nullptr;
    QAction* MenuLineNumbers = nullptr;
    TSourceDebug* sourceDebug_ = nullptr;
    QMenu* ErrorsMenu = nullptr;
    QAction* NextError = nullptr;
    QAction* PreviousError = nullptr;

    std::unique_ptr<TDocumentLineSource> lineSource_;
    std::unique_ptr<TAsmParser> parser_;
    TAsmHighlighter* highlighter_ = nullptr;
    std::unique_ptr<QPrinter> printer_;

    std::vector<TErrorPosition> errorPositions_;
    bool trackChanges_ = true;
    bool fileModified_ = false;
    bool insertMode_ = true;
    bool closeApproved_ = false;
    bool outerSized_ = false;
    QString sourceFileName_;
};
