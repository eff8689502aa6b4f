#include "controls/HexGrid.h"

#include <QLineEdit>
#include <QPainter>

THexGrid::THexGrid(QWidget* parent) : QWidget(parent), values_(25, 0) {}
THexGrid::~THexGrid() = default;
void THexGrid::SetColCount(int) {}
void THexGrid::SetRowCount(int) {}
void THexGrid::SetGridSize(int, int) {}
void THexGrid::SetDefaultColWidth(int) {}
void THexGrid::SetDefaultRowHeight(int) {}
QRect THexGrid::CellRect(int, int) const
{
    return {};
}
bool THexGrid::MouseToCell(int, int, int&, int&) const
{
    return false;
}
QSize THexGrid::sizeHint() const
{
    return {144, 90};
}
int THexGrid::GetContents(int)
{
    return 0;
}
void THexGrid::SetContents(int, int) {}
int THexGrid::GetCells(int, int)
{
    return 0;
}
void THexGrid::SetCells(int, int, int) {}
QString THexGrid::HexText(int, int)
{
    return {};
}
QString THexGrid::CellText(int, int)
{
    return {};
}
int THexGrid::ParseHex(const QString&)
{
    return 0;
}
void THexGrid::SetDefaultLimit(int) {}
int THexGrid::GetEditLimit(int, int)
{
    return 2;
}
void THexGrid::SetModified(bool) {}
int THexGrid::GetSelLo() const
{
    return -1;
}
int THexGrid::GetSelHi() const
{
    return -1;
}
void THexGrid::SetSelStart(int) {}
void THexGrid::SetSelEnd(int) {}
void THexGrid::SetOptions(THexGridOptions) {}
void THexGrid::SetFontChanged(const QFont&, const QColor&) {}
void THexGrid::SetFontSelected(const QFont&, const QColor&) {}
void THexGrid::SetColor(const QColor&) {}
bool THexGrid::SetCol(int)
{
    return false;
}
bool THexGrid::SetRow(int)
{
    return false;
}
bool THexGrid::SelectCell(int, int)
{
    return true;
}
void THexGrid::ShowEditor() {}
void THexGrid::HideEditor() {}
void THexGrid::UpdateText() {}
void THexGrid::SetFocus() {}
void THexGrid::Loaded() {}
void THexGrid::DrawCell(QPainter&, int, int, const QRect&) {}
void THexGrid::paintEvent(QPaintEvent*) {}
void THexGrid::mousePressEvent(QMouseEvent*) {}
void THexGrid::mouseDoubleClickEvent(QMouseEvent*) {}
void THexGrid::mouseMoveEvent(QMouseEvent*) {}
void THexGrid::mouseReleaseEvent(QMouseEvent*) {}
void THexGrid::keyPressEvent(QKeyEvent*) {}
void THexGrid::focusInEvent(QFocusEvent*) {}
void THexGrid::focusOutEvent(QFocusEvent*) {}
void THexGrid::contextMenuEvent(QContextMenuEvent*) {}
bool THexGrid::event(QEvent* e)
{
    return QWidget::event(e);
}
bool THexGrid::eventFilter(QObject* o, QEvent* e)
{
    return QWidget::eventFilter(o, e);
}
void THexGrid::MoveSelBound(int&, int) {}
void THexGrid::SizeChanged(int, int) {}
void THexGrid::InvalidateCell(int) {}
void THexGrid::InvalidateCells(int, int) {}
bool THexGrid::MoveCurrent(int, int)
{
    return false;
}
void THexGrid::InplaceEditorKeyPress(QKeyEvent*) {}
void THexGrid::EditorTextEdited(const QString&) {}
void THexGrid::FocusLeft() {}
bool THexGrid::HasEditorFocus() const
{
    return false;
}
