/*
 * Answers the program's dialogs from queues that a test fills beforehand. The free functions fill
 * or read one shared responder; once installed through SetResponder, it is asked in place of the
 * real dialogs, notes what was shown and takes the oldest queued answer. An empty queue fails the
 * test and yields a refusing answer, so the calling code can still finish. A test event listener
 * clears the responder around each test and reports answers left over.
 */
#include "common/DialogAnswers.h"

#include <utility>

#include <QDialog>
#include <QQueue>
#include <QUrl>
#include <gtest/gtest.h>

namespace Dialogs {
namespace {

struct QueuedFile {
    QString name;
    int filterIndex;
};

// Names the buttons for the failure text, so a test's author sees which answers are possible.
QString ButtonsText(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QStringLiteral("Ok");
    case Buttons::YesNoCancel: return QStringLiteral("Yes/No/Cancel");
    case Buttons::YesNo: return QStringLiteral("Yes/No");
    case Buttons::OkCancel: return QStringLiteral("Ok/Cancel");
    }
    return {};
}

class TTestResponder final : public TResponder {
public:
    QQueue<int> answers;
    QQueue<QueuedFile> files;
    QQueue<bool> printAnswers;
    QQueue<int> hexBytes;
    QList<Record> shown;
    QList<FileDialogSpec> fileDialogs;
    std::function<bool(const QUrl&)> openUrlHandler;
    std::function<void()> whileShown;

    // What the next dialog does while it is up.
    void Shown()
    {
        // The action is taken out before it is called, so it serves one dialog only and may itself
        // set the action for a later one.
        if (auto f = std::exchange(whileShown, nullptr))
            f();
    }

    int Answer(const QString& text, const QString& title, Buttons buttons) override
    {
        shown.append({title, text});
        // Runs before the queue is looked at, so the action may still queue the answer to this
        // very dialog.
        Shown();
        if (!answers.isEmpty())
            return answers.dequeue();
        ADD_FAILURE() << "message box with no answer queued (" << ButtonsText(buttons).toStdString()
                      << "): \"" << title.toStdString() << "\": " << text.toStdString();
        // Picks the most cautious button the box has: Cancel where there is one, else No, and Ok
        // only when nothing else is offered.
        return buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel ? IdCancel
               : buttons == Buttons::YesNo                                     ? IdNo
                                                                               : IdOk;
    }

    QString ChooseFile(FileDialogSpec& spec, bool save) override
    {
        // Noted before filterIndex is overwritten below, so the record shows the request as the
        // caller made it.
        fileDialogs.append(spec);
        Shown();
        if (!files.isEmpty()) {
            const QueuedFile f = files.dequeue();
            spec.filterIndex = f.filterIndex;
            return f.name;
        }
        ADD_FAILURE() << (save ? "save" : "open") << " file dialog with no file queued: \""
                      << spec.title.toStdString() << "\"";
        return {};
    }

    bool Confirm(const QDialog& dialog) override
    {
        Shown();
        if (!printAnswers.isEmpty())
            return printAnswers.dequeue();
        ADD_FAILURE() << "dialog with no answer queued: " << dialog.objectName().toStdString();
        return false;
    }

    // The request is noted among the message boxes, but a waiting WhileShown action is not run; it
    // stays for the next dialog that calls Shown.
    int HexByte(const QString& title, const QString& label) override
    {
        shown.append({title, label});
        if (!hexBytes.isEmpty())
            return hexBytes.dequeue();
        ADD_FAILURE() << "byte asked for with no answer queued: \"" << title.toStdString()
                      << "\": " << label.toStdString();
        return -1;
    }

    bool OpenUrl(const QUrl& url) override
    {
        // Unlike the queued answers, the handler is not used up: it serves further opens until the
        // next reset.
        if (openUrlHandler)
            return openUrlHandler(url);
        ADD_FAILURE() << "URL opened with no handler set: " << url.toString().toStdString();
        return false;
    }

    // Reports each leftover on its own and removes nothing, so Reset has to follow, never come
    // first.
    void CheckAllTaken()
    {
        for (int a : answers)
            ADD_FAILURE() << "queued message box answer " << a << " was never used";
        for (const QueuedFile& f : files)
            ADD_FAILURE() << "queued file name \"" << f.name.toStdString() << "\" was never used";
        for (bool p : printAnswers)
            ADD_FAILURE() << "queued print answer " << p << " was never used";
        for (int b : hexBytes)
            ADD_FAILURE() << "queued byte " << b << " was never used";
    }

    void Reset()
    {
        answers.clear();
        files.clear();
        printAnswers.clear();
        hexBytes.clear();
        shown.clear();
        fileDialogs.clear();
        openUrlHandler = nullptr;
        whileShown = nullptr;
    }
};

TTestResponder responder;

// Runs before the result printer, so a failure found at a test's end is
// reported with that test.
class TDialogChecks final : public ::testing::EmptyTestEventListener {
    // Comes before the fixture is built, so answers queued in its constructor or SetUp are kept,
    // while those queued in SetUpTestSuite are dropped.
    void OnTestStart(const ::testing::TestInfo&) override { responder.Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        responder.CheckAllTaken();
        responder.Reset();
    }
};

} // namespace

void QueueAnswer(int answer)
{
    responder.answers.enqueue(answer);
}
void QueueFileName(const QString& name, int filterIndex)
{
    responder.files.enqueue({name, filterIndex});
}
void QueuePrintAnswer(bool confirmed)
{
    responder.printAnswers.enqueue(confirmed);
}
void QueueHexByte(int value)
{
    responder.hexBytes.enqueue(value);
}
void SetOpenUrlHandler(std::function<bool(const QUrl&)> handler)
{
    responder.openUrlHandler = std::move(handler);
}
// There is room for one action: a second call before a dialog appears replaces the first.
void WhileShown(std::function<void()> action)
{
    responder.whileShown = std::move(action);
}
// Returns a copy, which stays valid after ResetTestState.
QList<Record> Shown()
{
    return responder.shown;
}
QList<FileDialogSpec> FileDialogsShown()
{
    return responder.fileDialogs;
}
void ResetTestState()
{
    responder.CheckAllTaken();
    responder.Reset();
}

// A failing ASSERT inside f normally just returns from f, so the responder is still put back.
void WithRealDialogs(const std::function<void()>& f)
{
    SetResponder(nullptr);
    f();
    SetResponder(&responder);
}

// Release gives the printer back without deleting it, or null if there is none, and Append takes
// ownership, so nothing is deleted here.
void InstallTestResponder()
{
    SetResponder(&responder);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    listeners.Append(new TDialogChecks);
    if (printer)
        listeners.Append(printer);
}

} // namespace Dialogs
