/*
 * Lays out a fixed-size dialog with two text fields, fills them from AppSettings and stores them
 * back on OK. The constructor builds the controls at fixed positions, then adjusts label type and
 * button widths to the translated texts, so those steps must follow the creation of the controls.
 * The Default buttons change just the fields; AppSettings is written in OkButtonClick alone. The
 * dialog also filters the events of both fields to control where the caret lands on focus, and
 * hands title bar help requests to the What's This mode.
 */
#include "help/OptDia.h"

#include "controls/HelpIds.h"
#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "help/WhatsThis.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QFocusEvent>
#include <QWhatsThis>
#include <initializer_list>

const char* const DefaultTempLstFile = "ZKasm.lst";

namespace {
// Sets name and geometry and returns the same pointer with its own type, so a control can be
// created, placed and stored in one expression. Coordinates are relative to the widget's parent.
template <class T> T* Named(T* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
// The layout was drawn for a narrow font; where the system's is wider the
// labels get smaller type rather than losing their first letters, both the
// same size.
void ShrinkToFit(std::initializer_list<QLabel*> labels)
{
    // The trial font starts from the first label's, so the list must not be empty.
    QFont font = (*labels.begin())->font();
    const auto fits = [&] {
        for (QLabel* l : labels)
            if (QFontMetrics(font).horizontalAdvance(l->text()) > l->width())
                return false;
        return true;
    };
    // Goes down in half points until each text fits its label, or stops at 6 points even if one is
    // still too wide: 9 becomes 8.5, then 8. A font set in pixels reports -1 here and is left
    // unchanged.
    while (font.pointSizeF() > 6 && !fits())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QLabel* l : labels)
        l->setFont(font);
}
// A button whose caption (a translation) is wider than the button grows to
// the left over the end of the field before it.
void WidenToTheLeft(QPushButton* button, QLineEdit* field)
{
    // The '&' only marks the shortcut key and takes no room when drawn, so it is not measured. The
    // 8 pixels are room around the caption: one 60 pixels wide on a 49 pixel button gives extra =
    // 60 + 8 - 49 = 19.
    const int extra =
        button->fontMetrics().horizontalAdvance(button->text().remove(QLatin1Char('&'))) + 8 -
        button->width();
    if (extra <= 0)
        return;
    // Only the left edge moves, and the field gives up the same amount, so the gap between them
    // stays. With extra 19, the button at 352 moves to 333 and the field's width goes from 209 to
    // 190.
    button->setGeometry(button->geometry().adjusted(-extra, 0, 0, 0));
    field->resize(field->width() - extra, field->height());
}
} // namespace

