#include "controls/ShowText.h"

TShowText::TShowText(QWidget* parent) : QPlainTextEdit(parent) {}
void TShowText::Write(char) {}
void TShowText::Write(const char*) {}
void TShowText::CalcWinSize() {}
void TShowText::Loaded() {}
void TShowText::FontChanged() {}
QChar TShowText::DisplayChar(QChar c)
{
    return c;
}
void TShowText::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
}
void TShowText::mousePressEvent(QMouseEvent*) {}
void TShowText::mouseReleaseEvent(QMouseEvent*) {}
void TShowText::mouseDoubleClickEvent(QMouseEvent*) {}
void TShowText::mouseMoveEvent(QMouseEvent*) {}
void TShowText::contextMenuEvent(QContextMenuEvent*) {}
void TShowText::wheelEvent(QWheelEvent*) {}
void TShowText::keyPressEvent(QKeyEvent*) {}
