#pragma once
// File > Check Program...: runs an assignment's check file on a copy of the
// program in the main window's memory and shows the report, case by case.
#include <QDialog>
#include <vector>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>

#include "checks/CheckFile.h"
#include "checks/CheckRunner.h"
#include "controls/Zform.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class TCellStore;

// What the check needs of the main window, so it never includes MainWin.h.
class TCheckHost {
public:
    virtual ~TCheckHost() = default;
    virtual TCellStore& MainMemory() = 0;
    virtual TCellStore& Registers() = 0;
    virtual TCellStore& SysRegs() = 0;
    virtual void ActivateMainWindow() = 0;
    // Empties the output window, so a loaded set-up starts with a clean one.
    virtual void ClearOutput() = 0;
    // A case's set-up in place of the machine's state (256 bytes, 16
    // registers, PC); the source stays mapped where its code is unchanged.
    virtual void LoadSetUp(const std::vector<int>& memory, const std::vector<int>& registers,
                           int pc) = 0;
};

// The settings key of the check file chosen last.
extern const char CheckFileSetting[];

// Chooses a check file (starting at the one chosen last), runs it on a copy
// of the host's memory (on a worker thread, with progress and Cancel) and
// opens the report window; a check file that cannot
// be read or has errors gets a message box and nothing runs. The window's
// memory, registers and output stay as they are. Returns the report window
// (it frees itself when closed), or null.
class TCheckWindow;
TCheckWindow* CheckProgram(TCheckHost& host, QWidget* parent);

class TCheckWindow : public TZForm<QDialog> {
    Q_OBJECT
    Q_DISABLE_COPY(TCheckWindow)
public:
    TCheckWindow(TCheckHost& host, TCheckFile checks, TProgramImage image, QWidget* parent);
    ~TCheckWindow() override;

    // The cases checked so far; all of them once Finished().
    const TSubmissionOutcome& Outcome() const { return outcome_; }
    // True once every case has been checked or Cancel stopped the check.
    bool Finished() const { return finished_; }
    bool Cancelled() const { return cancelled_; }
    // Stops the check; the cases checked so far stay in the report.
    void CancelClick();
    int CurrentCase() const;
    void SelectCase(int index);
    // Puts the chosen case's set-up into the simulator: the checked program,
    // the case's cells and registers, PC; registers not set up are 00.
    void LoadSetupClick();

protected:
    bool event(QEvent* e) override;

private:
    void ShowCase(int index);
    // On the GUI thread, as each case is checked.
    void AddCase(TCaseOutcome outcome);
    void CheckDone();
    void ShowSummary();
    void StopWorker();

    TCheckHost& host_;
    std::unique_ptr<TCheckFile> checks_; // the outcome points into it
    TProgramImage image_;
    TSubmissionOutcome outcome_;

    QLabel* Summary = nullptr;
    QTreeWidget* Cases = nullptr;
    QLabel* Stopped = nullptr;
    QTableWidget* Comparison = nullptr;
    QPushButton* LoadSetupButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QProgressBar* Progress = nullptr;
    QPushButton* CancelButton = nullptr;

    std::atomic<bool> cancel_{false};
    std::thread worker_;
    bool finished_ = false;
    bool cancelled_ = false;
};
