/*
 * Runs the cases of a check file against a copy of the simulator's memory and reports the results.
 * CheckProgram reads the file, copies memory and opens the window; the window's constructor starts
 * a worker thread that posts each outcome to the GUI thread. AddCase adds a tree row and an entry
 * in outcome_.cases together, so a row's index is also its outcome's index. CheckDone closes the
 * report after the last case or a cancel, and finished_ turns away what is delivered later. The
 * worker must be joined before the window's members go.
 */
#include "simulator/CheckWindow.h"

#include <algorithm>

#include "controls/HelpIds.h"
#include <QAction>
#include <QBrush>
#include <QColor>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTreeWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "checks/CheckReports.h"
#include "controls/Theme.h"
#include "controls/AppHelp.h"
#include "controls/Dialogs.h"
#include "help/WhatsThis.h"
#include "machine/CellStore.h"
#include "simulator/Startup.h"

const char CheckFileSetting[] = "CheckFile";

namespace {

// The report's colours, in one place for the theme.
const QColor PassColour = Theme::CheckPass;
const QColor FailColour = Theme::CheckFail;
const QColor DifferBackground = Theme::CheckDifferBack;
const QColor DifferText = Theme::CheckDifferText;

// The size is passed along so that text with zero bytes in it is not cut short.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString Points(double score, double max)
{
    // Both values go into one arg call, so a percent sign in the first cannot be taken for a place
    // marker.
    return QStringLiteral("%1/%2").arg(FromUtf8(PointsText(score)), FromUtf8(PointsText(max)));
}

// Localised names of what a comparison row is about; cell names stay as written.
QString WhatText(const std::string& what)
{
    // These words must match what ComparisonRows puts in a row's what field; a word not listed
    // here is shown untranslated.
    if (what == "result")
        return TCheckWindow::tr("result");
    if (what == "output")
        return TCheckWindow::tr("output");
    if (what == "steps")
        return TCheckWindow::tr("steps");
    if (what == "writes")
        return TCheckWindow::tr("stores");
    if (what == "program")
        return TCheckWindow::tr("program");
    return FromUtf8(what);
}

} // namespace

