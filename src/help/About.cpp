/*
 * Builds a fixed-size about window from widgets at pixel positions and ties its buttons, mail
 * label and keys to actions. The constructor creates the background first, so that everything made
 * later lies above it, and widens the text labels once their fonts are set. Clicks arrive at the
 * Click methods through lambdas, and F1 passes through FormHelp to the program's help command.
 * Closing the window deletes it, so a pointer to it must not be used after that.
 */
#include "help/About.h"

#include "controls/HelpIds.h"
#include "controls/Theme.h"
#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "controls/Dialogs.h"
#include "help/AboutImages.h"
#include "help/HelpTopics.h"
#include "help/WebHelp.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

namespace {
// The platform's plain help command (F1); the program's handler shows
// nothing for it.
constexpr int HelpContextCommand = 1;

// Returns the widget with its own type, so that creating, naming and placing it fit in one
// expression.
template <class T> T* Place(T* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
} // namespace

void TClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Releasing the button outside the label cancels the click, as with a push button. A label
    // without a handler ignores it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick();
}

QFont AboutTitleFont(int pixelSize)
{
    // Old-style faces first, then any serif face the system has.
    const QStringList families = {
        QStringLiteral("Garamond"),          QStringLiteral("EB Garamond"),
        QStringLiteral("Palatino Linotype"), QStringLiteral("P052"),
        QStringLiteral("Times New Roman"),   QStringLiteral("Nimbus Roman"),
        QStringLiteral("DejaVu Serif")};
    // Qt adds the foundry in brackets when several supply a family. "Garamond [Foundry]" is cut to
    // "Garamond", so that contains can compare whole names.
    QStringList installed;
    for (const QString& f : QFontDatabase::families())
        installed.append(f.section(QStringLiteral(" ["), 0, 0)); // without the foundry
    QFont font;
    font.setStyleHint(QFont::Serif);
    font.setFamily(QStringLiteral("Serif"));
    // The order of the list decides, not that of the system. If none is installed, the Serif
    // family and style hint set above remain.
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            break;
        }
    font.setBold(true);
    // The line of text is as high as asked, leading included, as the
    // window's layout was drawn for.
    font.setPixelSize(pixelSize);
    // A face whose lines are 1.25 times its pixel size, asked for 35, ends at 28, since 28 * 1.25
    // = 35. The loop stops at 8 even if the line is still too high.
    while (font.pixelSize() > 8 && QFontMetrics(font).height() > pixelSize)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// A fixed-size centred label whose text is wider than the box would show
// only its middle; it grows to both sides, keeping its centre.
void FitCentred(QLabel* label, int maxWidth)
{
    // Measures the current text and font, so both must be set before the call. The 4 extra pixels
    // keep the outer letters off the edge.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    if (needed <= label->width())
        return;
    QRect r = label->geometry();
    const int centre = r.center().x();
    r.setWidth(qMin(needed, maxWidth));
    // A label at 136, 153 wide, has its centre at 212; widened to 253 it starts at 212 - 126 = 86.
    // The left edge never goes below 0, so near the window's edge the centre can shift.
    r.moveLeft(qMax(0, centre - r.width() / 2));
    label->setGeometry(r);
}

