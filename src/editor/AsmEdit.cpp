/*
 * Runs an assembler source window: a text editor above an error list and an assemble button, with
 * menus, status panels, file commands and printing. The constructor builds the widgets, then the
 * menu, then the parser and highlighter that read the editor's document, and sets the first state
 * last. trackChanges_ links many of the methods: while it is off, as during loading and
 * reformatting, changes of text or caret neither mark the file modified nor touch the position
 * panel. Text comes in from files through LoadSourceFile and goes out through SourceBytes for
 * saving or PrintDocument for paper.
 */
#include "editor/AsmEdit.h"
#include "editor/SourceDebug.h"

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

namespace {

// A function rather than a constant, so the text is translated at each call; it borrows the tr()
// of the editor class, and with it that class's translation context.
QString Caption()
{
    return TAssemblerEditor::tr("Quorbel Assembler");
}
// Outer measures, frame included. The constructor applies them to the inner area as a first guess,
// and showEvent takes the frame off once its size is known.
constexpr int OuterWidth = 562;
constexpr int OuterHeight = 451;

// Error box items are 16 pixels high.
class TErrorItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width stays as the base class measures it for the text; only the height is forced,
        // whatever the font asks for.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(16);
        return size;
    }
};

QIcon AssembleIcon()
{
    // A source page turning into memory cells.
    return QIcon(Appearance::DrawnPixmap(QSize(24, 24), [](QPainter& p) {
        // The outlines sit on half pixels so that a pen one pixel wide covers one row or column of
        // pixels instead of being smeared over two by the antialiasing.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 9, 13));
        // Three text lines on the page, at y = 5, 8 and 11.
        for (int y = 5; y <= 12; y += 3)
            p.drawLine(QPointF(3, y + 0.5), QPointF(9, y + 0.5));
        p.setBrush(QColor(0, 0, 192));
        // The arrow is filled without an outline, so the black pen has to be set again for the
        // memory cells below.
        p.setPen(Qt::NoPen);
        const QPointF arrow[] = {{11, 10}, {15, 10}, {15, 7}, {20, 12},
                                 {15, 17}, {15, 14}, {11, 14}};
        p.drawPolygon(arrow, 7);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 96, 96));
        p.drawRect(QRectF(13.5, 18.5, 9, 4));
        p.drawLine(QPointF(18, 18.5), QPointF(18, 22.5));
    }));
}

} // namespace

// ---------------------------------------------------------------------------
void TAsmTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Pasted and dropped text both arrive here. Only plain text is taken, passed through
    // SourceText first, so no foreign formats enter the document; data without text is ignored.
    if (source && source->hasText())
        insertPlainText(SourceText(source->text()));
}

// ---------------------------------------------------------------------------
TAssemblerEditor::TAssemblerEditor(TEditorHost* host, QWidget* parent)
    : TZForm<QMainWindow>(parent), host_(host)
{
    setObjectName(QStringLiteral("AssemblerEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
    setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 8));
    SetHelpContext(this, HelpId::EditorWindow);
    resize(OuterWidth, OuterHeight);

    // The order matters: CreateMenu asks sourceDebug_ for its gutter, and the line source, parser
    // and highlighter need the document of TextEditor.
    CreateComponents();
    AddFocusHelpKey(this);
    CreateMenu();

    lineSource_ = std::make_unique<TDocumentLineSource>(*TextEditor->document());
    parser_ = std::make_unique<TAsmParser>(*lineSource_);
    highlighter_ = new TAsmHighlighter(*parser_, TextEditor->document());
    // New colours are formats only: the text stays unmodified.
    Theme::OnChange(this, [this] { ReformatAll(); });

    errorPositions_.clear();
    trackChanges_ = true;
    // Starts from the opposite value on purpose: SetFileModified returns early when nothing
    // changes, so without this the call below might leave the Save item enabled and the panel
    // unset.
    fileModified_ = true;
    SetFileModified(false);
    SetInsertMode(true);
    SetCaption();
}

TAssemblerEditor::~TAssemblerEditor()
{
    // The highlighter uses the parser; it must go first.
    delete highlighter_;
    highlighter_ = nullptr;
}

