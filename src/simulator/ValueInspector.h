#pragma once
// The value inspector of a grid: hovering over a cell, or Ctrl+I on the
// current one, shows its value read every way (hex, unsigned, signed,
// binary, the 8-bit float as addf reads it, the character).
#include <QObject>
#include <QString>
#include <functional>

class THexGrid;
class QPoint;

class TValueInspector : public QObject {
    Q_OBJECT
public:
    // name gives a cell's name as the window writes it ("[80]", "R1", "PC");
    // an empty name: the cell has no byte to inspect.
    TValueInspector(THexGrid* grid, std::function<QString(int address)> name);

    // The inspector's text of one byte under a cell's name (rich text).
    static QString Text(const QString& name, int value);
    // The same in one line of plain text, for the debug bar:
    // "[80] = 41: 65, +65, 0100 0001, 1 × 2^4 = 16, 'A'".
    static QString Line(const QString& name, int value);

    // Shows the current cell's reading beside it, as Ctrl+I does.
    void ShowCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ShowAt(int col, int row, const QPoint& globalPos);

    THexGrid* grid_;
    std::function<QString(int)> name_;
};
