/*
 * Carries out the open, save, listing and exit commands of the main window on a memory image, and
 * reports failures in message boxes. Open and OpenByName meet in OpenChosen, which hands sources
 * to the host and loads images into memory. Save and SaveAs leave the choice of name to Dialogs,
 * which calls back into SaveMemoryFile to write. The title, lastSaved_, AppSettings.CurrentMemFile
 * and the host's modified flag together describe the current image, so a successful load or save
 * updates all four.
 */
#include "simulator/FileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include "controls/AppSettings.h"
#include "controls/Dialogs.h"
#include "controls/FilePaths.h"
#include "controls/ScopedPause.h"
#include "machine/CellStore.h"
#include "machine/ProgramFiles.h"
#include "machine/SaveFile.h"

// The texts are the main window's (their translation context).

TFileCommands::TFileCommands(QWidget* window, TCellStore& memory, TCellStore& sysRegs, THost host)
    : window_(window), memory_(memory), sysRegs_(sysRegs), host_(std::move(host))
{
}

// Only the ending counts, in upper or lower case: "A.PRG" is an Image, "a.prg.txt" is Other.
TFileCommands::TKind TFileCommands::KindOf(const QString& name)
{
    if (name.endsWith(QLatin1String(".asm"), Qt::CaseInsensitive))
        return TKind::Source;
    if (name.endsWith(QLatin1String(".prg"), Qt::CaseInsensitive))
        return TKind::Image;
    return TKind::Other;
}

QString TFileCommands::WindowTitle(const QString& fileName)
{
    return QStringLiteral("Quorbel - ") + fileName;
}

void TFileCommands::Open()
{
    // Asked before the file dialog appears, so refusing here costs the user no choice of file.
    if (!AskToSave(QCoreApplication::translate(
            "TMainWin", "Memory Changed.\nDo you want to save before you open another file?")))
        return;

    Dialogs::FileDialogSpec spec;
    spec.title = QCoreApplication::translate("TMainWin", "Open Program File");
    spec.filters = {QCoreApplication::translate("TMainWin", "Program Files (*.prg)"),
                    QCoreApplication::translate("TMainWin", "Assembly Files (*.asm)")};
    // Filters count from 1: program files are offered first, and 2 means the assembly filter after
    // the dialog returns.
    spec.filterIndex = 1;
    Dialogs::StartAt(spec, AppSettings.CurrentMemFile, false);
    const QString name = Dialogs::GetOpenFileName(window_, spec);
    if (name.isEmpty())
        return;
    // The filter in use decides the kind, not the extension: a file picked under the first filter
    // is loaded as an image whatever its name. OpenByName has no filter and goes by KindOf
    // instead.
    OpenChosen(name, spec.filterIndex == 2);
}

void TFileCommands::OpenByName(const QString& name)
{
    // Absolute, as the file dialog gives names: the title, the settings and
    // the next dialog's folder do not depend on the current directory.
    const QString fileName = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
    switch (KindOf(fileName)) {
    case TKind::Source: OpenChosen(fileName, true); break;
    case TKind::Image: OpenChosen(fileName, false); break;
    case TKind::Other:
        Dialogs::ShowException(
            window_,
            QCoreApplication::translate(
                "TMainWin", "Cannot open \"%1\": Quorbel opens memory images (*.prg) and assembler "
                            "sources (*.asm).")
                .arg(fileName));
        break;
    }
}

void TFileCommands::OpenChosen(const QString& name, bool source)
{
    // A source goes to an editor and leaves memory alone, so the image's name, title and modified
    // flag stay as they are.
    if (source) {
        host_.OpenSource(name);
        return;
    }
    AppSettings.CurrentMemFile = name;
    try {
        LoadMemoryFile(name);
        window_->setWindowTitle(WindowTitle(AppSettings.CurrentMemFile));
        lastSaved_ = name;
    } catch (const std::exception& e) {
        Dialogs::ShowException(window_, e);
    }
    sysRegs_.SetContents(0, 2);
    sysRegs_.SetContents(0, 0);
    host_.SetModified(false);
}

// Errors pass through to the caller, and the guard ends the pause on that way out too. The name
// and title are not touched here; OpenChosen sets them. The :: in the call is needed because this
// method hides the free function of the same name.
void TFileCommands::LoadMemoryFile(const QString& fileName)
{
    // The list follows the whole image once.
    const TScopedPause paused = SwitchedOff(host_.ListRedraw);
    ::LoadMemoryFile(memory_, ToPath(fileName));
}