void TAssemblerEditor::CreateComponents()
{
    TextEditor = new TAsmTextEdit;
    TextEditor->setObjectName(QStringLiteral("TextEditor"));
    TextEditor->setFont(SubstituteFont(QStringLiteral("Courier New"), 10, true));
    TextEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextEditor->setTabChangesFocus(false);
    TextEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TextEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Together with the same minimum on BottomPanel and setChildrenCollapsible(false) below, this
    // lets the splitter squeeze either part to almost nothing but never hide it.
    TextEditor->setMinimumHeight(1);
    {
        // Black text, and a selection that stays visible without the focus.
        Theme::SetColor(TextEditor, QPalette::Text, Theme::EditorText, Theme::TUse::Fore);
        Theme::SetColor(TextEditor, QPalette::Base, Theme::EditorBack, Theme::TUse::Back);
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            Theme::FollowRole(TextEditor, role, role, QPalette::Inactive);
    }
    SetHelpContext(TextEditor, HelpId::EditorText);
    TextEditor->installEventFilter(this);
    connect(TextEditor, &QPlainTextEdit::textChanged, this, &TAssemblerEditor::TextEditorChange);
    sourceDebug_ = new TSourceDebug(*TextEditor, this);
    // Passes a breakpoint set in the source on to the host. A line whose address comes back
    // negative is not reported, and neither is any line when the editor has no host.
    sourceDebug_->BreakpointToggled = [this](int line, bool on) {
        const int address = sourceDebug_->AddressOfLine(line);
        if (host_ && address >= 0)
            host_->SetBreakpoint(address, on);
    };
    // Both signals are needed: the caret can move without a selection, and a selection can change
    // while the caret stays where it is. Both lead to the same update of the position panel.
    connect(TextEditor, &QPlainTextEdit::cursorPositionChanged, this,
            &TAssemblerEditor::TextEditorSelectionChange);
    connect(TextEditor, &QPlainTextEdit::selectionChanged, this,
            &TAssemblerEditor::TextEditorSelectionChange);

    BottomPanel = new QWidget;
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setFocusPolicy(Qt::TabFocus);
    BottomPanel->setMinimumHeight(1);
    auto* bottomLayout = new QHBoxLayout(BottomPanel);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);

    ErrorBox = new QListWidget(BottomPanel);
    ErrorBox->setObjectName(QStringLiteral("ErrorBox"));
    ErrorBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ErrorBox->setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 10));
    ErrorBox->setItemDelegate(new TErrorItemDelegate(ErrorBox));
    // Lets the list measure one item and use its size for the rest, which holds because the
    // delegate gives each item the same height.
    ErrorBox->setUniformItemSizes(true);
    SetHelpContext(ErrorBox, HelpId::ErrorBox);
    ErrorBox->installEventFilter(this);
    // The list itself receives the keys, but mouse events go to its viewport, so the filter has to
    // be installed on both.
    ErrorBox->viewport()->installEventFilter(this);
    bottomLayout->addWidget(ErrorBox, 1);

    AssembleButtonPanel = new QWidget(BottomPanel);
    AssembleButtonPanel->setObjectName(QStringLiteral("AssembleButtonPanel"));
    AssembleButtonPanel->setFixedWidth(53);
    SetHelpContext(AssembleButtonPanel, HelpId::AssembleButton);
    auto* buttonLayout = new QHBoxLayout(AssembleButtonPanel);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(AssembleButtonPanel);

    AssembleButton = new QToolButton(AssembleButtonPanel);
    AssembleButton->setObjectName(QStringLiteral("AssembleButton"));
    AssembleButton->setText(tr("assemble"));
    AssembleButton->setToolTip(tr("Assemble source file"));
    AssembleButton->setIcon(AssembleIcon());
    AssembleButton->setIconSize(QSize(24, 24));
    AssembleButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    AssembleButton->setAutoRaise(true);
    AssembleButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    {
        // The caption must fit the narrow panel whole; a substituted window
        // font can be wider than the one the layout was made for.
        QFont font = AssembleButton->font();
        // Shrinks the font by half a point at a time until the caption fits 45 pixels, the panel's
        // 53 less 8 for the button's edges. It stops at 6 points even if the caption is still too
        // wide. From 8 points that is at most four steps. A font sized in pixels reports -1 points
        // and is left alone.
        while (font.pointSizeF() > 6 &&
               QFontMetrics(font).horizontalAdvance(AssembleButton->text()) > 53 - 8)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        AssembleButton->setFont(font);
    }
    buttonLayout->addWidget(AssembleButton);
    connect(AssembleButton, &QToolButton::clicked, this, &TAssemblerEditor::AssembleButtonClick);

    BottomSplitter = new QSplitter(Qt::Vertical);
    BottomSplitter->setObjectName(QStringLiteral("BottomSplitter"));
    BottomSplitter->setHandleWidth(3);
    BottomSplitter->setOpaqueResize(true);
    BottomSplitter->setChildrenCollapsible(false);
    BottomSplitter->addWidget(TextEditor);
    BottomSplitter->addWidget(BottomPanel);
    // Extra height goes to the text when the window grows; the error panel keeps the height it
    // has, 57 pixels to begin with.
    BottomSplitter->setStretchFactor(0, 1);
    BottomSplitter->setStretchFactor(1, 0);
    BottomSplitter->setSizes({320, 57});
    setCentralWidget(BottomSplitter);

    EditorStatusBar = new QStatusBar;
    EditorStatusBar->setObjectName(QStringLiteral("EditorStatusBar"));
    EditorStatusBar->setFixedHeight(19);
    SetHelpContext(EditorStatusBar, HelpId::EditorStatusBar);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(EditorStatusBar);
        panel->setObjectName(QStringLiteral("EditorStatusPanel%1").arg(i));
        panel->setFixedWidth(60);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        EditorStatusBar->addWidget(panel);
        statusPanels_[i] = panel;
    }
    statusPanels_[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Written by hand because no caret movement has been reported yet; the form is the one
    // TextEditorSelectionChange produces.
    statusPanels_[0]->setText(QStringLiteral("1: 1  "));
    // Each panel as wide as its longest text needs in the font in use.
    FitStatusPanel(0, QStringLiteral("99999: 999  "));
    FitStatusPanel(1, tr("Modified"));
    // Panel 2 is fitted to both of its texts; as FitStatusPanel only widens, the longer one
    // decides in whatever language is in use.
    FitStatusPanel(2, tr("Insert"));
    FitStatusPanel(2, tr("Overwrite"));
    setStatusBar(EditorStatusBar);
}

