#include "simulator/MainComponents.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include "controls/AppHelp.h"
#include "controls/HelpIds.h"
#include "controls/HexGrid.h"
#include "controls/ShowText.h"
#include "controls/Theme.h"
#include "controls/Zform.h"
#include "simulator/ButtonImages.h"
#include "simulator/DisasmList.h"
#include "simulator/LabelGrid.h"
#include "simulator/MainLayout.h"
#include "simulator/ValueInspector.h"

namespace {

template <class T> T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The texts are the main window's (their translation context); the layout
// table marks its texts so.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TMainWin", text);
}

} // namespace

void TMainComponents::SetUpComponents(QMainWindow* window)
{
    auto* central = Named(new QWidget(window), "Client");
    central->setFixedSize(MainClientWidth, MainClientHeight - MainStatusBarHeight);
    window->setCentralWidget(central);

    // Made here with what is particular to each; places, captions, tooltips
    // and help ids come from the layout table (PlaceComponents).
    Line1 = Named(new QFrame(central), "Line1");
    Line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    const QFont bigFont = SubstituteFont(QStringLiteral("MS Sans Serif"), 12);
    LabelMem = Named(new QLabel(central), "LabelMem");
    LabelMem->setFont(bigFont);
    LabelMem->setAlignment(Qt::AlignCenter);
    LabelReg = Named(new QLabel(central), "LabelReg");
    LabelReg->setFont(bigFont);
    LabelReg->setAlignment(Qt::AlignCenter);

    HelpButton = Named(new QToolButton(central), "HelpButton");
    HelpButton->setAutoRaise(true);
    HelpButton->setCheckable(true);
    HelpButton->setIcon(ButtonIcon(TButtonImage::Help));
    Theme::OnChange(HelpButton, [b = HelpButton] { b->setIcon(ButtonIcon(TButtonImage::Help)); });
    HelpButton->setFocusPolicy(Qt::NoFocus);

    LabelsMem1 = Named(new TLabelGrid(16, 1, 24, 15, true, false, central), "LabelsMem1");
    LabelsMem2 = Named(new TLabelGrid(1, 16, 22, 15, false, true, central), "LabelsMem2");
    MainMemoryGrid = Named(new THexGrid(central), "MainMemory");
    MainMemoryGrid->SetGridSize(16, 16);
    LabelsReg1 = Named(new TLabelGrid(1, 16, 22, 15, false, true, central), "LabelsReg1");
    RegistersGrid = Named(new THexGrid(central), "Registers");
    RegistersGrid->SetGridSize(1, 16);
    LabelsReg2 = Named(new TLabelGrid(1, 2, 22, 15, true, true, central), "LabelsReg2");
    SysRegsGrid = Named(new THexGrid(central), "SysRegs");
    SysRegsGrid->SetGridSize(1, 2);
    SysRegsGrid->SetDefaultColWidth(32);
    // The last changed system register keeps the normal text colour.
    {
        QFont f = SysRegsGrid->font();
        SysRegsGrid->SetFontChanged(f, Theme::LightPalette().color(QPalette::Text));
    }

    const auto button = [&](const char* name, TButtonImage image) {
        auto* b = Named(new QPushButton(central), name);
        b->setIcon(ButtonIcon(image));
        return b;
    };

    ZeroPC = Named(new QPushButton(QStringLiteral("=0"), central), "ZeroPC");
    OpenButton = button("OpenButton", TButtonImage::Open);
    SaveButton = button("SaveButton", TButtonImage::Save);
    RunButton = button("RunButton", TButtonImage::Run);
    StepButton = button("StepButton", TButtonImage::Step);
    BreakButton = button("BreakButton", TButtonImage::Break);
    BreakButton->setEnabled(false);
    ResetButton = button("ResetButton", TButtonImage::Clear);

    DisasmWin = Named(new TDisasmList(central), "DisasmWin");
    DisasmWin->setFont(SubstituteFont(QStringLiteral("Courier New"), 8, true));

    OutputBox = Named(new TShowText(central), "OutputBox");
    // Its colours, arrow cursor and focus policy are the terminal's own.
    OutputBox->setCursor(Qt::ArrowCursor);
    OutputBox->resize(FindMainPlace("OutputBox")->Width, FindMainPlace("OutputBox")->Height);
    // The box is laid out for four rows of 21 columns of Lucida Console. Where
    // it is missing, DejaVu Sans Mono (installed with the program) has a line
    // short enough for four rows at a readable size; other substitutes get a
    // smaller size rather than losing a row.
    {
        const QString lucida = QStringLiteral("Lucida Console");
        const QString dejaVu = QStringLiteral("DejaVu Sans Mono");
        const auto installed = [](const QString& family) {
            return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0;
        };
        const bool fitted = (installed(lucida) && OutputBox->FitFont(lucida, 12, 10, 21, 4)) ||
                            (installed(dejaVu) && OutputBox->FitFont(dejaVu, 12, 10, 21, 4));
        for (int pixels = 12; !fitted && pixels >= 9; --pixels) {
            OutputBox->setFont(SubstitutePixelFont(lucida, pixels, true));
            OutputBox->CalcWinSize();
            if (OutputBox->Rows() >= 4)
                break;
        }
    }

    AssemblerButton = button("AssemblerButton", TButtonImage::Asm);
    ViewAsmButton = button("ViewAsmButton", TButtonImage::Disasm);
    PlaceComponents(central);

    auto* bar = Named(new QStatusBar(window), "StatusBar");
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(MainStatusBarHeight);
    SetHelpContext(bar, HelpId::StatusBar);
    StatusPanels = Named(new TStatusPanels(bar), "StatusPanels");
    bar->addWidget(StatusPanels, 1);
    window->setStatusBar(bar);
    StatusPanels->SetPanelText(0, QCoreApplication::translate("TMainWin", "Address:"));
    StatusPanels->SetPanelText(2, QCoreApplication::translate("TMainWin", "Status"));
    StatusPanels->SetLongestText(0,
                                 QCoreApplication::translate("TMainWin", "Address: %1").arg(255));
    StatusPanels->SetLongestText(1, QCoreApplication::translate("TMainWin", "Modified"));

    window->layout()->setSizeConstraint(QLayout::SetFixedSize);

    MainMemoryGrid->OnSelectCell = [this](THexGrid*, int col, int row, bool&) {
        // Every memory cell may be selected.
        StatusPanels->SetPanelText(
            0, QCoreApplication::translate("TMainWin", "Address: %1").arg(col + row * 16));
    };
    const auto noSelection = [](THexGrid* sender, int, int) {
        sender->SetSelStart(-1);
        sender->SetSelEnd(-1);
    };
    RegistersGrid->OnSelChanged = noSelection;
    SysRegsGrid->OnSelChanged = noSelection;
    SysRegsGrid->OnGetEditLimit = [](THexGrid*, int col, int row, int& value) {
        if (col == 0 && row == 1)
            value = 4; // IR
    };
    SysRegsGrid->OnSelectCell = [](THexGrid*, int, int row, bool& canSelect) {
        if (row == 1)
            canSelect = false; // IR is shown, never edited
    };

    for (int i = 0; i < 16; ++i) {
        const QString digit = QString::number(i, 16).toUpper();
        LabelsMem1->SetCell(i, 0, QStringLiteral("..") + digit);
        LabelsMem2->SetCell(0, i, digit + QLatin1Char('0'));
        LabelsReg1->SetCell(0, i, QLatin1Char('R') + digit);
    }
    LabelsReg2->SetCell(0, 0, QStringLiteral("PC"));
    LabelsReg2->SetCell(0, 1, QStringLiteral("IR"));

    for (THexGrid* g : {MainMemoryGrid, RegistersGrid, SysRegsGrid})
        g->Loaded();
    OutputBox->Loaded();

    // Assistive technology names cells by address or register; the output
    // window takes the focus by Tab only, so that it can be read.
    MainMemoryGrid->AccessibleCellLabel = [](int a) { return THexGrid::HexText(a, 2); };
    RegistersGrid->AccessibleCellLabel = [](int a) {
        return QStringLiteral("R") + QString::number(a, 16).toUpper();
    };
    SysRegsGrid->AccessibleCellLabel = [](int a) {
        return a == 0 ? QStringLiteral("PC") : QStringLiteral("IR");
    };
    SysRegsGrid->AccessibleReadOnlyCell = [](int a) { return a == 1; };
    // IR holds an instruction word, not a byte: it has no reading.
    new TValueInspector(MainMemoryGrid,
                        [](int a) { return QStringLiteral("[%1]").arg(THexGrid::HexText(a, 2)); });
    new TValueInspector(RegistersGrid, RegistersGrid->AccessibleCellLabel);
    new TValueInspector(SysRegsGrid,
                        [](int a) { return a == 0 ? QStringLiteral("PC") : QString(); });
    OutputBox->setFocusPolicy(Qt::TabFocus);
    // F1: the help of the control with the focus, as "What's this?" gives it.
    AddFocusHelpKey(window);
}