TAboutForm::TAboutForm(QWidget* parent)
    : TZForm<QWidget>(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowCloseButtonHint)
{
    Dialogs::ReturnFocusWhenClosed(this);
    setObjectName(QStringLiteral("AboutForm"));
    setAttribute(Qt::WA_DeleteOnClose); // FormClose: the box frees itself
    setWindowTitle(tr("About"));
    setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(427, 187);
    SetHelpContext(this, HelpId::AboutBox);

    // Siblings created later are stacked above earlier ones; made after the labels, the picture
    // would cover them.
    BackGround = Place(new QLabel(this), "BackGround", 0, 0, 427, 187);
    BackGround->setScaledContents(true);
    BackGround->setPixmap(AboutBackground(QSize(427, 187)));
    // The colours are part of the finished picture, so a change of theme needs a new one.
    Theme::OnChange(this, [this] { BackGround->setPixmap(AboutBackground(QSize(427, 187))); });

    AboutL1 =
        Place(new QLabel(QStringLiteral("Quorbel Trainer"), this), "AboutL1", 24, 32, 376, 39);
    AboutL1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AboutL1->setFont(AboutTitleFont(35));
    const auto black = [](QWidget* w) {
        Theme::SetColor(w, QPalette::WindowText, Theme::AboutText, Theme::TUse::Fore);
    };
    black(AboutL1);

    Versie = Place(new QLabel(QStringLiteral("v") + AppSettings.Version, this), "Versie", 168, 64,
                   89, 17);
    Versie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    black(Versie);

    CRight = Place(new QLabel(AppSettings.Copyright, this), "CRight", 136, 96, 153, 13);
    CRight->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    black(CRight);
    CRight->setToolTip(tr("See information under the Info-button"));

    EMailLabel = Place(new TClickLabel(AppSettings.EMail, this), "EMailLabel", 160, 108, 107, 13);
    EMailLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont underlined = EMailLabel->font();
    underlined.setUnderline(true);
    EMailLabel->setFont(underlined);
    Theme::SetColor(EMailLabel, QPalette::WindowText, Theme::AboutLink, Theme::TUse::Fore);
    EMailLabel->setCursor(Qt::PointingHandCursor);
    EMailLabel->setToolTip(tr("e-mail me"));
    EMailLabel->OnClick = [this] { EMailLabelClick(); };
    // Only after the underlined font is set, because its width is what counts. No label gets wider
    // than the window.
    FitCentred(CRight, width());
    FitCentred(EMailLabel, width());

    // An auto-raise button is flat until the mouse is over it; the frame behind it gives it a
    // lasting edge. Each frame has the geometry of its button and must be created first to lie
    // beneath it.
    const auto bevel = [this](const char* name, int x) {
        auto* f = Place(new QFrame(this), name, x, 136, 73, 25);
        f->setFrameShape(QFrame::Panel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    };
    const auto button = [this](const char* name, const QString& text, int x, const QIcon& icon) {
        auto* b = Place(new QToolButton(this), name, x, 136, 73, 25);
        b->setAutoRaise(true);
        b->setText(text);
        b->setIcon(icon);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return b;
    };
    Bevel2 = bevel("Bevel2", 136);
    CloseAboutButton = button("CloseAboutButton", tr("&Close"), 136, CloseButtonImage());
    Bevel1 = bevel("Bevel1", 216);
    InfoAboutButton = button("InfoAboutButton", tr("&Info"), 216, InfoButtonImage());
    // With this as context the connections end with the window, so no lambda runs on a deleted
    // form.
    connect(CloseAboutButton, &QToolButton::clicked, this, [this] { CloseAboutButtonClick(); });
    connect(InfoAboutButton, &QToolButton::clicked, this, [this] { InfoAboutButtonClick(); });
}

void TAboutForm::showEvent(QShowEvent* e)
{
    CentreOnScreenOnce(this, centred_);
    TZForm<QWidget>::showEvent(e);
}

void TAboutForm::CloseAboutButtonClick()
{
    // Qt puts the deletion off until control is back in the event loop, so the button whose click
    // led here still exists when this returns.
    close();
}

void TAboutForm::InfoAboutButtonClick()
{
    AppHelpCommand(HelpContextPopup, HelpId::Info);
}

bool TAboutForm::FormHelp(int command, int context)
{
    return AppHelpCommand(command, context);
}

// The box is a plain QWidget, not a QDialog, so Qt gives Escape no meaning here. F1 and Escape
// count only without modifiers; other combinations go to the base class.
void TAboutForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        // HelpContextOf reads back the topic number the constructor set with SetHelpContext.
        FormHelp(HelpContextCommand, HelpContextOf(this));
        return;
    }
    // Escape closes the box, as it closes a dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TZForm<QWidget>::keyPressEvent(e);
}

void TAboutForm::EMailLabelClick()
{
    // The desktop reports only success or failure; a failure is the case of
    // no mail program being associated with the address.
    if (Dialogs::OpenUrl(QUrl(QStringLiteral("mailto:") + AppSettings.EMail)))
        return;
    // Reached only when OpenUrl reports failure; a successful start of the mail program returns
    // above without a message.
    Dialogs::MessageBox(this,
                        tr("Error opening Mail program.\n") + ShellResultText(ShellNoAssociation),
                        tr("Error"), Dialogs::Icon::Stop, Dialogs::Buttons::Ok);
}