std::span<const TAssemblerEditor::TMenuRow> TAssemblerEditor::MenuRows()
{
    using MenuTable::TKind;
    using W = TAssemblerEditor;
    // Static, since the returned span only points at the rows and must stay valid after the call.
    // Rows between a Menu row and its End row belong to that menu; AssembleMenu stands outside any
    // such pair and so is an entry of the bar itself. QT_TR_NOOP only marks the captions for
    // translation; CreateMenu hands over the function that translates them.
    static const TMenuRow rows[] = {
        {.Kind = TKind::Menu, .Name = "FileMenu", .Caption = QT_TR_NOOP("&File")},
        {.Name = "MenuOpenFile",
         .Caption = QT_TR_NOOP("&Open..."),
         .Shortcut = Qt::CTRL | Qt::Key_O,
         .Command = &W::OpenFileClick},
        {.Name = "MenuSaveFile",
         .Caption = QT_TR_NOOP("&Save"),
         .Shortcut = Qt::CTRL | Qt::Key_S,
         .Command = &W::SaveFile},
        {.Name = "MenuSaveAsFile", .Caption = QT_TR_NOOP("Save &As..."), .Command = &W::SaveAsFile},
        {.Kind = TKind::Separator},
        {.Name = "MenuPrint", .Caption = QT_TR_NOOP("&Print..."), .Command = &W::MenuPrintClick},
        {.Kind = TKind::Separator},
        {.Name = "MenuExitFile", .Caption = QT_TR_NOOP("E&xit"), .Command = &W::MenuExitFileClick},
        {.Kind = TKind::Separator},
        {.Name = "MenuAssembleAndCheck",
         .Caption = QT_TR_NOOP("Assemble and Chec&k..."),
         .Shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F9,
         .Help = HelpId::CheckProgram,
         .Command = &W::AssembleAndCheckClick},
        {.Kind = TKind::End},

        {.Kind = TKind::Menu, .Name = "EditMenu", .Caption = QT_TR_NOOP("&Edit")},
        {.Name = "MenuUndo",
         .Caption = QT_TR_NOOP("&Undo"),
         .Shortcut = Qt::CTRL | Qt::Key_Z,
         .Command = &W::MenuUndoClick,
         .Flags = MenuTable::Hidden},
        {.Kind = TKind::Separator, .Flags = MenuTable::Hidden},
        {.Name = "MenuCut",
         .Caption = QT_TR_NOOP("Cu&t"),
         .Shortcut = Qt::CTRL | Qt::Key_X,
         .Command = &W::MenuCutClick},
        {.Name = "MenuCopy",
         .Caption = QT_TR_NOOP("&Copy"),
         .Shortcut = Qt::CTRL | Qt::Key_C,
         .Command = &W::MenuCopyClick},
        {.Name = "MenuPaste",
         .Caption = QT_TR_NOOP("&Paste"),
         .Shortcut = Qt::CTRL | Qt::Key_V,
         .Command = &W::MenuPasteClick},
        {.Kind = TKind::Separator},
        {.Name = "MenuSelectAll",
         .Caption = QT_TR_NOOP("Select &All"),
         .Shortcut = Qt::CTRL | Qt::Key_A,
         .Command = &W::MenuSelectAllClick},
        {.Kind = TKind::Separator},
        // The item has flipped its own check mark when its command runs.
        {.Name = "MenuUseSyntaxHighlight",
         .Caption = QT_TR_NOOP("Use Syntaxhighlight"),
         .Command = &W::ReformatAll,
         .Flags = MenuTable::Checkable | MenuTable::Checked},
        {.Kind = TKind::Separator},
        {.Name = "MenuToggleBreakpoint",
         .Caption = QT_TR_NOOP("Toggle &Breakpoint"),
         .Shortcut = Qt::Key_F5,
         .Help = HelpId::SourceLines,
         .Command = &W::MenuToggleBreakpointClick},
        {.Name = "MenuRunToCursor",
         .Caption = QT_TR_NOOP("&Run to Cursor"),
         .Shortcut = Qt::Key_F4,
         .Hint = QT_TR_NOOP("Run until PC reaches the code of the caret's line"),
         .Help = HelpId::RunToCursor,
         .Command = &W::MenuRunToCursorClick,
         .Flags = MenuTable::HintAsWhatsThis},
        {.Name = "MenuLineNumbers",
         .Caption = QT_TR_NOOP("Line &Numbers and Breakpoints"),
         .Help = HelpId::SourceLines,
         .Command = &W::MenuLineNumbersClick,
         .Flags = MenuTable::Checkable},
        {.Kind = TKind::End},

        {.Name = "AssembleMenu",
         .Caption = QT_TR_NOOP("&Assemble!"),
         .Shortcut = Qt::CTRL | Qt::Key_F9,
         .Command = &W::AssembleButtonClick,
         .Flags = MenuTable::WindowShortcut},

        // Next and Previous are reachable from anywhere in the window; with
        // no errors listed they do nothing.
        {.Kind = TKind::Menu, .Name = "ErrorsMenu", .Caption = QT_TR_NOOP("E&rrors")},
        {.Name = "NextError",
         .Caption = QT_TR_NOOP("&Next"),
         .Shortcut = Qt::CTRL | Qt::Key_N,
         .Command = &W::NextErrorClick,
         .Flags = MenuTable::WindowShortcut},
        {.Name = "PreviousError",
         .Caption = QT_TR_NOOP("&Previous"),
         .Shortcut = Qt::CTRL | Qt::Key_P,
         .Command = &W::PreviousErrorClick,
         .Flags = MenuTable::WindowShortcut},
        {.Kind = TKind::End},

        {.Kind = TKind::Menu, .Name = "HelpMenu", .Caption = QT_TR_NOOP("&Help")},
        {.Name = "MenuInstructionsHelp",
         .Caption = QT_TR_NOOP("&Instructions"),
         .Help = HelpId::EditorInstructions,
         .Command = &W::MenuInstructionsHelpClick},
        {.Name = "MenuSyntaxHelp",
         .Caption = QT_TR_NOOP("&Syntax"),
         .Help = HelpId::EditorAsmSyntax,
         .Command = &W::MenuSyntaxHelpClick},
        {.Kind = TKind::End},
    };
    return rows;
}

