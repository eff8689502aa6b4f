// The test side of the dialog seam is strict: nothing a test forgets to
// answer blocks, and nothing it queues goes unnoticed.
#include "common/DialogAnswers.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Asks with an empty answer queue. Wrapping the call in a function lets EXPECT_NONFATAL_FAILURE
// run it as one plain statement and capture the failure it raises.
void AskUnanswered()
{
    Dialogs::MessageBox(nullptr, QStringLiteral("Really forget it?"), QStringLiteral("Forgotten"),
                        Dialogs::Icon::Question, Dialogs::Buttons::YesNoCancel);
}

void OpenUnanswered()
{
    Dialogs::FileDialogSpec spec;
    spec.title = QStringLiteral("Open Something");
    Dialogs::GetOpenFileName(nullptr, spec);
}

void LeaveAnAnswerUnused()
{
    // The answer is queued and deliberately not consumed. The reset on the next line has to run
    // inside the same captured statement, because that is where the leftover is reported.
    Dialogs::QueueAnswer(Dialogs::IdYes);
    Dialogs::ResetTestState();
}

void LeaveAFileUnused()
{
    Dialogs::QueueFileName(QStringLiteral("unused.prg"));
    Dialogs::ResetTestState();
}

TEST(DialogSeamTest, UnansweredMessageBoxFailsWithItsTextAndGetsCancel)
{
    // The expected text puts the caption first, although the call passes the message text before
    // the caption.
    EXPECT_NONFATAL_FAILURE(AskUnanswered(), "\"Forgotten\": Really forget it?");
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = Dialogs::MessageBox(nullptr, QStringLiteral("t"),
                                                         QStringLiteral("c"), Dialogs::Icon::None,
                                                         Dialogs::Buttons::YesNoCancel),
                            "no answer queued");
    EXPECT_EQ(answer, Dialogs::IdCancel);
}

TEST(DialogSeamTest, UnansweredFileDialogFailsWithItsTitle)
{
    EXPECT_NONFATAL_FAILURE(OpenUnanswered(), "\"Open Something\"");
}

TEST(DialogSeamTest, UnusedAnswersFail)
{
    EXPECT_NONFATAL_FAILURE(LeaveAnAnswerUnused(), "answer 6 was never used");
    EXPECT_NONFATAL_FAILURE(LeaveAFileUnused(), "\"unused.prg\" was never used");
}

TEST(DialogSeamTest, QueuedAnswersAreTakenInOrderAndRecorded)
{
    Dialogs::QueueAnswer(Dialogs::IdNo);
    Dialogs::QueueAnswer(Dialogs::IdYes);
    // No is queued before Yes, so a queue that handed out the newest answer first would fail on
    // the first pass.
    for (int expected : {Dialogs::IdNo, Dialogs::IdYes})
        EXPECT_EQ(Dialogs::MessageBox(nullptr, QStringLiteral("text"), QStringLiteral("title"),
                                      Dialogs::Icon::Question, Dialogs::Buttons::YesNo),
                  expected);
    // A fatal check, since the next line indexes the second record and must not run on a shorter
    // list.
    ASSERT_EQ(Dialogs::Shown().size(), 2);
    EXPECT_EQ(Dialogs::Shown()[1].text, QStringLiteral("text"));
}

TEST(DialogSeamTest, ConfirmingDialogAndUrlOpenNeedAnAnswer)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("SomePrintDialog"));
    // Starts as true so that the false checked below can only have come from the unanswered call.
    bool confirmed = true;
    EXPECT_NONFATAL_FAILURE(confirmed = Dialogs::ExecConfirmDialog(dialog), "SomePrintDialog");
    EXPECT_FALSE(confirmed);
    Dialogs::QueuePrintAnswer(true);
    EXPECT_TRUE(Dialogs::ExecConfirmDialog(dialog));
    EXPECT_NONFATAL_FAILURE(Dialogs::OpenUrl(QUrl(QStringLiteral("https://example.org/"))),
                            "https://example.org/");
}

TEST(DialogSeamTest, AnOpenDialogProposesTheNamedFileInItsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("sum.toml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Dialogs::FileDialogSpec spec;
    spec.title = QStringLiteral("Choose");
    spec.initialDir = dir.path();
    spec.fileName = QStringLiteral("sum.toml");
    QStringList proposed;
    // The timer is armed before the blocking call and fires inside the dialog's own event loop.
    // There it reads the proposed selection and rejects the dialog, which lets GetOpenFileName
    // return. The file was created beforehand so that the dialog has a real entry to select.
    Dialogs::WithRealDialogs([&] {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            proposed = dialog->selectedFiles();
            dialog->reject();
        });
        EXPECT_EQ(Dialogs::GetOpenFileName(nullptr, spec), QString());
    });
    EXPECT_EQ(proposed, QStringList{file.fileName()});
}

} // namespace
