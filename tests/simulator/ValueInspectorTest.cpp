// The value inspector on the grids: hovering and Ctrl+I show a cell's byte
// read every way, the float as the machine decodes it.
#include <QHelpEvent>
#include <QToolTip>

#include "machine/Machine.h"
#include "simulator/MainWinFixture.h"
#include "simulator/ValueInspector.h"

namespace {

class ValueInspectorTest : public MainWinTest {
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        MainWinTest::TearDown();
    }
    // A tip goes a moment after it is hidden.
    static void NoTip()
    {
        QToolTip::hideText();
        // Without this wait the old tip could still be visible and be taken for the new one.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }
    // What hovering over a cell shows.
    static QString HoverText(THexGrid* grid, int col, int row)
    {
        NoTip();
        const QPoint at = grid->CellRect(col, row).center();
        // Sending the event straight to the grid avoids waiting for the mouse to rest over it.
        QHelpEvent hover(QEvent::ToolTip, at, grid->mapToGlobal(at));
        QCoreApplication::sendEvent(grid, &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(ValueInspectorTest, HoveringOverACellShowsItsValueEveryWay)
{
    Poke({0xC6}, 0x80);
    // Column 0 of row 8 is address 80, at 16 cells a row.
    const QString shown = HoverText(Memory(), 0, 8);
    // C6 is 198 unsigned and 198 - 256 = -58 signed; as a float it is -6 times 16, which is -96.
    for (const char* part :
         {"[80]", "C6", "198", "-58", "1100 0110", "Float (addf)", "-6 \u00D7 2^4 = -96", "\u00C6"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part << "\n" << shown.toStdString();
    EXPECT_EQ(DecodeFloat(0xC6), -96);

    Regs()->SetContents(1, 0x0A);
    const QString reg = HoverText(Regs(), 0, 1);
    EXPECT_TRUE(reg.contains("R1")) << reg.toStdString();
    EXPECT_TRUE(reg.contains("LF"));

    Sys()->SetContents(0, 0x06);
    EXPECT_TRUE(HoverText(Sys(), 0, 0).contains("PC"));
    EXPECT_EQ(HoverText(Sys(), 0, 1), "") << "IR holds a word, not a byte";
}

TEST_F(ValueInspectorTest, CtrlIShowsTheCurrentCellsReading)
{
    Poke({0x41}, 0x12);
    THexGrid* memory = Memory();
    memory->setFocus();
    // Column 2 of row 1 is address 12, where the byte was poked.
    memory->SetCol(2);
    memory->SetRow(1);
    NoTip();
    QTest::keyClick(memory, Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("[12]"));
    EXPECT_TRUE(QToolTip::text().contains("'A'"));
    EXPECT_EQ(memory->Values()[0x12], 0x41) << "inspecting changes nothing";
}

TEST_F(ValueInspectorTest, TheFloatShownIsTheMachinesForEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const QString text = TValueInspector::Text(QStringLiteral("R0"), b);
        const QString value = QString::number(DecodeFloat(b));
        // The text on both sides pins the whole number: without the closing tag, " = 9" would also
        // be found in " = 96".
        EXPECT_TRUE(text.contains(QStringLiteral(" = ") + value + QStringLiteral("</td>")))
            << text.toStdString();
    }
}

} // namespace