// Builds the menu bar from MenuRows, then looks up by name the few actions other methods need.
// These names must match the Name fields of the rows letter for letter, so a row renamed there has
// to be renamed here as well.
void TAssemblerEditor::CreateMenu()
{
    menuBar()->setObjectName(QStringLiteral("AsmMainMenu"));
    // The commands' errors go to the application, which shows them.
    const MenuTable::TMenus menus =
        MenuTable::Build(menuBar(),
                         MenuTable::Bind(
                             MenuRows(), this, [](const char* text) { return tr(text); },
                             [](const std::function<void()>& command) { command(); }),
                         this, false);
    const auto action = [&menus](const char* name) {
        return menus.Action(QString::fromLatin1(name));
    };
    MenuSaveFile = action("MenuSaveFile");
    MenuCut = action("MenuCut");
    MenuCopy = action("MenuCopy");
    MenuPaste = action("MenuPaste");
    MenuUseSyntaxHighlight = action("MenuUseSyntaxHighlight");
    MenuLineNumbers = action("MenuLineNumbers");
    NextError = action("NextError");
    PreviousError = action("PreviousError");
    ErrorsMenu = menus.Menu(QStringLiteral("ErrorsMenu"));
    // Runs EditMenuClick each time the Edit menu is about to open, before its items are seen.
    connect(menus.Menu(QStringLiteral("EditMenu")), &QMenu::aboutToShow, this,
            &TAssemblerEditor::EditMenuClick);
    // The gutter belongs to sourceDebug_, which CreateComponents has made by now.
    SetHelpContext(sourceDebug_->Gutter(), HelpId::SourceLines);
    // A new window has no errors listed, so the menu starts out disabled.
    SetErrorsMenuEnabled(false);
}

