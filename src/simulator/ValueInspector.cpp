/*
 * Shows the byte in a grid cell in several readings at once. An event filter on the grid catches
 * tooltip requests and Ctrl+I; both go through ShowAt, which turns the cell into an address, asks
 * the callback for its name and displays the rich text. Text and Line take their readings from
 * ReadByte and share the float and character helpers, so the two forms agree.
 */
#include "simulator/ValueInspector.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "controls/HexGrid.h"
#include "machine/ValueInspect.h"

// The grid is the parent and so outlives the inspector's use of grid_. Its object name is read
// here, so it has to be set beforehand.
TValueInspector::TValueInspector(THexGrid* grid, std::function<QString(int address)> name)
    : QObject(grid), grid_(grid), name_(std::move(name))
{
    setObjectName(grid->objectName() + QStringLiteral("Inspector"));
    grid->installEventFilter(this);
}

namespace {

// Mantissa 1 and exponent 4 with value 16 give "1 × 2^4 = 16"; a negative float gets its minus
// sign before the mantissa.
QString FloatText(const TByteReading& r)
{
    const QString magnitude =
        TValueInspector::tr("%1 \u00D7 2^%2").arg(r.floatMantissa).arg(r.floatExponent);
    return QStringLiteral("%1%2 = %3")
        .arg(r.floatNegative ? QStringLiteral("-") : QString(), magnitude)
        .arg(r.floatValue);
}

QString CharacterText(const TByteReading& r)
{
    if (r.character)
        return QStringLiteral("'%1'").arg(QChar(char16_t(r.character)));
    return r.byte >= 0x80 ? TValueInspector::tr("control character")
                          : QString::fromLatin1(r.controlName);
}

} // namespace

QString TValueInspector::Line(const QString& name, int value)
{
    const TByteReading r = ReadByte(value);
    // Each arg call fills the lowest-numbered markers left, so the calls must keep the order of
    // the markers. A plus sign is added above zero only: 65 becomes "+65", 0 stays "0".
    return tr("%1 = %2: %3, %4, %5, float %6, %7")
        .arg(name, QString::fromStdString(r.hex))
        .arg(r.unsignedValue)
        .arg(QStringLiteral("%1%2")
                 .arg(r.signedValue > 0 ? QStringLiteral("+") : QString())
                 .arg(r.signedValue))
        .arg(QString::fromStdString(r.binary), FloatText(r), CharacterText(r));
}

QString TValueInspector::Text(const QString& name, int value)
{
    const TByteReading r = ReadByte(value);
    const QString floatText = FloatText(r);
    // Escaped because the tooltip is rich text, where a character such as '<' would be taken as
    // markup.
    const QString character = CharacterText(r).toHtmlEscaped();
    const auto row = [](const QString& label, const QString& text) {
        return QStringLiteral("<tr><td>%1</td><td>&nbsp;%2</td></tr>").arg(label, text);
    };
    return QStringLiteral("<b>%1</b> = %2<table>")
               .arg(name.toHtmlEscaped(), QString::fromStdString(r.hex)) +
           row(tr("Unsigned"), QString::number(r.unsignedValue)) +
           row(tr("Signed"), QString::number(r.signedValue)) +
           row(tr("Binary"), QString::fromStdString(r.binary)) +
           row(tr("Float (addf)"), floatText) + row(tr("Character"), character) +
           QStringLiteral("</table>");
}

bool TValueInspector::ShowAt(int col, int row, const QPoint& globalPos)
{
    const int address = grid_->coor2adr(col, row);
    // The range check must come before Values() is indexed below.
    if (address < 0 || address >= grid_->CellCount())
        return false;
    const QString name = name_(address);
    if (name.isEmpty())
        return false;
    const int value = grid_->Values()[static_cast<size_t>(address)];
    // The cell's rectangle makes Qt hide the tip once the mouse leaves that cell.
    QToolTip::showText(globalPos, Text(name, value), grid_, grid_->CellRect(col, row));
    return true;
}

void TValueInspector::ShowCurrent()
{
    const QRect cell = grid_->CellRect(grid_->Col(), grid_->Row());
    ShowAt(grid_->Col(), grid_->Row(), grid_->mapToGlobal(cell.bottomLeft()));
}

bool TValueInspector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_)
        return false;
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        int col = 0;
        int row = 0;
        // MouseToCell fills col and row before ShowAt reads them. If either fails, a tip left from
        // another cell is hidden.
        if (!grid_->MouseToCell(help->pos().x(), help->pos().y(), col, row) ||
            !ShowAt(col, row, help->globalPos()))
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_I && key->modifiers() == Qt::ControlModifier) {
            ShowCurrent();
            return true;
        }
    }
    return false;
}
