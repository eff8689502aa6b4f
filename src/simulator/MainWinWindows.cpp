// The main window's doors to the other windows: the assembler editor with a
// file or an example, options, about and help.
#include "simulator/MainWin.h"

#include "controls/Dialogs.h"
#include "controls/HelpIds.h"
#include "editor/AsmEdit.h"
#include "editor/SourceFile.h"
#include "help/About.h"
#include "help/HelpDia.h"
#include "help/OptDia.h"
#include "help/topics/Examples.h"

// Opens another editor at each call, with the main window as its parent. assemblerEditor_ then
// points to the newest one, which is how OpenSourceFile and OpenExample reach the editor they have
// just opened.
void TMainWin::AssemblerButtonClick()
{
    auto* editor = new TAssemblerEditor(this);
    editors_.append(editor);
    assemblerEditor_ = editor;
    editor->show();
}

namespace {
// Translates while the lines are built, in the main window's context, so the sample follows the
// language installed at the time of the call.
QStringList SampleLines(const std::vector<TSampleLine>& sample)
{
    QStringList lines;
    for (const TSampleLine& line : sample)
        lines << QString::fromStdString(SampleLineText(
            line, [](const char* text) { return TMainWin::tr(text).toStdString(); }));
    return lines;
}
} // namespace

QStringList TMainWin::HelloWorldExample()
{
    return SampleLines(HelloWorldSample());
}

QStringList TMainWin::OutputtestExample()
{
    return SampleLines(OutputTestSample());
}

void TMainWin::OpenSourceFile(const QString& name)
{
    // A file that cannot be read opens no (empty) editor.
    try {
        // A trial read whose result is dropped; the editor gets only the name later.
        ReadSourceFile(name);
    } catch (const ESourceFileError& e) {
        Dialogs::ShowException(this, e.Message);
        return;
    }
    AssemblerButtonClick();
    if (assemblerEditor_)
        static_cast<TAssemblerEditor*>(assemblerEditor_.data())->LoadSourceFile(name);
}

void TMainWin::OpenExample(const QStringList& lines)
{
    AssemblerButtonClick();
    if (assemblerEditor_)
        static_cast<TAssemblerEditor*>(assemblerEditor_.data())->LoadSourceLines(lines);
}

// Takes only the popup command; false tells the caller that the request was not handled.
bool TMainWin::FormHelp(int command, int context)
{
    if (command != HelpContextPopup)
        return false;
    OpenHelpWindow(context);
    return true;
}

void TMainWin::MenuOptionsClick()
{
    // Declared before the dialog, so it is destroyed after it.
    const Dialogs::TFocusReturn focus;
    TOptionsDialog dialog(this);
    dialog.exec();
}

void TMainWin::MenuAboutClick()
{
    // Shown without waiting, so it must outlive this function: it is on the heap with the window
    // as parent.
    auto* about = new TAboutForm(this);
    about->show();
}