void TAssemblerEditor::MenuLineNumbersClick()
{
    // The item has flipped its own check mark when this arrives.
    sourceDebug_->SetGutterVisible(MenuLineNumbers->isChecked());
}

void TAssemblerEditor::MenuInstructionsHelpClick()
{
    AppHelpCommand(HelpContextPopup, HelpId::EditorInstructions);
}

void TAssemblerEditor::MenuSyntaxHelpClick()
{
    AppHelpCommand(HelpContextPopup, HelpId::EditorAsmSyntax);
}

void TAssemblerEditor::SetErrorsMenuEnabled(bool enabled)
{
    // Covers both the popup menu and its title in the menu bar, so the two cannot disagree.
    ErrorsMenu->setEnabled(enabled);
    ErrorsMenu->menuAction()->setEnabled(enabled);
}

void TAssemblerEditor::SetCaption()
{
    setWindowTitle(sourceFileName_.isEmpty() ? Caption()
                                             : Caption() + QStringLiteral(" - ") + sourceFileName_);
}

void TAssemblerEditor::FitStatusPanel(int panel, const QString& text)
{
    QLabel* label = statusPanels_[panel];
    // Room the text cannot use: the frame and the margin on both sides, plus 4 pixels of air. With
    // a frame of 1 and no margin that is 6, so a text 70 pixels wide asks for 76 and widens a
    // panel of 60.
    const int frame = 2 * label->frameWidth() + 2 * label->margin() + 4;
    const int needed = label->fontMetrics().horizontalAdvance(text) + frame;
    if (needed > label->width())
        label->setFixedWidth(needed); // grows only: the panels do not jump back
}

QString TAssemblerEditor::StatusText(int panel) const
{
    // A panel number outside 0 to 2 gives an empty string instead of reading past the array.
    return panel >= 0 && panel < 3 ? statusPanels_[panel]->text() : QString();
}

// ---------------------------------------------------------------------------
// State

void TAssemblerEditor::SetFileModified(bool b)
{
    // Typing calls this for each change of the text, so an unchanged state leaves the menu and the
    // panel alone.
    if (b == fileModified_)
        return;
    fileModified_ = b;
    MenuSaveFile->setEnabled(b);
    statusPanels_[1]->setText(b ? tr("Modified") : QString());
}

void TAssemblerEditor::SetInsertMode(bool b)
{
    insertMode_ = b;
    // The widget knows the opposite notion, overwriting, hence the negation. There is no early
    // return here, so the constructor's first call sets widget and panel whatever insertMode_
    // held.
    TextEditor->setOverwriteMode(!b);
    statusPanels_[2]->setText(b ? tr("Insert") : tr("Overwrite"));
}

// ---------------------------------------------------------------------------
// Text and highlighting

void TAssemblerEditor::AppendLine(const QString& text)
{
    QTextCursor cursor(TextEditor->document());
    // Inserts at the end of the document with a cursor of its own, so the user's caret does not
    // matter. The line break after the text leaves an empty last line, where the next call goes
    // on. The visible caret follows only while changes are tracked.
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(SourceText(text) + QLatin1Char('\n'));
    if (trackChanges_)
        TextEditor->setTextCursor(cursor);
}