// True means that the image was written under exactly this fileName. On failure the title, names
// and modified flag keep their values, unless the user goes on to save under another name.
bool TFileCommands::SaveMemoryFile(const QString& fileName)
{
    try {
        SaveMemoryImage(memory_, ToPath(fileName));
    } catch (const ESaveError& e) {
        // A read-only file is kept, as the shell keeps it; another name may do.
        if (!e.ReadOnly()) {
            Dialogs::ShowException(window_, e);
            return false;
        }
        // A Yes starts SaveAs, which can come back into this method through saveUnder with the new
        // name. That inner call updates the title and names itself; this one still returns false,
        // since its own fileName was not written.
        if (Dialogs::MessageBox(
                window_,
                QCoreApplication::translate(
                    "TMainWin", "%1\nDo you want to save the program under another name?")
                    .arg(QString::fromUtf8(e.what())),
                QCoreApplication::translate("TMainWin", "Save?"), Dialogs::Icon::Exclamation,
                Dialogs::Buttons::YesNo) == Dialogs::IdYes)
            SaveAs();
        return false;
    } catch (const std::exception& e) {
        Dialogs::ShowException(window_, e);
        return false;
    }
    // Reached only after the write succeeded, so the modified flag cannot be cleared for an image
    // that is not on disk.
    window_->setWindowTitle(WindowTitle(fileName));
    lastSaved_ = fileName;
    AppSettings.CurrentMemFile = fileName;
    host_.SetModified(false);
    return true;
}

namespace {
// Describes the save for both Save and SaveAs, so the two share one title, filter and suffix.
// ownName is the name last loaded or saved here, empty before the first; rememberedName comes from
// the settings.
Dialogs::SaveCommand SaveImage(TFileCommands& files, const QString& lastSaved)
{
    Dialogs::SaveCommand save;
    save.dialog.title = QCoreApplication::translate("TMainWin", "Save Program File");
    save.dialog.filters = {QCoreApplication::translate("TMainWin", "Program Files (*.prg)")};
    save.dialog.defaultSuffix = QStringLiteral("prg");
    save.ownName = lastSaved;
    save.rememberedName = AppSettings.CurrentMemFile;
    // Holds a reference to files, which must outlive the command. The result is dropped:
    // SaveMemoryFile shows its own errors.
    save.saveUnder = [&files](const QString& name) { files.SaveMemoryFile(name); };
    return save;
}
} // namespace

void TFileCommands::Save()
{
    Dialogs::Save(window_, SaveImage(*this, lastSaved_));
}

void TFileCommands::SaveAs()
{
    Dialogs::SaveAs(window_, SaveImage(*this, lastSaved_));
}

void TFileCommands::ShowListing(int pc)
{
    // ListFilePath takes UTF-8; a narrow path would be in the ANSI code page on Windows.
    const std::filesystem::path file =
        ListFilePath(AppSettings.TempDir.toStdString(), AppSettings.TempLstFile.toStdString());
    // The file has to be complete before the viewer is started on it below.
    WriteListingFile(memory_, pc, file);
    // Where the system has no viewer for text files nothing would show:
    // say where the listing is.
    const QString shown = FromPath(file);
    if (!Dialogs::OpenUrl(QUrl::fromLocalFile(shown)))
        Dialogs::MessageBox(window_,
                            QCoreApplication::translate("TMainWin",
                                                        "The listing was written to \"%1\".\nNo "
                                                        "program is set up to show text files.")
                                .arg(QDir::toNativeSeparators(shown)),
                            QCoreApplication::translate("TMainWin", "Disassembly"),
                            Dialogs::Icon::Information, Dialogs::Buttons::Ok);
}

bool TFileCommands::MayExit()
{
    // Takes the focus away from the window's child controls before the question appears, but only
    // when there is something to save.
    if (host_.Modified())
        window_->setFocus();
    return AskToSave(QCoreApplication::translate(
        "TMainWin", "Memory Changed.\nDo you want to save before you exit?"));
}

// Save returns nothing, so within this class a successful save shows only in the modified flag,
// which SaveMemoryFile clears. That is why host_.Modified is passed as a function and not as a
// value read beforehand.
bool TFileCommands::AskToSave(const QString& question)
{
    return Dialogs::AskToSaveFirst(window_, QCoreApplication::translate("TMainWin", "Save?"),
                                   question, host_.Modified, [this] { Save(); });
}
