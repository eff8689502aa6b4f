/*
 * Puts modal questions to the user and brings the keyboard focus back afterwards. The functions
 * that show a dialog look at the shared responder before they do: when one is set it gives the
 * answer, otherwise a Qt dialog runs and its result is turned into the program's own values. The
 * focus side rests on one remembered widget, the last outside the menus, which TrackFocus() keeps
 * up to date and TFocusReturn reads when a dialog starts. TrackFocus() therefore has to run before
 * a menu takes the focus.
 */
#include "controls/Dialogs.h"

#include "controls/AppSettings.h"
#include "machine/NumberText.h"

#include <QApplication>
#include <QDesktopServices>
#include <algorithm>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpressionValidator>

namespace Dialogs {
namespace {
// Not owned: whoever installs one keeps it alive until another, or null, is set. Null means the
// real dialogs.
TResponder* responder = nullptr;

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

// The answer when a box ends without a button: IdCancel where Cancel is on offer, so that
// dismissing the question stops the command, else IdOk.
int defaultAnswer(Buttons buttons)
{
    return buttons == Buttons::YesNoCancel || buttons == Buttons::OkCancel ? IdCancel : IdOk;
}

QString filterString(const FileDialogSpec& spec)
{
    return spec.filters.join(QStringLiteral(";;"));
}
bool IsMenu(const QWidget* widget)
{
    return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget);
}

QPointer<QWidget>& LastFocusOutsideMenus()
{
    static QPointer<QWidget> widget;
    return widget;
}

// A command chosen from the menu bar by keyboard runs while the menu bar has
// the focus; what to give it back to is the widget that had it before.
QWidget* FocusToReturnTo()
{
    QWidget* focused = QApplication::focusWidget();
    return focused && !IsMenu(focused) ? focused : LastFocusOutsideMenus().data();
}
// An in-place editor that had the focus may have closed meanwhile; the
// focus then goes to what it was open in.
QWidget* ShownSelfOrParent(QWidget* widget)
{
    // The climb ends at a window even if it is hidden: a closed dialog gives null, not the window
    // it belongs to.
    while (widget && !widget->isVisible() && !widget->isWindow())
        widget = widget->parentWidget();
    return widget && widget->isVisible() ? widget : nullptr;
}
} // namespace

void TrackFocus()
{
    // The initialiser of the static runs once, so repeated calls do not connect again. It needs
    // the application object.
    static const bool connected = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            // Focus going nowhere or into a menu leaves the remembered widget as it was.
            if (now && !IsMenu(now))
                LastFocusOutsideMenus() = now;
        });
        return true;
    }();
    (void)connected;
}

// window_ is worked out from widget_, so widget_ has to stay the first of the two members
// declared.
TFocusReturn::TFocusReturn()
    : widget_(FocusToReturnTo()),
      window_(widget_ ? widget_->window() : QApplication::activeWindow())
{
}