// Returns null if the user picks no file or it cannot be read. Otherwise the window deletes itself
// when closed, so a caller must not rely on the pointer after that.
TCheckWindow* CheckProgram(TCheckHost& host, QWidget* parent)
{
    const auto settings = Startup::OpenSettingsKey();
    const QString last = settings->value(QString::fromLatin1(CheckFileSetting)).toString();
    Dialogs::FileDialogSpec spec;
    spec.title = TCheckWindow::tr("Choose Check File");
    spec.filters = {TCheckWindow::tr("Check Files (*.toml)"), TCheckWindow::tr("All Files (*)")};
    Dialogs::StartAt(spec, last, false);
    if (!last.isEmpty())
        spec.fileName = QFileInfo(last).fileName();
    const QString fileName = Dialogs::GetOpenFileName(parent, spec);
    if (fileName.isEmpty())
        return nullptr;
    // Stored before the file is read, so a file with an error in it is offered again once the user
    // has corrected it.
    settings->setValue(QString::fromLatin1(CheckFileSetting), fileName);

    TCheckFile checks;
    try {
        // Goes through UTF-16 so that names outside ASCII reach the file system intact. An error
        // returns from here before the report already on screen is touched.
        checks = ReadCheckFile(std::filesystem::path(fileName.toStdU16String()));
    } catch (const std::exception& e) {
        Dialogs::MessageBox(parent, QString::fromUtf8(e.what()), TCheckWindow::tr("Check Program"),
                            Dialogs::Icon::Stop, Dialogs::Buttons::Ok);
        return nullptr;
    }
    // A copy taken now, on the GUI thread: the worker must not read the simulator's memory while
    // the user runs or edits it.
    TProgramImage image(256);
    TCellStore& memory = host.MainMemory();
    for (int a = 0; a < 256; ++a)
        image[static_cast<size_t>(a)] = memory.GetContents(a);
    // One report window: a new check takes the place of the one shown.
    QRect place;
    if (auto* shown =
            parent ? parent->findChild<TCheckWindow*>(QStringLiteral("CheckWindow")) : nullptr) {
        // The position has to be read before the window is deleted. Deleting, unlike a posted
        // close, runs the destructor at once, so the old worker has ended before the new window
        // starts its own.
        place = shown->geometry();
        delete shown;
    }
    auto* window = new TCheckWindow(host, std::move(checks), std::move(image), parent);
    // With no earlier report the rectangle is still empty, hence not valid, and the window keeps
    // the size its constructor gave it.
    if (place.isValid())
        window->setGeometry(place);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

TCheckWindow::TCheckWindow(TCheckHost& host, TCheckFile checks, TProgramImage image,
                           QWidget* parent)
    : TZForm<QDialog>(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowContextHelpButtonHint),
      host_(host), checks_(std::make_unique<TCheckFile>(std::move(checks))),
      image_(std::move(image))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CheckWindow"));
    outcome_.file = ToUtf8(tr("current program"));

    // A check file without a title is named by its file name.
    const QString title = FromUtf8(checks_->title.empty() ? checks_->fileName : checks_->title);
    setWindowTitle(tr("Check Program - %1").arg(title));

    auto* layout = new QVBoxLayout(this);
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("CheckSummary"));
    Summary->setWordWrap(true);
    layout->addWidget(Summary);

    // While the cases run: how far, and a way to stop a long or hostile check.
    auto* progressRow = new QHBoxLayout;
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("CheckProgress"));
    // One step per case, so the value is simply the number of outcomes received.
    Progress->setRange(0, static_cast<int>(checks_->cases.size()));
    Progress->setValue(0);
    progressRow->addWidget(Progress, 1);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CheckCancelButton"));
    CancelButton->setToolTip(tr("Stops the check; the cases checked so far stay in the report"));
    progressRow->addWidget(CancelButton);
    layout->addLayout(progressRow);
    connect(CancelButton, &QPushButton::clicked, this, &TCheckWindow::CancelClick);

    Cases = new QTreeWidget(this);
    Cases->setObjectName(QStringLiteral("CheckCases"));
    Cases->setRootIsDecorated(false);
    Cases->setHeaderLabels({tr("Result"), tr("Case"), tr("Points")});
    Cases->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    Cases->header()->setStretchLastSection(false);
    layout->addWidget(Cases, 2);
    // A change of theme recolours the results and the shown comparison.
    Theme::OnChange(this, [this] {
        for (int i = 0; i < Cases->topLevelItemCount(); ++i) {
            const bool casePassed = outcome_.cases[static_cast<size_t>(i)].Passed();
            Cases->topLevelItem(i)->setForeground(
                0, Theme::Fore(casePassed ? PassColour : FailColour));
        }
        // Filling the table again gives its cells the new theme's colours.
        if (Cases->currentItem())
            ShowCase(Cases->indexOfTopLevelItem(Cases->currentItem()));
    });

    Stopped = new QLabel(this);
    Stopped->setObjectName(QStringLiteral("CheckStopped"));
    Stopped->setWordWrap(true);
    layout->addWidget(Stopped);

    Comparison = new QTableWidget(0, 3, this);
    Comparison->setObjectName(QStringLiteral("CheckComparison"));
    Comparison->setHorizontalHeaderLabels({QString(), tr("Expected"), tr("Actual")});
    Comparison->verticalHeader()->hide();
    Comparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Comparison->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Comparison->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(Comparison, 3);

    auto* buttons = new QDialogButtonBox(this);
    LoadSetupButton =
        buttons->addButton(tr("&Load Set-up into Simulator"), QDialogButtonBox::ActionRole);
    LoadSetupButton->setObjectName(QStringLiteral("LoadSetupButton"));
    LoadSetupButton->setToolTip(
        tr("Puts this case's program, registers and PC into the simulator to step through it"));
    HelpButton = new QPushButton(QStringLiteral("?"), this);
    HelpButton->setObjectName(QStringLiteral("CheckHelpButton"));
    HelpButton->setCheckable(true);
    HelpButton->setToolTip(tr("Click a control to read its help"));
    buttons->addButton(HelpButton, QDialogButtonBox::HelpRole);
    CloseButton = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    CloseButton->setObjectName(QStringLiteral("CheckCloseButton"));
    layout->addWidget(buttons);
    connect(LoadSetupButton, &QPushButton::clicked, this, &TCheckWindow::LoadSetupClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // F1: the help of the focused control; Shift+F1 and "?": click a control.
    AddFocusHelpKey(this);
    connect(HelpButton, &QPushButton::clicked, this,
            [this] { StartWhatsThisMode(this, HelpButton); });
    auto* whatsThisKey = new QAction(this);
    whatsThisKey->setObjectName(QStringLiteral("CheckWhatsThisKey"));
    whatsThisKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    whatsThisKey->setShortcutContext(Qt::WindowShortcut);
    addAction(whatsThisKey);
    connect(whatsThisKey, &QAction::triggered, this, [this] {
        // A click checks this checkable button by itself; the shortcut has to do it before
        // starting the same mode.
        HelpButton->setChecked(true);
        StartWhatsThisMode(this, HelpButton);
    });
    connect(Cases, &QTreeWidget::currentItemChanged, this, [this] { ShowCase(CurrentCase()); });

    for (QWidget* w :
         std::initializer_list<QWidget*>{this, Summary, Cases, Stopped, Comparison, LoadSetupButton,
                                         HelpButton, CloseButton, Progress, CancelButton})
        SetHelpContext(w, HelpId::CheckProgram);

    resize(560, 460);
    ShowSummary();
    // Starts with an empty comparison and the set-up button disabled, as no case is selected yet.
    ShowCase(-1);
    // With no cases there is nothing to run: no thread is started and the report is finished at
    // once.
    if (checks_->cases.empty()) {
        CheckDone();
        return;
    }
    // The cases run on plain copies off the GUI thread; each outcome comes
    // back through the event queue, which drops it once the window is gone.
    worker_ = std::thread([this, checks = checks_.get(), image = image_] {
        // Widgets and outcome_ belong to the GUI thread and must not be touched in this loop. The
        // cases are read through a pointer into checks_, which therefore has to stay unchanged and
        // outlive the thread.
        for (const TCheckCase& c : checks->cases) {
            if (cancel_.load())
                break;
            TCaseOutcome outcome = CheckCase(image, c, &cancel_);
            // The flag may have been set in the middle of the case. Its outcome is then incomplete
            // and is dropped, so that it does not count as a failure.
            if (cancel_.load())
                break;
            // The outcome is moved into the posted call and out again, which is why the lambda is
            // mutable.
            QMetaObject::invokeMethod(
                this, [this, o = std::move(outcome)]() mutable { AddCase(std::move(o)); },
                Qt::QueuedConnection);
        }
        // Posted after the outcomes to the same receiver, so it is handled after them. It is also
        // posted when the loop was broken off; CheckDone ignores it if the report is already
        // finished.
        QMetaObject::invokeMethod(
            this, [this] { CheckDone(); }, Qt::QueuedConnection);
    });
}