void TAssemblerEditor::ReplaceByLines(const QStringList& lines)
{
    // The lines as AppendLine would add them one by one, in one insertion:
    // the document splits its blocks once, in time linear in the text, and
    // the highlighter formats the new lines once, as they stand. The document
    // is cleared first, not its text removed: a document only appends to the
    // buffer that holds its text, and clearing releases the old one. No undo
    // step for the load.
    qsizetype size = 0;
    // One character more per line for its line break. The lines "A" and "BC" need 2 + 3 = 5
    // characters and give "A\nBC\n", which the document shows as three lines, the last one empty.
    for (const QString& line : lines)
        size += line.size() + 1;
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    QTextDocument* doc = TextEditor->document();
    TextEditor->setUpdatesEnabled(false);
    // Switching undo off also drops the existing steps, which would refer to text that is about to
    // vanish. It is switched on again only after the insertion, so the user cannot undo the load.
    doc->setUndoRedoEnabled(false);
    // The emptied document's one block needs no formats.
    const bool highlight = highlighter_->Enabled();
    highlighter_->SetEnabled(false);
    doc->clear();
    // Back to its former state before the insertion, because the highlighter formats the new lines
    // as they arrive in the document.
    highlighter_->SetEnabled(highlight);
    QTextCursor block(doc);
    block.beginEditBlock();
    block.insertText(SourceText(text));
    // The loading methods switch trackChanges_ off first and place the caret themselves, so this
    // applies only to a caller that leaves it on.
    if (trackChanges_)
        TextEditor->setTextCursor(block);
    block.endEditBlock();
    doc->setUndoRedoEnabled(true);
    TextEditor->setUpdatesEnabled(true);
    TextEditor->viewport()->update();
}

void TAssemblerEditor::MoveCaretToStart()
{
    // A cursor newly made for a document stands at position 0 and selects nothing, so this also
    // clears the selection.
    TextEditor->setTextCursor(QTextCursor(TextEditor->document()));
}

void TAssemblerEditor::FormatLine(int n)
{
    // n counts from 0, unlike the line number shown in the status bar. A number outside the
    // document yields an invalid block and does nothing.
    const QTextBlock block = TextEditor->document()->findBlockByNumber(n);
    if (block.isValid())
        highlighter_->rehighlightBlock(block);
}

bool TAssemblerEditor::UseSyntaxHighlight() const
{
    return MenuUseSyntaxHighlight->isChecked();
}

void TAssemblerEditor::ReformatAll()
{
    TWaitCursor wait;
    // Takes the state from the menu item, so this serves equally as the item's command and after a
    // change of theme. It has to come before rehighlight(), which then either applies the formats
    // or strips them.
    highlighter_->SetEnabled(UseSyntaxHighlight());
    // Reformatting makes the document report changes as typing does; with tracking left on,
    // switching colours would mark the file modified.
    trackChanges_ = false;
    // Off, every block loses its formats and shows in the editor's font.
    highlighter_->rehighlight();
    trackChanges_ = true;
    TextEditor->viewport()->update();
}

void TAssemblerEditor::MenuUseSyntaxHighlightClick()
{
    // Goes through the action instead of calling ReformatAll, since trigger() flips the check mark
    // first and then runs the command that reads it.
    MenuUseSyntaxHighlight->trigger();
}

void TAssemblerEditor::TextEditorChange()
{
    // The changed lines have been re-highlighted by then (the highlighter
    // follows every change of the document).
    if (!trackChanges_)
        return;
    SetFileModified(true);
}

void TAssemblerEditor::TextEditorSelectionChange()
{
    if (!trackChanges_)
        return;
    const QTextCursor c = TextEditor->textCursor();
    // Blocks and positions count from 0 but are shown from 1, so the start of the text reads "1:
    // 1". A tab counts as one column, because characters are counted and not their width on
    // screen.
    const QString position =
        QStringLiteral("%1: %2  ").arg(c.blockNumber() + 1).arg(c.positionInBlock() + 1);
    FitStatusPanel(0, position);
    statusPanels_[0]->setText(position);
}

QByteArray TAssemblerEditor::SourceBytes() const
{
    QByteArray bytes;
    const QTextDocument* doc = TextEditor->document();
    // characterCount() already counts one separator for each line, and blockCount() adds the
    // second byte of each line break. For "AB" and "C" that reserves 5 + 2 = 7 bytes, enough for
    // the 5 written when each character takes one byte.
    bytes.reserve(doc->characterCount() + doc->blockCount());
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // The line break goes between lines, not after the last. A text that ends in an empty
        // line, as ReplaceByLines leaves it, therefore still ends in a line break when saved.
        if (b != doc->begin())
            bytes.append("\r\n", 2);
        // The leading :: picks the free function that converts one line; without it the name would
        // mean this method, which takes no argument.
        bytes.append(::SourceBytes(b.text()));
    }
    return bytes;
}

// ---------------------------------------------------------------------------
// File commands

