/*
 * Edits one two-byte instruction through a box for its kind and three for its operands.
 * InstructionWord_ is the state behind them: SetAddress loads it from memory, ShowInstruction
 * decodes it into the boxes, and a choice by the user is encoded back into it and shown again.
 * Memory is written only in OkButtonClick. The operand lists are built in the constructor before
 * the first ShowInstruction, and an item's position in its list is the operand's value.
 */
#include "simulator/Assembler.h"

#include "controls/HelpIds.h"
#include "controls/AppHelp.h"
#include "controls/Dialogs.h"
#include "help/WhatsThis.h"
#include "machine/Instructions.h"

#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWhatsThis>
#include <cstring>
#include <exception>
#include <functional>

namespace {
// For the translation tools: the instruction table's names written in words.
[[maybe_unused]] constexpr const char* TranslatedKindNames[] = {
    QT_TRANSLATE_NOOP("TAssembleDialog", "invalid"),
    QT_TRANSLATE_NOOP("TAssembleDialog", "direct load"),
    QT_TRANSLATE_NOOP("TAssembleDialog", "immediate load"),
    QT_TRANSLATE_NOOP("TAssembleDialog", "direct store"),
    QT_TRANSLATE_NOOP("TAssembleDialog", "indirect load"),
    QT_TRANSLATE_NOOP("TAssembleDialog", "indirect store"),
};

// Empty parts are skipped because the text from FormatList ends in a comma, which would otherwise
// add a blank last item.
QStringList SplitCommaText(const QString& text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Formats the numbers 0 to count - 1 one after another, so format must take exactly one int.
// "%1X," with 16 gives "0,1," and so on up to "F,".
QString FormatList(const char* format, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::asprintf(format, i);
    return text;
}
} // namespace

TAssembleDialog::TAssembleDialog(TCellStore& memory, QWidget* parent)
    : TZForm<QDialog>(parent, FixedDialogFlags(Qt::WindowContextHelpButtonHint)), memory_(memory)
{
    setObjectName(QStringLiteral("AssembleDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFixedDialog(this, tr("Asseble Instruction"), QSize(296, 88));

    RegisterList =
        SplitCommaText(QStringLiteral("R0,R1,R2,R3,R4,R5,R6,R7,R8,R9,RA,RB,RC,RD,RE,RF"));
    IndirectRegisterList = SplitCommaText(
        QStringLiteral("[R0],[R1],[R2],[R3],[R4],[R5],[R6],[R7],[R8],[R9],[RA],[RB],[RC],[RD],"
                       "[RE],[RF]"));
    // Position equals value in these lists: item 31 of ByteList reads "1F". Reordering one, or
    // leaving an entry out, would make opXChange encode wrong operands.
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
    // Each box starts 7 pixels after the one before: 16 + 97 = 113, then 120; 120 + 49 = 169, then
    // 176. The last ends at 281 of the dialog's 296.
    opcode = makeBox("opcode", 16, 97, tr("Choose Instruction"), HelpId::InstructionBox);
    op1 = makeBox("op1", 120, 49, tr("operand"), HelpId::FirstOperand);
    op2 = makeBox("op2", 176, 49, tr("operand"), HelpId::SecondOperand);
    op3 = makeBox("op3", 232, 49, tr("operand"), HelpId::ThirdOperand);
    // Kinds named in words are translated; a mnemonic stays as it is written.
    for (const TInstructionInfo& info : Instructions)
        opcode->addItem(std::strcmp(info.name, info.mnemonic) == 0 ? QString::fromLatin1(info.name)
                                                                   : tr(info.name));

    // The test accepts a font only if every kind's name fits the part of the box left for text,
    // which the style reports without the arrow. The boxes must be filled before this, as the
    // names are measured from the items.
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
    SetHelpContext(OkButton, HelpId::General);

    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(208, 48, 75, 25);
    SetHelpContext(CancelButton, HelpId::General);

    // Only the user's choices count as changes: activated is not raised when
    // ShowInstruction refills the boxes.
    connect(opcode, &QComboBox::activated, this, [this] { opcodeChange(); });
    for (QComboBox* box : {op1, op2, op3})
        connect(box, &QComboBox::activated, this, [this] { opXChange(); });
    ConnectOkCancel(this, OkButton, CancelButton, [this] { OkButtonClick(); });

    if (parent)
        move(parent->window()->frameGeometry().topLeft() + QPoint(150, 242));

    // Until SetAddress is called, the boxes show the word 0.
    ShowInstruction();
}

bool TAssembleDialog::event(QEvent* e)
{
    // The base class sees the event only if the help function has not taken it.
    return TitleBarHelpEvent(this, e) || TZForm<QDialog>::event(e);
}

void TAssembleDialog::SetAddress(int address)
{
    InstructionAddress_ = address;
    // The first byte is the high one: 0x12 followed by 0x34 gives 0x1234. At address 255 the
    // second byte comes from address 0.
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

const QStringList* TAssembleDialog::OperandList(TOperandKind kind) const
{
    switch (kind) {
    case TOperandKind::Register: return &RegisterList;
    case TOperandKind::IndirectRegister: return &IndirectRegisterList;
    case TOperandKind::Byte: return &ByteList;
    case TOperandKind::Address: return &AddressList;
    case TOperandKind::Nibble: return &NibbleList;
    case TOperandKind::None: break;
    }
    // No list for this operand; FillOperand then shows its disabled "N/A" item.
    return nullptr;
}

void TAssembleDialog::ShowInstruction()
{
    // Memory cells are not masked, so keep to the bits of a two-byte word.
    const TDecoded d = DecodeWord(InstructionWord_ & 0xFFFF);
    const TInstructionInfo& info = Instructions[static_cast<size_t>(d.opcode)];
    const std::array<int, 3> values = Operands(d);
    // The box was filled in the order of Instructions, so the opcode serves as index for both.
    opcode->setCurrentIndex(d.opcode);
    QComboBox* boxes[] = {op1, op2, op3};
    for (size_t i = 0; i < values.size(); ++i)
        FillOperand(boxes[i], OperandList(info.operands[i].kind), values[i]);
}

// The opcode comes from the word, not from its box, and the operands from the boxes' positions. A
// box showing "N/A" stands at position 0.
void TAssembleDialog::opXChange()
{
    // The fields the instruction does not use become 0.
    InstructionWord_ = Encode(DecodeWord(InstructionWord_ & 0xFFFF).opcode,
                              {op1->currentIndex(), op2->currentIndex(), op3->currentIndex()});
    ShowInstruction();
}

void TAssembleDialog::opcodeChange()
{
    // Keeps the low 12 bits, so operands carry over to the new kind where it has a use for them:
    // 0x1234 leaves 0x234.
    InstructionWord_ = Encode(opcode->currentIndex(), {}) | (InstructionWord_ & 0x0FFF);
    ShowInstruction();
    // Must follow ShowInstruction, since it reads the operand boxes and these have to hold the new
    // kind's lists first. It then clears the bits the new kind has no operand for.
    opXChange();
}

void TAssembleDialog::OkButtonClick()
{
    // Splits the word the way SetAddress joined it: 0x1234 gives 0x12 here and 0x34 for the next
    // cell.
    memory_.SetContents(InstructionAddress_, InstructionWord_ / 256);
    memory_.SetContents((InstructionAddress_ + 1) % 256, InstructionWord_ % 256);
    accept();
}
