#pragma once
// The main window's file commands: Open (a memory image, or a source for a
// new editor), Save, Save As, the question whether to save first, and the
// listing file. They
// keep the name the image was last saved under or loaded from.
#include <QString>
#include <functional>

class QWidget;
class TCellStore;

class TFileCommands {
public:
    // What the window does for the commands.
    struct THost {
        std::function<bool()> Modified;
        std::function<void(bool)> SetModified;
        // Opens the source in a new editor.
        std::function<void(const QString&)> OpenSource;
        // Pauses (false) and resumes (true) the disassembly list's redrawing
        // around a load.
        std::function<void(bool)> ListRedraw;
    };

    TFileCommands(QWidget* window, TCellStore& memory, TCellStore& sysRegs, THost host);

    void Open();
    // A name from the command line: opened as Open opens the chosen one by
    // its extension; any other name is refused with a message. A relative
    // name is taken from the current directory.
    void OpenByName(const QString& name);
    void Save();
    void SaveAs();
    // Writes the image; returns whether it was written (then the title, the
    // file names and the modified state follow it).
    bool SaveMemoryFile(const QString& fileName);
    void LoadMemoryFile(const QString& fileName);
    // Disasm: writes the listing of memory (PC at pc) to the temporary
    // folder and opens it in the system's viewer.
    void ShowListing(int pc);
    // The "save first?" question before exit; true when the window may close.
    bool MayExit();
    QString LastSaved() const { return lastSaved_; }

    // What Open makes of a name.
    enum class TKind { Image, Source, Other };
    static TKind KindOf(const QString& name);
    static QString WindowTitle(const QString& fileName);

private:
    // What Open does with the name the dialog gave.
    void OpenChosen(const QString& name, bool source);
    // The "save first?" question about memory; true when the command may go on.
    bool AskToSave(const QString& question);

    QWidget* window_;
    TCellStore& memory_;
    TCellStore& sysRegs_;
    THost host_;
    QString lastSaved_;
};