void TAssemblerEditor::LoadSourceFile(const QString& name)
{
    // Only collected inside the block and shown after it, so that the message box opens with the
    // wait cursor gone and trackChanges_ on again.
    QString failure;
    {
        TWaitCursor wait;
        trackChanges_ = false;
        try {
            // Read first: a file that cannot be read changes nothing.
            const QByteArray bytes = ReadSourceFile(name);
            // With highlighting on, the lines go in through ReplaceByLines, which controls when
            // the highlighter works; with it off, the bytes are set as one Latin-1 text, one
            // character for each byte.
            if (UseSyntaxHighlight())
                ReplaceByLines(SplitSourceLines(bytes));
            else
                TextEditor->setPlainText(QString::fromLatin1(bytes));
            setWindowTitle(Caption() + QStringLiteral(" - ") + name);
            ClearErrors();
            sourceFileName_ = name;
            AppSettings.CurrentAsmFile = name;
            MoveCaretToStart();
            // Comes after the text is in place. TextEditorChange ignored the insertion, so the
            // flag still holds the state of the previous text until now.
            SetFileModified(false);
        } catch (const ESourceFileError& e) {
            failure = e.Message;
        } catch (const std::bad_alloc&) {
            failure = tr("Cannot open file \"%1\". Out of memory.").arg(name);
        }
        trackChanges_ = true;
    }
    if (!failure.isEmpty())
        Dialogs::ShowException(this, failure);
}

// Shows text that belongs to no file: the name is emptied, so the caption loses its file part.
// AppSettings.CurrentAsmFile stays as it is, and OpenFileClick then falls back on it for its
// starting name.
void TAssemblerEditor::LoadSourceLines(const QStringList& lines)
{
    TWaitCursor wait;
    trackChanges_ = false;
    ReplaceByLines(lines);
    ClearErrors();
    sourceFileName_.clear();
    SetCaption();
    MoveCaretToStart();
    SetFileModified(false);
    trackChanges_ = true;
}

void TAssemblerEditor::SaveSourceFile(const QString& name)
{
    try {
        // The name, the caption and the modified flag change only once the write has succeeded.
        // After a failure the text still counts as modified, so closing the window asks again.
        WriteSourceFile(name, SourceBytes());
    } catch (const ESourceFileError& e) {
        Dialogs::ShowException(this, e.Message);
        return;
    }
    sourceFileName_ = name;
    SetCaption();
    AppSettings.CurrentAsmFile = name;
    SetFileModified(false);
}

void TAssemblerEditor::SaveFile()
{
    Dialogs::Save(this, SaveCommand());
}

void TAssemblerEditor::SaveAsFile()
{
    Dialogs::SaveAs(this, SaveCommand());
}

// Gathers what Save and Save As share. It is built afresh for each command, because the window's
// own name and the remembered one change with each load and save.
Dialogs::SaveCommand TAssemblerEditor::SaveCommand()
{
    Dialogs::SaveCommand save;
    save.dialog.title = tr("Save Assembly File");
    save.dialog.filters = {tr("Assembly Files (*.asm)")};
    save.dialog.defaultSuffix = QStringLiteral("asm");
    save.ownName = sourceFileName_;
    save.rememberedName = AppSettings.CurrentAsmFile;
    save.saveUnder = [this](const QString& name) { SaveSourceFile(name); };
    return save;
}

void TAssemblerEditor::OpenFileClick()
{
    // A false answer ends the command before the file dialog appears, and the text stays as it is.
    if (!AskToSaveSource(tr("Assembly File Changed.\nDo you want to save before you open "
                            "another file?")))
        return;
    const QString n = sourceFileName_.isEmpty() ? AppSettings.CurrentAsmFile : sourceFileName_;
    Dialogs::FileDialogSpec dialog;
    dialog.title = tr("Open Assembly File");
    dialog.filters = {tr("Assembly Files (*.asm)"), tr("All Files (*)")};
    Dialogs::StartAt(dialog, n, false);
    const QString chosen = Dialogs::GetOpenFileName(this, dialog);
    if (!chosen.isEmpty())
        LoadSourceFile(chosen);
}

bool TAssemblerEditor::AskToSaveSource(const QString& question)
{
    // The modified state is passed as a function, not as a value, so it can be read again after
    // saveing to see whether SaveFile got through.
    return Dialogs::AskToSaveFirst(
        this, tr("Save?"), question, [this] { return fileModified_; }, [this] { SaveFile(); });
}

