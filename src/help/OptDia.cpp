#include "help/OptDia.h"

#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "help/WhatsThis.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWhatsThis>

const char* const DefaultTempLstFile = "ZKasm.lst";

namespace {
template <class T> T* Named(T* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}
// The layout was drawn for a narrow font; where the system's is wider a
// label gets smaller type rather than losing its first letters.
void ShrinkToFit(QLabel* label)
{
    QFont font = label->font();
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
}
} // namespace

TOptionsDialog::TOptionsDialog(QWidget* parent) : TZForm<QDialog>(parent)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowContextHelpButtonHint);
    setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(448, 132);
    SetHelpContext(this, 9999);

    PathsOptionsGroup =
        Named(new QGroupBox(tr("Paths"), this), "PathsOptionsGroup", 16, 8, 417, 73);

    const auto label = [this](const char* name, const QString& text, int x, int y, int w) {
        auto* l = Named(new QLabel(text, PathsOptionsGroup), name, x, y, w, 21);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ShrinkToFit(l);
        return l;
    };
    const auto input = [this](const char* name, int y, int help) {
        auto* e = Named(new QLineEdit(PathsOptionsGroup), name, 136, y, 209, 21);
        SetHelpContext(e, help);
        return e;
    };
    const auto defaultButton = [this](const char* name, int x, int y, const QString& hint,
                                      int help) {
        auto* b = Named(new QPushButton(tr("Default"), PathsOptionsGroup), name, x, y, 49, 21);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        SetHelpContext(b, help);
        return b;
    };

    WebHelpAdrLabel = label("WebHelpAdrLabel", tr("Additional Help Address:"), 8, 16, 121);
    WebHelpAdrInput = input("WebHelpAdrInput", 16, 401);
    WebHelpAdrLabel->setBuddy(WebHelpAdrInput);
    DefaultWebHelpAdrButton =
        defaultButton("DefaultWebHelpAdrButton", 352, 16, tr("Select default help address"), 402);
    TempLstFileLabel = label("TempLstFileLabel", tr("Temporary List File:"), 16, 40, 113);
    TempLstFileInput = input("TempLstFileInput", 40, 403);
    TempLstFileLabel->setBuddy(TempLstFileInput);
    DefaultTempLstFileButton = defaultButton("DefaultTempLstFileButton", 351, 40,
                                             tr("Select default temporary list file"), 404);

    OkButton = Named(new QPushButton(tr("OK"), this), "OkButton", 280, 96, 75, 25);
    OkButton->setDefault(true);
    SetHelpContext(OkButton, 9999);
    CancelButton = Named(new QPushButton(tr("Cancel"), this), "CancelButton", 360, 96, 75, 25);
    CancelButton->setAutoDefault(false);
    SetHelpContext(CancelButton, 9999);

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
    WebHelpAdrInput->setFocus();
}

void TOptionsDialog::DefaultWebHelpAdrButtonClick()
{
    WebHelpAdrInput->setText(AppSettings.DefaultWebHelpAddress);
    WebHelpAdrInput->setFocus();
}

void TOptionsDialog::DefaultTempLstFileButtonClick()
{
    TempLstFileInput->setText(QString::fromLatin1(DefaultTempLstFile));
    TempLstFileInput->setFocus();
}

void TOptionsDialog::OkButtonClick()
{
    AppSettings.WebHelpAddress = WebHelpAdrInput->text();
    AppSettings.TempLstFile = TempLstFileInput->text();
    accept();
}

bool TOptionsDialog::event(QEvent* e)
{
    // The title bar's help button: the next click on a control opens its
    // topic, as the main window's "What's this?" mode does.
    if (e->type() == QEvent::EnterWhatsThisMode) {
        QWhatsThis::leaveWhatsThisMode();
        StartWhatsThisMode(this, nullptr);
        return true;
    }
    return TZForm<QDialog>::event(e);
}
