#include "controls/Dialogs.h"

#include "controls/AppSettings.h"

#include <QDesktopServices>
#include <algorithm>
#include <QFileDialog>
#include <QMessageBox>
#include <QQueue>

namespace Dialogs {
namespace {
struct QueuedFile {
    QString name;
    int filterIndex;
};
QQueue<int> answers;
QQueue<QueuedFile> files;
QQueue<bool> printAnswers;
QList<Record> shown;
QList<FileDialogSpec> fileDialogs;
std::function<bool(const QUrl&)> openUrlHandler;

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

int fromQt(int button)
{
    switch (button) {
    case QMessageBox::Yes: return IdYes;
    case QMessageBox::No: return IdNo;
    case QMessageBox::Cancel: return IdCancel;
    default: return IdOk;
    }
}

int defaultAnswer(Buttons buttons)
{
    return buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel ? IdCancel : IdOk;
}

QString filterString(const FileDialogSpec& spec)
{
    return spec.filters.join(QStringLiteral(";;"));
}
} // namespace

int MessageBox(QWidget* parent, const QString& text, const QString& title, Icon icon,
               Buttons buttons)
{
    shown.append({title, text});
    if (!answers.isEmpty())
        return answers.dequeue();
    QMessageBox::StandardButtons std;
    switch (buttons) {
    case Buttons::Ok: std = QMessageBox::Ok; break;
    case Buttons::YesNoCancel:
        std = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Buttons::YesNo: std = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::OkCancel: std = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    QMessageBox box(toQt(icon), title, text, std, parent);
    const int result = box.exec();
    if (result == 0 || result == QMessageBox::Escape)
        return defaultAnswer(buttons);
    return fromQt(result);
}

void ShowException(QWidget* parent, const QString& message)
{
    MessageBox(parent, message, QStringLiteral("Quorbel"), Icon::Stop, Buttons::Ok);
}

void ShowException(QWidget* parent, const std::exception& e)
{
    // The program's messages are UTF-8 (file names included), whatever the locale.
    ShowException(parent, QString::fromUtf8(e.what()));
}

void StartAt(FileDialogSpec& spec, const QString& name, bool bareName)
{
    spec.fileName.clear();
    if (name.isEmpty()) {
        spec.initialDir = AppSettings.TempDir;
        return;
    }
    // Names from the dialogs use '/'; names typed by hand may use '\'.
    const qsizetype p =
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    spec.initialDir = p >= 0 ? name.left(p) : QString();
    const qsizetype q = name.lastIndexOf(QLatin1Char('.'));
    if (bareName && q > p)
        spec.fileName = name.mid(p + 1, q - p - 1);
}

QString GetOpenFileName(QWidget* parent, FileDialogSpec& spec)
{
    fileDialogs.append(spec);
    if (!files.isEmpty()) {
        const QueuedFile f = files.dequeue();
        spec.filterIndex = f.filterIndex;
        return f.name;
    }
    QFileDialog dialog(parent, spec.title, spec.initialDir, filterString(spec));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (spec.filterIndex >= 1 && spec.filterIndex <= spec.filters.size())
        dialog.selectNameFilter(spec.filters.at(spec.filterIndex - 1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    spec.filterIndex = static_cast<int>(spec.filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().constFirst();
}

QString GetSaveFileName(QWidget* parent, FileDialogSpec& spec)
{
    fileDialogs.append(spec);
    if (!files.isEmpty()) {
        const QueuedFile f = files.dequeue();
        spec.filterIndex = f.filterIndex;
        return f.name;
    }
    QString start = spec.initialDir;
    if (!spec.fileName.isEmpty())
        start = start.isEmpty() ? spec.fileName : start + QLatin1Char('/') + spec.fileName;
    QFileDialog dialog(parent, spec.title, start, filterString(spec));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!spec.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(spec.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool OpenUrl(const QUrl& url)
{
    if (openUrlHandler)
        return openUrlHandler(url);
    return QDesktopServices::openUrl(url);
}

void QueueAnswer(int answer)
{
    answers.enqueue(answer);
}
void QueueFileName(const QString& name, int filterIndex)
{
    files.enqueue({name, filterIndex});
}
void SetOpenUrlHandler(std::function<bool(const QUrl&)> handler)
{
    openUrlHandler = std::move(handler);
}
void QueuePrintAnswer(bool confirmed)
{
    printAnswers.enqueue(confirmed);
}
bool TakePrintAnswer(bool* confirmed)
{
    if (printAnswers.isEmpty())
        return false;
    *confirmed = printAnswers.dequeue();
    return true;
}
QList<Record> Shown()
{
    return shown;
}
QList<FileDialogSpec> FileDialogsShown()
{
    return fileDialogs;
}
void ResetTestState()
{
    answers.clear();
    files.clear();
    printAnswers.clear();
    shown.clear();
    fileDialogs.clear();
    openUrlHandler = nullptr;
}

} // namespace Dialogs