bool TAssemblerEditor::FormCloseQuery()
{
    // An approval given a moment ago counts for the close that follows, so the user is not asked
    // twice about the same text.
    if (closeApproved_ || !fileModified_)
        return true;
    // Brings the window to the front first, so the user sees which text the question is about.
    raise();
    activateWindow();
    const bool mayClose =
        AskToSaveSource(tr("Assembly File Changed.\nDo you want to save before you exit?"));
    if (mayClose) {
        closeApproved_ = true;
        // The approval lasts only until control returns to the event loop. If the window stays
        // open after all, a later close asks again.
        QTimer::singleShot(0, this, [this] { closeApproved_ = false; });
    }
    return mayClose;
}

void TAssemblerEditor::CloseWithoutAsking()
{
    // Makes FormCloseQuery agree at once, so unsaved changes are dropped. No timer takes this
    // approval back, as the window is meant to go.
    closeApproved_ = true;
    close();
}

void TAssemblerEditor::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TAssemblerEditor::showEvent(QShowEvent* event)
{
    // The window's size is its outer size, frame included; the frame is
    // known only once the window is shown.
    if (!outerSized_) {
        outerSized_ = true;
        // The difference between outer and inner size is the frame. With a frame of 8 by 31 the
        // inner area becomes 554 by 420, which gives 562 by 451 outside. Done on the first showing
        // only, so a size the user chose later survives hiding and showing again.
        const QSize frame = frameGeometry().size() - geometry().size();
        if (frame.width() > 0 || frame.height() > 0)
            resize(OuterWidth - frame.width(), OuterHeight - frame.height());
    }
    TZForm<QMainWindow>::showEvent(event);
}

void TAssemblerEditor::MenuExitFileClick()
{
    close();
}

// ---------------------------------------------------------------------------
// Printing

QPrinter* TAssemblerEditor::Printer()
{
    // Made at the first print command and then kept, so that the settings chosen in the dialog are
    // there for the next one. The window owns it; callers only borrow the pointer.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

std::unique_ptr<QTextDocument> TAssemblerEditor::PrintDocument() const
{
    // The highlighter's formats live in the layouts of the view, which a
    // printed copy does not have: make them the copy's own formats.
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(TextEditor->font());
    QTextCursor out(doc.get());
    const QTextCharFormat plain;
    const QTextDocument* source = TextEditor->document();
    for (QTextBlock b = source->begin(); b.isValid(); b = b.next()) {
        // A new document already has its first block, so one is added only from the second line
        // on. Empty lines get their block too and keep their place on paper.
        if (b != source->begin())
            out.insertBlock();
        const QString text = b.text();
        QList<QTextLayout::FormatRange> ranges = b.layout()->formats();
        // The walk below goes from left to right and relies on ranges ordered by their start.
        std::sort(ranges.begin(), ranges.end(),
                  [](const auto& x, const auto& y) { return x.start < y.start; });
        int pos = 0;
        for (const QTextLayout::FormatRange& r : ranges) {
            // pos marks how far the line has been copied. A range that starts before it overlaps
            // the previous one and is passed over, or its characters would be printed twice.
            if (r.start < pos)
                continue;
            // Copies the unformatted gap before the range. In "ab 12" with ranges at 0 and 3, both
            // of length 2, "ab" is copied first, then the blank as plain text, then "12", and pos
            // ends at 5 with nothing left over.
            if (r.start > pos)
                out.insertText(text.mid(pos, r.start - pos), plain);
            // Paper is white whatever the screen's theme.
            QTextCharFormat format = r.format;
            // Formats that carry a colour for the light theme print in that one; the others keep
            // the colour they have.
            if (format.hasProperty(Theme::LightColourProperty))
                format.setForeground(format.property(Theme::LightColourProperty).value<QColor>());
            out.insertText(text.mid(r.start, r.length), format);
            pos = r.start + r.length;
        }
        // Copies what follows the last range, or the whole line when it has no formats at all, as
        // with highlighting switched off.
        if (pos < text.size())
            out.insertText(text.mid(pos), plain);
    }
    return doc;
}

void TAssemblerEditor::MenuPrintClick()
{
    QPrinter* printer = Printer();
    QPrintDialog AsmPrintDialog(printer, this);
    AsmPrintDialog.setObjectName(QStringLiteral("AsmPrintDialog"));
    // The dialog writes the user's choices into the shared printer; if it is cancelled, nothing is
    // printed.
    if (!Dialogs::ExecConfirmDialog(AsmPrintDialog))
        return;
    printer->setDocName(QString());
    PrintDocument()->print(printer);
}