TCheckWindow::~TCheckWindow()
{
    // Destroying a std::thread that is still joinable ends the program, and the worker still uses
    // checks_ and cancel_.
    StopWorker();
}

void TCheckWindow::StopWorker()
{
    // The flag comes first, or join would wait for all the remaining cases. The calling thread
    // blocks until the current case returns. After the join the thread is no longer joinable, so a
    // second call does nothing more.
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

void TCheckWindow::CancelClick()
{
    if (finished_)
        return;
    StopWorker();
    // Set before CheckDone, whose summary reads it to add the note about the cancel.
    cancelled_ = true;
    CheckDone();
}

void TCheckWindow::AddCase(TCaseOutcome c)
{
    // Outcomes still in the event queue when the user cancels arrive after the report was
    // finished. Adding them would change the count the summary has already given.
    if (finished_)
        return;
    auto* item = new QTreeWidgetItem(Cases);
    item->setText(0, c.Passed() ? tr("pass") : tr("FAIL"));
    item->setForeground(0, Theme::Fore(c.Passed() ? PassColour : FailColour));
    item->setText(1, FromUtf8(c.checkCase->name));
    item->setToolTip(1, FromUtf8(c.checkCase->description)); // the check file's own words
    item->setText(2, Points(c.Score(), c.checkCase->points));
    // A result or points wider than their column (a long translation) widen it.
    for (int column : {0, 2}) {
        // A column may grow but not shrink: at a width of 60, contents needing 45 leave it at 60
        // and contents needing 80 widen it to 80. This keeps the columns from jumping as cases
        // come in.
        const int width = Cases->columnWidth(column);
        Cases->resizeColumnToContents(column);
        Cases->setColumnWidth(column, std::max(width, Cases->columnWidth(column)));
    }
    // Comes after the last use of c, which is empty or unspecified once moved. The progress and
    // summary below count the new entry.
    outcome_.cases.push_back(std::move(c));
    Progress->setValue(static_cast<int>(outcome_.cases.size()));
    ShowSummary();
}

void TCheckWindow::CheckDone()
{
    if (finished_)
        return;
    // Set before ShowSummary, which chooses between the running and the final text by it.
    finished_ = true;
    // The worker's last act is to post this call, so the wait is short. After a cancel it has been
    // joined already.
    if (worker_.joinable())
        worker_.join();
    Progress->hide();
    CancelButton->hide();
    ShowSummary();
    // The first failed case is the one a student wants to see.
    int first = 0;
    for (size_t i = 0; i < outcome_.cases.size(); ++i)
        if (!outcome_.cases[i].Passed()) {
            // For pass, fail, fail this picks index 1; if all passed, the first case stays chosen.
            first = static_cast<int>(i);
            break;
        }
    SelectCase(outcome_.cases.empty() ? -1 : first);
    // Called directly because selecting the row that is already current raises no signal.
    ShowCase(CurrentCase());
}

void TCheckWindow::ShowSummary()
{
    size_t passed = 0;
    for (const TCaseOutcome& c : outcome_.cases)
        passed += c.Passed();
    const size_t all = checks_->cases.size();
    // The number shown is that of the case in progress. After the last outcome, before CheckDone
    // arrives, it is held at the total: 5 of 5, not 6 of 5.
    if (!finished_) {
        Summary->setText(tr("%1: checking case %2 of %3...")
                             .arg(FromUtf8(checks_->fileName))
                             .arg(std::min(outcome_.cases.size() + 1, all))
                             .arg(all));
        return;
    }
    // The maximum and the number of cases come from the check file, not from the outcomes, so
    // cases left out by a cancel still count towards both.
    QString text =
        tr("%1: %2 points, %3 of %4 cases passed")
            .arg(FromUtf8(checks_->fileName), Points(outcome_.Score(), checks_->MaxScore()))
            .arg(passed)
            .arg(all);
    if (cancelled_)
        text += QLatin1Char(' ') +
                tr("(cancelled after %1 of %2 cases)").arg(outcome_.cases.size()).arg(all);
    Summary->setText(text);
}

bool TCheckWindow::event(QEvent* e)
{
    return TitleBarHelpEvent(this, e) || TZForm<QDialog>::event(e);
}

int TCheckWindow::CurrentCase() const
{
    QTreeWidgetItem* item = Cases->currentItem();
    return item ? Cases->indexOfTopLevelItem(item) : -1;
}

void TCheckWindow::SelectCase(int index)
{
    // A null item leaves the tree without a current row, and CurrentCase then gives -1.
    Cases->setCurrentItem(index >= 0 ? Cases->topLevelItem(index) : nullptr);
}

void TCheckWindow::ShowCase(int index)
{
    // Removes the rows of the case shown before, also when the new index turns out to have no
    // outcome.
    Comparison->setRowCount(0);
    LoadSetupButton->setEnabled(index >= 0);
    if (index < 0 || index >= static_cast<int>(outcome_.cases.size())) {
        Stopped->clear();
        return;
    }
    const TCaseOutcome& c = outcome_.cases[static_cast<size_t>(index)];
    Stopped->setText(tr("Run: %1").arg(FromUtf8(StopText(c.run, *c.checkCase))));
    const std::vector<TComparisonRow> rows = ComparisonRows(c);
    Comparison->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TComparisonRow& row = rows[static_cast<size_t>(r)];
        const QString texts[] = {WhatText(row.what), FromUtf8(row.expected), FromUtf8(row.actual)};
        for (int col = 0; col < 3; ++col) {
            auto* cell = new QTableWidgetItem(texts[col]);
            if (row.differs) {
                cell->setBackground(Theme::Back(DifferBackground));
                cell->setForeground(Theme::Fore(DifferText));
                cell->setToolTip(tr("differs"));
                // The sign after the name marks a difference without relying on colour.
                if (col == 0)
                    cell->setText(texts[col] + QStringLiteral(" \u2260"));
            }
            Comparison->setItem(r, col, cell);
        }
    }
    // Done after filling, as the width depends on the texts and the added signs.
    Comparison->resizeColumnToContents(0);
}