namespace {
// How much wider a button's caption with its image is than the button's
// contents (0 where it fits, as the English ones do).
int CaptionOverflow(const QPushButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const int needed =
        b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) +
        (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
    return std::max(0, needed - contents.width());
}
} // namespace

void TMainComponents::PlaceComponents(QWidget* client)
{
    for (const TComponentPlace& p : MainLayout()) {
        QWidget* w = client->findChild<QWidget*>(QString::fromLatin1(p.Name));
        if (!w)
            continue;
        if (p.Caption) {
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(Tr(p.Caption));
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->setText(Tr(p.Caption));
        }
        int left = p.Left, width = p.Width;
        if (p.Centred) {
            width = std::max(p.Width, w->sizeHint().width());
            left = p.Left + p.Width / 2 - width / 2;
        }
        w->setGeometry(left, p.Top, width, p.Height);
        // A translated caption too wide for its button widens it to the right,
        // within the window.
        if (auto* b = qobject_cast<QPushButton*>(w); b && !p.Centred && CaptionOverflow(b) > 0)
            w->setGeometry(left, p.Top,
                           std::min(width + CaptionOverflow(b), MainClientWidth - left), p.Height);
        if (p.Tooltip)
            w->setToolTip(Tr(p.Tooltip));
        if (p.HelpId != HelpId::None)
            SetHelpContext(w, p.HelpId);
    }
}
