/*
 * Keeps a doubly linked list of the program's windows in order of activation, and holds the font
 * and dialog helpers those windows share. The nodes are the windows' own links, so the list owns
 * nothing: Activate splices a window in at FormListHead, and Unlink has to run before a window
 * goes away, which the destructor sees to. The font helpers pass through Substitute, which tests
 * what Qt really matched and otherwise takes a system font of the same size.
 */
#include "controls/Zform.h"

#include "controls/AppHelp.h"
#include "controls/Dialogs.h"
#include "controls/HelpIds.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>

TZFormLink* FormListHead = nullptr;

TZFormLink::~TZFormLink()
{
    Unlink();
}

bool TZFormLink::InFormList() const
{
    // The test of the head covers a list of one window, where both neighbours are null.
    return FormListHead == this || PrevForm != nullptr || NextForm != nullptr;
}

void TZFormLink::Unlink()
{
    if (FormListHead == this)
        FormListHead = NextForm;
    if (PrevForm)
        PrevForm->NextForm = NextForm;
    if (NextForm)
        NextForm->PrevForm = PrevForm;
    // Cleared so that a second call, as from ~TZForm and then ~TZFormLink, finds nothing left to
    // undo.
    PrevForm = nullptr;
    NextForm = nullptr;
}

void TZFormLink::Activate()
{
    if (FormListHead == this)
        return;
    if (FormListHead) {
        // Leaves the old place first, or the former neighbours would go on pointing here. When C
        // of the list A, B, C is activated, B becomes the tail and the list reads C, A, B. Another
        // window is the head at this point, so Unlink cannot empty the list.
        Unlink();
        NextForm = FormListHead;
        PrevForm = nullptr;
        FormListHead->PrevForm = this;
    }
    FormListHead = this;
}

QList<QWidget*> FormList()
{
    QList<QWidget*> result;
    for (TZFormLink* f = FormListHead; f; f = f->NextForm)
        result.append(f->FormWidget());
    return result;
}

TZFormLink* FormLinkOf(QWidget* widget)
{
    return dynamic_cast<TZFormLink*>(widget);
}

bool IsFixedPitchFont(const QFont& font)
{
    if (QFontInfo(font).fixedPitch())
        return true;
    const QFontMetricsF fm(font);
    // A narrow letter, a wide one and the blank must all measure exactly like "x"; a font that
    // gives "x" no width is refused.
    const qreal x = fm.horizontalAdvance(QLatin1Char('x'));
    return x > 0 && fm.horizontalAdvance(QLatin1Char('i')) == x &&
           fm.horizontalAdvance(QLatin1Char('W')) == x &&
           fm.horizontalAdvance(QLatin1Char(' ')) == x;
}

static QFont Substitute(QFont wanted, bool fixedPitch)
{
    // Qt silently substitutes a missing family; check what was matched.
    const QFontInfo info(wanted);
    const bool familyFound = info.family().compare(wanted.family(), Qt::CaseInsensitive) == 0;
    if (familyFound && (!fixedPitch || IsFixedPitchFont(wanted)))
        return wanted;
    QFont fallback = QFontDatabase::systemFont(fixedPitch ? QFontDatabase::FixedFont
                                                          : QFontDatabase::GeneralFont);
    // pixelSize() is -1 for a font sized in points, so the size is carried over in the unit it was
    // set in.
    if (wanted.pixelSize() > 0)
        fallback.setPixelSize(wanted.pixelSize());
    else
        fallback.setPointSizeF(wanted.pointSizeF());
    fallback.setBold(wanted.bold());
    fallback.setItalic(wanted.italic());
    fallback.setUnderline(wanted.underline());
    if (fixedPitch) {
        fallback.setFixedPitch(true);
        // Under some locales (Chinese) the system's fixed font is a CJK font
        // with narrow blanks, which breaks the columns; take a true one.
        if (!IsFixedPitchFont(fallback)) {
            for (const char* family :
                 {"DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono", "Cousine", "FreeMono"}) {
                QFont mono = fallback;
                mono.setFamily(QString::fromLatin1(family));
                // A family that is not installed is matched by some other one, so the names are
                // compared too. If no candidate passes, the system's font is returned as it is.
                if (QFontInfo(mono).family() == mono.family() && IsFixedPitchFont(mono))
                    return mono;
            }
        }
    }
    return fallback;
}

QFont SubstituteFont(const QString& family, qreal pointSize, bool fixedPitch)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    return Substitute(f, fixedPitch);
}

QFont SubstitutePixelFont(const QString& family, int pixelSize, bool fixedPitch)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    return Substitute(f, fixedPitch);
}

QFont CondensedToFit(QFont font, const std::function<bool(const QFontMetrics&)>& fits)
{
    // Tries the font unchanged, then at 96, 92 and so on down to 60. The font at 60 is returned
    // even if fits() still fails.
    for (int stretch = 96; !fits(QFontMetrics(font)) && stretch >= 60; stretch -= 4)
        font.setStretch(stretch);
    return font;
}

void ConnectOkCancel(QDialog* dialog, QAbstractButton* ok, QAbstractButton* cancel,
                     std::function<void()> onOk)
{
    // Only an exception closes the dialog here; after a normal return it stays open unless onOk
    // closed it.
    QObject::connect(ok, &QAbstractButton::clicked, dialog, [dialog, onOk = std::move(onOk)] {
        try {
            onOk();
        } catch (const std::exception& e) {
            Dialogs::ShowException(dialog, e);
            dialog->accept();
        }
    });
    QObject::connect(cancel, &QAbstractButton::clicked, dialog, &QDialog::reject);
}

void SetUpFixedDialog(QWidget* dialog, const QString& title, QSize size)
{
    dialog->setWindowTitle(title);
    dialog->setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 8));
    dialog->setFixedSize(size);
    SetHelpContext(dialog, HelpId::General);
}

void CentreOnScreenOnce(QWidget* window, bool& centred)
{
    if (centred)
        return;
    // Set before the screen is looked up, so there is one attempt only, even when no screen is
    // found.
    centred = true;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r = window->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}