TFocusReturn::~TFocusReturn()
{
    // With another modal dialog or popup still open, as when a box was shown from inside a dialog,
    // the focus is left alone.
    if (!window_ || !window_->isVisible() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    // activateWindow() only asks the window system; setActiveWindow() changes Qt's own record at
    // once, so that the setFocus() below acts on an active window.
    if (QApplication::activeWindow() != window_) {
        window_->activateWindow();
        QApplication::setActiveWindow(window_);
    }
    QWidget* widget = ShownSelfOrParent(widget_);
    if (widget && widget->window() == window_ && QApplication::focusWidget() != widget)
        widget->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {
// A child of the window it watches, so it goes when the window is deleted. It notes the focus at
// construction, which must therefore happen before the window takes it.
class TFocusOnClose : public QObject {
public:
    explicit TFocusOnClose(QWidget* window)
        : QObject(window), window_(window), returnTo_(FocusToReturnTo())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The close event comes while the window is still shown, when it can be told whether it is
        // the active one; a window closed from the background must not pull the focus over.
        if (watched == window_ && event->type() == QEvent::Close && window_->isActiveWindow() &&
            returnTo_ && returnTo_->window() != window_) {
            // Queued, so it runs after the close has been dealt with and the window's visibility
            // tells whether it really closed. Bound to the widget, the call is dropped if that is
            // destroyed first.
            QMetaObject::invokeMethod(
                returnTo_,
                [returnTo = returnTo_, closed = QPointer<QWidget>(window_)] {
                    QWidget* w = ShownSelfOrParent(returnTo);
                    // Not when the window refused to close.
                    if (!w || (closed && closed->isVisible()) || QApplication::activeModalWidget())
                        return;
                    w->window()->activateWindow();
                    QApplication::setActiveWindow(w->window());
                    w->setFocus(Qt::ActiveWindowFocusReason);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    QPointer<QWidget> returnTo_;
};
} // namespace

void ReturnFocusWhenClosed(QWidget* window)
{
    new TFocusOnClose(window);
}

int MessageBox(QWidget* parent, const QString& text, const QString& title, Icon icon,
               Buttons buttons)
{
    // Declared before the box, so it notes the focus before the box takes it and gives it back
    // after the box is destroyed.
    TFocusReturn focus;
    if (responder)
        return responder->Answer(text, title, buttons);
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

bool AskToSaveFirst(QWidget* parent, const QString& title, const QString& question,
                    const std::function<bool()>& modified, const std::function<void()>& save)
{
    if (!modified())
        return true;
    const int answer = MessageBox(parent, question, title, Icon::Exclamation, Buttons::YesNoCancel);
    if (answer == IdYes)
        save();
    // Asks modified() again because save() reports nothing: after Yes, a Save As that the user
    // cancels leaves the document modified, and the answer is false.
    return answer == IdNo || (answer == IdYes && !modified());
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

QString SaveAsStart(const QString& ownName, const QString& rememberedName)
{
    return ownName.isEmpty() ? rememberedName : ownName;
}

void Save(QWidget* parent, SaveCommand command)
{
    if (command.ownName.isEmpty())
        SaveAs(parent, std::move(command));
    else
        command.saveUnder(command.ownName);
}

void SaveAs(QWidget* parent, SaveCommand command)
{
    StartAt(command.dialog, SaveAsStart(command.ownName, command.rememberedName), true);
    const QString chosen = GetSaveFileName(parent, command.dialog);
    if (!chosen.isEmpty())
        command.saveUnder(chosen);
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
    // Example: /a.b/prog.prg has p = 4 and q = 9, giving the folder /a.b and the name prog. In
    // /a.b/prog the last full stop, at 2, lies before the separator and belongs to the folder, so
    // no name is proposed.
    const qsizetype q = name.lastIndexOf(QLatin1Char('.'));
    if (bareName && q > p)
        spec.fileName = name.mid(p + 1, q - p - 1);
}

QString GetOpenFileName(QWidget* parent, FileDialogSpec& spec)
{
    TFocusReturn focus;
    if (responder)
        return responder->ChooseFile(spec, false);
    QFileDialog dialog(parent, spec.title, spec.initialDir, filterString(spec));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!spec.fileName.isEmpty())
        dialog.selectFile(spec.fileName);
    if (spec.filterIndex >= 1 && spec.filterIndex <= spec.filters.size())
        dialog.selectNameFilter(spec.filters.at(spec.filterIndex - 1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Back to counting from 1; a filter not found in the list gives -1 + 1 = 0. A cancelled dialog
    // returns earlier and leaves filterIndex alone.
    spec.filterIndex = static_cast<int>(spec.filters.indexOf(dialog.selectedNameFilter())) + 1;
    return dialog.selectedFiles().constFirst();
}

QString GetSaveFileName(QWidget* parent, FileDialogSpec& spec)
{
    TFocusReturn focus;
    if (responder)
        return responder->ChooseFile(spec, true);
    // QFileDialog takes folder and proposed name as one path: folder /a and name prog become
    // /a/prog; with no folder the name goes in alone.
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
    if (responder)
        return responder->OpenUrl(url);
    return QDesktopServices::openUrl(url);
}

bool ExecConfirmDialog(QDialog& dialog)
{
    TFocusReturn focus;
    if (responder)
        return responder->Confirm(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool GetHexByte(QWidget* parent, const QString& title, const QString& label, int& value)
{
    if (responder) {
        const int answer = responder->HexByte(title, label);
        if (answer < 0)
            return false;
        value = answer & 0xFF;
        return true;
    }
    TFocusReturn focus;
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("HexByteDialog"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromStdString(Hex2(value & 0xFF)));
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9A-Fa-f]{1,2}")), edit));
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    bool ok = false;
    const int v = dialog.textValue().toInt(&ok, 16);
    // Empty text is not a number and counts as Cancel; value keeps its old content.
    if (!ok)
        return false;
    value = v & 0xFF;
    return true;
}

void SetResponder(TResponder* r)
{
    responder = r;
}

} // namespace Dialogs