TOptionsDialog::TOptionsDialog(QWidget* parent) : TZForm<QDialog>(parent)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    SetUpFixedDialog(this, tr("Options"), QSize(448, 132));

    PathsOptionsGroup =
        Named(new QGroupBox(tr("Paths"), this), "PathsOptionsGroup", 16, 8, 417, 73);

    // Text is right-aligned, and both calls end at x = 129 (8 + 121 and 16 + 113), 7 pixels before
    // the fields at 136.
    const auto label = [this](const char* name, const QString& text, int x, int y, int w) {
        auto* l = Named(new QLabel(text, PathsOptionsGroup), name, x, y, w, 21);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto input = [this](const char* name, int y, int help) {
        auto* e = Named(new QLineEdit(PathsOptionsGroup), name, 136, y, 209, 21);
        SetHelpContext(e, help);
        // Sends the field's events through the dialog's eventFilter, which places the caret on
        // focus.
        e->installEventFilter(this);
        return e;
    };
    const auto defaultButton = [this](const char* name, int x, int y, const QString& hint,
                                      int help) {
        auto* b = Named(new QPushButton(tr("Default"), PathsOptionsGroup), name, x, y, 49, 21);
        b->setToolTip(hint);
        // Otherwise the button would become the dialog's default while focused, taking that role
        // from OK.
        b->setAutoDefault(false);
        SetHelpContext(b, help);
        return b;
    };

    WebHelpAdrLabel = label("WebHelpAdrLabel", tr("Additional Help Address:"), 8, 16, 121);
    WebHelpAdrInput = input("WebHelpAdrInput", 16, HelpId::WebHelpAddress);
    WebHelpAdrLabel->setBuddy(WebHelpAdrInput);
    DefaultWebHelpAdrButton =
        defaultButton("DefaultWebHelpAdrButton", 352, 16, tr("Select default help address"),
                      HelpId::DefaultWebHelpAddress);
    TempLstFileLabel = label("TempLstFileLabel", tr("Temporary List File:"), 16, 40, 113);
    TempLstFileInput = input("TempLstFileInput", 40, HelpId::TempListFile);
    TempLstFileLabel->setBuddy(TempLstFileInput);
    DefaultTempLstFileButton =
        defaultButton("DefaultTempLstFileButton", 351, 40, tr("Select default temporary list file"),
                      HelpId::DefaultTempListFile);
    // Both labels are passed together so that they end up with one common size.
    ShrinkToFit({WebHelpAdrLabel, TempLstFileLabel});
    WidenToTheLeft(DefaultWebHelpAdrButton, WebHelpAdrInput);
    WidenToTheLeft(DefaultTempLstFileButton, TempLstFileInput);

    OkButton = Named(new QPushButton(tr("OK"), this), "OkButton", 280, 96, 75, 25);
    OkButton->setDefault(true);
    SetHelpContext(OkButton, HelpId::General);
    CancelButton = Named(new QPushButton(tr("Cancel"), this), "CancelButton", 360, 96, 75, 25);
    CancelButton->setAutoDefault(false);
    SetHelpContext(CancelButton, HelpId::General);

    // Each call links one pair, so the order of the calls builds the chain: a field, its Default
    // button, the next field, then OK and Cancel.
    setTabOrder(WebHelpAdrInput, DefaultWebHelpAdrButton);
    setTabOrder(DefaultWebHelpAdrButton, TempLstFileInput);
    setTabOrder(TempLstFileInput, DefaultTempLstFileButton);
    setTabOrder(DefaultTempLstFileButton, OkButton);
    setTabOrder(OkButton, CancelButton);

    connect(DefaultWebHelpAdrButton, &QPushButton::clicked, this,
            [this] { DefaultWebHelpAdrButtonClick(); });
    connect(DefaultTempLstFileButton, &QPushButton::clicked, this,
            [this] { DefaultTempLstFileButtonClick(); });
    connect(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    WebHelpAdrInput->setText(AppSettings.WebHelpAddress);
    TempLstFileInput->setText(AppSettings.TempLstFile);
    // A long address shows its start (the scheme and host), not its tail.
    WebHelpAdrInput->setCursorPosition(0);
    TempLstFileInput->setCursorPosition(0);
    WebHelpAdrInput->setFocus();
}

// Changes the field only; the setting keeps its old value until OK, so Cancel still discards the
// default.
void TOptionsDialog::DefaultWebHelpAdrButtonClick()
{
    WebHelpAdrInput->setText(AppSettings.DefaultWebHelpAddress);
    WebHelpAdrInput->setCursorPosition(0);
    WebHelpAdrInput->setFocus();
}

void TOptionsDialog::DefaultTempLstFileButtonClick()
{
    TempLstFileInput->setText(QString::fromLatin1(DefaultTempLstFile));
    TempLstFileInput->setFocus();
}

void TOptionsDialog::OkButtonClick()
{
    // Both texts are stored exactly as they stand in the fields, an empty one included, before
    // accept closes the dialog.
    AppSettings.WebHelpAddress = WebHelpAdrInput->text();
    AppSettings.TempLstFile = TempLstFileInput->text();
    accept();
}

void TOptionsDialog::showEvent(QShowEvent* e)
{
    // In the middle of the screen, not over the main window.
    CentreOnScreenOnce(this, centred_);
    TZForm<QDialog>::showEvent(e);
}

bool TOptionsDialog::eventFilter(QObject* watched, QEvent* e)
{
    // Entering a field selects its text with the caret at the end, which
    // scrolls a long address to its tail: keep the selection, caret at the
    // start, so the field shows where the address begins.
    auto* field = qobject_cast<QLineEdit*>(watched);
    // A mouse click is left out because it places the caret itself, where the user pointed.
    if (field && e->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) {
        // Runs from the event loop, after the field has handled this focus event and made its own
        // selection. With the field as context object, the call is dropped if the field is
        // destroyed first.
        QTimer::singleShot(0, field, [field] {
            const int length = static_cast<int>(field->text().size());
            // A negative length selects backwards and leaves the caret at the start: for 20
            // characters, setSelection(20, -20) selects them all with the caret at 0. A partial
            // selection meets neither condition and is kept.
            if (field->selectedText() == field->text())
                field->setSelection(length, -length);
            else if (!field->hasSelectedText())
                field->setCursorPosition(0);
        });
    }
    return TZForm<QDialog>::eventFilter(watched, e);
}

// A help request that was handled stops here; other events go on to the base class.
bool TOptionsDialog::event(QEvent* e)
{
    return TitleBarHelpEvent(this, e) || TZForm<QDialog>::event(e);
}
