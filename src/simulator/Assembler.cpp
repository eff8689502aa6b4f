#include "simulator/Assembler.h"

#include "controls/AppHelp.h"
#include "controls/Dialogs.h"
#include "help/WhatsThis.h"

#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWhatsThis>
#include <exception>
#include <functional>

namespace {
constexpr int HelpGeneral = 9999;

QStringList SplitCommaText(const QString& text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString FormatList(const char* format, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::asprintf(format, i);
    return text;
}
} // namespace

TAssembleDialog::TAssembleDialog(TCellStore& memory, QWidget* parent)
    : TZForm<QDialog>(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowContextHelpButtonHint),
      memory_(memory)
{
    setObjectName(QStringLiteral("AssembleDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SubstituteFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowTitle(tr("Asseble Instruction"));
    setFixedSize(296, 88);
    SetHelpContext(this, HelpGeneral);

    RegisterList =
        SplitCommaText(QStringLiteral("R0,R1,R2,R3,R4,R5,R6,R7,R8,R9,RA,RB,RC,RD,RE,RF"));
    IndirectRegisterList = SplitCommaText(
        QStringLiteral("[R0],[R1],[R2],[R3],[R4],[R5],[R6],[R7],[R8],[R9],[RA],[RB],[RC],[RD],"
                       "[RE],[RF]"));
    ByteList = SplitCommaText(FormatList("%02X,", 256));
    AddressList = SplitCommaText(FormatList("[%02X],", 256));
    NibbleList = SplitCommaText(FormatList("%1X,", 16));

    auto makeBox = [this](const char* name, int left, int width, const QString& hint, int help) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(false);
        // A list of 16 lines under the box; without the style sheet the
        // platform style ignores the count and covers the screen.
        box->setMaxVisibleItems(16);
        box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        box->setGeometry(left, 16, width, 21);
        box->setToolTip(hint);
        SetHelpContext(box, help);
        return box;
    };
    opcode = makeBox("opcode", 16, 97, tr("Choose Instruction"), 101);
    op1 = makeBox("op1", 120, 49, tr("operand"), 102);
    op2 = makeBox("op2", 176, 49, tr("operand"), 103);
    op3 = makeBox("op3", 232, 49, tr("operand"), 104);
    opcode->addItems({tr("invalid"), tr("direct load"), tr("immediate load"), tr("direct store"),
                      QStringLiteral("move"), QStringLiteral("addi"), QStringLiteral("addf"),
                      QStringLiteral("or"), QStringLiteral("and"), QStringLiteral("xor"),
                      QStringLiteral("ror"), QStringLiteral("jmpEQ"), QStringLiteral("halt"),
                      tr("indirect load"), tr("indirect store"), QStringLiteral("jmpLE")});

    setFont(CondensedToFit(font(), [this](const QFontMetrics& metrics) {
        QStyleOptionComboBox opt;
        opt.initFrom(opcode);
        const QRect field = opcode->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                            QStyle::SC_ComboBoxEditField, opcode);
        for (int i = 0; i < opcode->count(); ++i)
            if (metrics.horizontalAdvance(opcode->itemText(i)) > field.width())
                return false;
        return true;
    }));
    // The style sheet fixed the boxes' fonts when it polished them.
    for (QComboBox* box : {opcode, op1, op2, op3})
        box->setFont(font());

    OkButton = new QPushButton(tr("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(128, 48, 75, 25);
    OkButton->setDefault(true);
    SetHelpContext(OkButton, HelpGeneral);

    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(208, 48, 75, 25);
    SetHelpContext(CancelButton, HelpGeneral);

    // Only the user's choices count as changes: activated is not raised when
    // ShowInstruction refills the boxes.
    connect(opcode, &QComboBox::activated, this, [this] { opcodeChange(); });
    for (QComboBox* box : {op1, op2, op3})
        connect(box, &QComboBox::activated, this, [this] { opXChange(); });
    connect(OkButton, &QPushButton::clicked, this, [this] {
        try {
            OkButtonClick();
        } catch (const std::exception& e) {
            Dialogs::ShowException(this, e);
            accept();
        }
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    if (parent)
        move(parent->window()->frameGeometry().topLeft() + QPoint(150, 242));

    ShowInstruction();
}

bool TAssembleDialog::event(QEvent* e)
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

void TAssembleDialog::SetAddress(int address)
{
    InstructionAddress_ = address;
    InstructionWord_ =
        memory_.GetContents(address) * 256 + memory_.GetContents((address + 1) % 256);
    ShowInstruction();
}

void TAssembleDialog::FillOperand(QComboBox* box, const QStringList* list, int index)
{
    box->clear();
    if (list) {
        box->addItems(*list);
        box->setCurrentIndex(index);
        box->setEnabled(true);
    } else {
        box->addItem(tr("N/A"));
        box->setCurrentIndex(0);
        box->setEnabled(false);
    }
}

void TAssembleDialog::ShowInstruction()
{
    // Memory cells are not masked, so keep to the bits of a two-byte word.
    const int word = InstructionWord_ & 0xFFFF;
    const int o = (word >> 12) & 0xF;
    const int R = (word >> 8) & 0xF;
    const int S = (word >> 4) & 0xF;
    const int T = word & 0xF;
    const int XY = word & 0xFF;

    opcode->setCurrentIndex(o);
    const QStringList* none = nullptr;
    switch (o) {
    case 0x1:
    case 0x3:
        FillOperand(op1, &RegisterList, R);
        FillOperand(op2, &AddressList, XY);
        FillOperand(op3, none, 0);
        break;
    case 0x2:
    case 0xB:
    case 0xF:
        FillOperand(op1, &RegisterList, R);
        FillOperand(op2, &ByteList, XY);
        FillOperand(op3, none, 0);
        break;
    case 0x4:
        FillOperand(op1, &RegisterList, T);
        FillOperand(op2, &RegisterList, S);
        FillOperand(op3, none, 0);
        break;
    case 0x5:
    case 0x6:
    case 0x7:
    case 0x8:
    case 0x9:
        FillOperand(op1, &RegisterList, R);
        FillOperand(op2, &RegisterList, S);
        FillOperand(op3, &RegisterList, T);
        break;
    case 0xA:
        FillOperand(op1, &RegisterList, R);
        FillOperand(op2, &NibbleList, T);
        FillOperand(op3, none, 0);
        break;
    case 0xD:
    case 0xE:
        FillOperand(op1, &RegisterList, S);
        FillOperand(op2, &IndirectRegisterList, T);
        FillOperand(op3, none, 0);
        break;
    default: // 0 invalid, C halt
        FillOperand(op1, none, 0);
        FillOperand(op2, none, 0);
        FillOperand(op3, none, 0);
        break;
    }
}

void TAssembleDialog::opXChange()
{
    const int o = (InstructionWord_ >> 12) & 0xF;
    const int i1 = op1->currentIndex();
    const int i2 = op2->currentIndex();
    const int i3 = op3->currentIndex();
    int bits = 0;
    switch (o) {
    case 0x1:
    case 0x2:
    case 0x3:
    case 0xA: // the third nibble becomes 0
    case 0xB:
    case 0xF: bits = i1 * 256 + i2; break;
    case 0x4: bits = i2 * 16 + i1; break;
    case 0x5:
    case 0x6:
    case 0x7:
    case 0x8:
    case 0x9: bits = i1 * 256 + i2 * 16 + i3; break;
    case 0xD:
    case 0xE: bits = i1 * 16 + i2; break;
    default: bits = 0; break; // invalid and halt carry no operands
    }
    InstructionWord_ = o * 4096 + bits;
    ShowInstruction();
}

void TAssembleDialog::opcodeChange()
{
    InstructionWord_ = opcode->currentIndex() * 4096 + (InstructionWord_ & 0x0FFF);
    ShowInstruction();
    opXChange();
}

void TAssembleDialog::OkButtonClick()
{
    memory_.SetContents(InstructionAddress_, InstructionWord_ / 256);
    memory_.SetContents((InstructionAddress_ + 1) % 256, InstructionWord_ % 256);
    accept();
}