void TCheckWindow::LoadSetupClick()
{
    const int index = CurrentCase();
    if (index < 0)
        return;
    const TCheckCase& c = *outcome_.cases[static_cast<size_t>(index)].checkCase;
    try {
        // Both lists are built in full before the simulator is changed. A cell the case does not
        // set comes from image_, the memory as it was when the check began, not as it is now. If
        // the case sets only address 16, address 17 keeps its value from image_. A register not
        // set becomes 0, and so does a missing PC.
        std::vector<int> memory(256), registers(16);
        for (int a = 0; a < 256; ++a) {
            const auto set = c.setup.memory.find(a);
            memory[static_cast<size_t>(a)] =
                set != c.setup.memory.end() ? set->second : image_[static_cast<size_t>(a)];
        }
        for (int r = 0; r < 16; ++r) {
            const auto set = c.setup.registers.find(r);
            registers[static_cast<size_t>(r)] = set != c.setup.registers.end() ? set->second : 0;
        }
        host_.LoadSetUp(memory, registers, c.setup.pc.value_or(0));
        host_.ClearOutput(); // no earlier run's text beside the case's
    } catch (const std::exception& e) {
        // On an error the user stays in this window, and the main window is not brought forward.
        Dialogs::ShowException(this, e);
        return;
    }
    host_.ActivateMainWindow();
}
