/*
 * Builds a small fixed-size form with three tick boxes and writes zeros through the host's cell
 * stores for the boxes that are ticked. The constructor creates and places the controls, then
 * links OK to OkButtonClick, so no cell is touched before the user confirms. OkButtonClick clears
 * memory, then registers, then the program counter, and closes the form last. The host is held by
 * reference and has to outlive the dialog.
 */
#include "simulator/Clear.h"

#include "controls/HelpIds.h"
#include "controls/AppHelp.h"
#include "controls/Dialogs.h"
#include "controls/ScopedPause.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <exception>
#include <functional>

TClearDialog::TClearDialog(TClearHost& host, QWidget* parent)
    : TZForm<QDialog>(parent, FixedDialogFlags(Qt::WindowMinimizeButtonHint)), host_(host)
{
    setObjectName(QStringLiteral("ClearDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFixedDialog(this, tr("Clear What?"), QSize(233, 185));

    ClearCheckBoxes = new QGroupBox(tr("Clear What?"), this);
    ClearCheckBoxes->setObjectName(QStringLiteral("ClearCheckBoxes"));
    ClearCheckBoxes->setGeometry(24, 16, 185, 105);

    auto makeBox = [this](const char* name, const QString& caption, int top) {
        auto* box = new QCheckBox(caption, ClearCheckBoxes);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(16, top, 97, 17);
        box->setChecked(true);
        return box;
    };
    MemChecked = makeBox("MemChecked", tr("Main Memory"), 24);
    RegChecked = makeBox("RegChecked", tr("Registers"), 48);
    PCChecked = makeBox("PCChecked", tr("Program Counter"), 72);

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(24, 144, 75, 25);
    OkButton->setDefault(true);

    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(136, 144, 75, 25);

    // The predicate accepts a font only when all three captions fit. The room for a caption is
    // asked of the style, because the indicator takes part of the box's 97 pixels and its size
    // depends on the style. The boxes need their geometry and text before this runs, since both
    // are measured here.
    setFont(CondensedToFit(font(), [this](const QFontMetrics& metrics) {
        for (QCheckBox* box : {MemChecked, RegChecked, PCChecked}) {
            QStyleOptionButton opt;
            opt.initFrom(box);
            opt.text = box->text();
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box);
            if (metrics.horizontalAdvance(box->text()) > contents.width())
                return false;
        }
        return true;
    }));

    for (QWidget* w : {static_cast<QWidget*>(ClearCheckBoxes), static_cast<QWidget*>(MemChecked),
                       static_cast<QWidget*>(RegChecked), static_cast<QWidget*>(PCChecked),
                       static_cast<QWidget*>(OkButton), static_cast<QWidget*>(CancelButton)})
        SetHelpContext(w, HelpId::General);

    ConnectOkCancel(this, OkButton, CancelButton, [this] { OkButtonClick(); });

    // Centred on the screen, not over the main window.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen the dialog keeps its default position. On a 1920 x 1040 area starting at
    // 0,0 the centre is 959,519; a 233 x 185 dialog moves to 843,427.
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TClearDialog::OkButtonClick()
{
    if (MemChecked->isChecked()) {
        {
            // The list comes back with its top line even when a write throws
            // half-way, so the main window is never left without it.
            const int top = host_.DisasmTopLine();
            const TScopedPause hidden([this] { host_.SetDisasmVisible(false); },
                                      [this, top] {
                                          // The line is restored while the list is still hidden,
                                          // so it does not reappear at another position first.
                                          host_.SetDisasmTopLine(top);
                                          host_.SetDisasmVisible(true);
                                      });
            TCellStore& memory = host_.MainMemory();
            for (int a = 0; a < 256; ++a)
                memory.SetContents(a, 0);
        }
        // The cell-changed handling marked memory modified; a cleared memory is not.
        host_.SetMemoryModified(false);
    }
    if (RegChecked->isChecked()) {
        TCellStore& registers = host_.Registers();
        for (int r = 0; r < 16; ++r)
            registers.SetContents(r, 0);
    }
    // Cell 0 of the system registers is PC, the same cell TDisasmFollower::PC reads; the other
    // system registers are left alone.
    if (PCChecked->isChecked())
        host_.SysRegs().SetContents(0, 0);
    accept();
}
