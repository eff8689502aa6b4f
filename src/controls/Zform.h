#pragma once
// The common base of every window of the program: a process-wide list of the
// windows in the order they were last activated, most recent first. The
// "What's this?" help mode walks it from FormListHead along NextForm to find
// the topmost window under the mouse.
#include <QEvent>
#include <QFont>
#include <QString>
#include <QWidget>
#include <type_traits>
#include <functional>
#include <utility>

class QAbstractButton;
class QDialog;

class QFontMetrics;

class TZFormLink {
public:
    TZFormLink() = default;
    TZFormLink(const TZFormLink&) = delete;
    TZFormLink& operator=(const TZFormLink&) = delete;
    virtual ~TZFormLink();

    // The window this link belongs to.
    virtual QWidget* FormWidget() = 0;

    // Moves this window to the head of the list (called on every activation).
    void Activate();
    // Takes this window out of the list; harmless when it is not in it.
    void Unlink();
    bool InFormList() const;

    TZFormLink* PrevForm = nullptr; // activated after this one (toward the head)
    TZFormLink* NextForm = nullptr; // activated before this one (toward the tail)
};

// The most recently activated window that still exists, or nullptr.
extern TZFormLink* FormListHead;

// The windows of the list from the head on (for tests and the help mode).
QList<QWidget*> FormList();

// The link of a window of the program, or nullptr for any other widget.
TZFormLink* FormLinkOf(QWidget* widget);

// Fonts named by the window layouts ("MS Sans Serif", "Terminal", "Lucida
// Console", ...): the family when the system has it, else the system's
// general font, or its fixed-pitch font when fixedPitch is asked, at the
// same size.
QFont SubstituteFont(const QString& family, qreal pointSize, bool fixedPitch = false);
QFont SubstitutePixelFont(const QString& family, int pixelSize, bool fixedPitch = false);
// Whether every character of the font has the same advance. Judged by the
// glyphs, since some monospaced fonts do not declare themselves so.
bool IsFixedPitchFont(const QFont& font);

// The window layouts were drawn for a narrow 8 point font; where the font at
// hand is wider, condense it (down to 60 % stretch) until fits() holds, so
// captions are not cut off.
QFont CondensedToFit(QFont font, const std::function<bool(const QFontMetrics&)>& fits);

// The set-up every fixed-size dialog shares: its title, the layouts' 8 point
// "MS Sans Serif" (or its substitute), a size the user cannot change, and
// the general help topic for the dialog's own area.
void SetUpFixedDialog(QWidget* dialog, const QString& title, QSize size);

// The window flags of a fixed dialog: a title bar with the system menu and a
// close button, and what is particular to it (a minimize or a help button).
constexpr Qt::WindowFlags FixedDialogFlags(Qt::WindowFlags extra = {})
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | extra;
}

// A fixed dialog's OK and Cancel: OK runs onOk, and an error it throws is
// shown and still closes the dialog (accepted: what was done stays done);
// Cancel rejects.
void ConnectOkCancel(QDialog* dialog, QAbstractButton* ok, QAbstractButton* cancel,
                     std::function<void()> onOk);

// Moves a window, frame included, to the middle of its screen the first time
// it is shown (centred keeps that it was); for its showEvent.
void CentreOnScreenOnce(QWidget* window, bool& centred);

// TBase is QMainWindow, QDialog or QWidget.
template <class TBase> class TZForm : public TBase, public TZFormLink {
public:
    // Any constructor of the window class (parent, flags, ...).
    template <class... Args>
    requires std::is_constructible_v<TBase, Args&&...>
    explicit TZForm(Args&&... args) : TBase(std::forward<Args>(args)...) {}
    ~TZForm() override { Unlink(); }

    QWidget* FormWidget() override { return this; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            Activate();
        return TBase::event(e);
    }
};
