// The grid's input: the in-place editor, the mouse, the keyboard and focus.
#include "controls/GridAccessible.h"
#include "controls/HexGrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace {

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Characters the grid takes as the start of an edit: the digits 0-9, A-F.
bool KeyText(const QKeyEvent* e, QChar& c)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = e->text();
    if (t.size() != 1)
        return false;
    c = t.at(0);
    return true;
}

} // namespace

// ---- In-place editor -------------------------------------------------------

void THexGrid::ShowEditor()
{
    SetSelStart(-1);
    SetSelEnd(-1);
    if (!editor_) {
        editor_ = new QLineEdit(this);
        editor_->setObjectName(QStringLiteral("InplaceEditor"));
        editor_->hide();
        editor_->setFrame(false);
        editor_->setFocusPolicy(Qt::ClickFocus);
        editor_->setTextMargins(1, 0, 0, 0);
        QFont f = font();
        f.setBold(true);
        editor_->setFont(f);
        editor_->installEventFilter(this);
        // Typed or pasted: only hexadecimal digits ever stand in the editor.
        editor_->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9A-Fa-f]*")), editor_));
        connect(editor_, &QLineEdit::textEdited, this, &THexGrid::EditorTextEdited);
    }
    UpdateText();
    // The editor's text is committed or dropped now: read the stored value.
    editCol_ = -1;
    editRow_ = -1;
    const int L = GetEditLimit(col_, row_);
    const QString text = HexText(GetCells(col_, row_), L);
    editCol_ = col_;
    editRow_ = row_;
    Theme::SetColor(editor_, QPalette::Base, color_, Theme::TUse::Back);
    // Wider values show whole; typing stays within the cell's digits
    // unless the value already has more.
    editor_->setMaxLength(std::max(L, static_cast<int>(text.size())));
    editor_->setText(text);
    editor_->setModified(false);
    editor_->setGeometry(CellRect(editCol_, editRow_).adjusted(0, 0, 1, 1));
    editor_->selectAll();
    NotifyGridEditor(this);
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
}

void THexGrid::UpdateText()
{
    if (!editor_ || !editor_->isModified())
        return;
    const int v = ParseHex(editor_->text());
    editor_->setModified(false);
    if (v != -1 && editCol_ != -1)
        SetCells(editCol_, editRow_, v);
}

void THexGrid::HideEditor()
{
    if (hidingEditor_)
        return;
    hidingEditor_ = true;
    UpdateText();
    editCol_ = -1;
    editRow_ = -1;
    if (editor_ && !editor_->isHidden()) {
        const bool hadFocus = editor_->hasFocus();
        // Focus first, so hiding does not send it elsewhere.
        if (hadFocus)
            QWidget::setFocus(Qt::OtherFocusReason);
        editor_->hide();
    }
    hidingEditor_ = false;
}

void THexGrid::SetFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
    if (editCol_ != -1 && editor_)
        editor_->setFocus(Qt::OtherFocusReason);
}

void THexGrid::Loaded()
{
    std::fill(values_.begin(), values_.end(), 0);
    update();
}

void THexGrid::EditorTextEdited(const QString& text)
{
    const QString upper = text.toUpper();
    if (upper == text)
        return;
    const int pos = editor_->cursorPosition();
    editor_->setText(upper);
    editor_->setCursorPosition(pos);
    editor_->setModified(true);
}

void THexGrid::InplaceEditorKeyPress(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        HideEditor();
        // The next address, wrapping from the last cell to the first.
        if (col_ < colCount_ - 1) {
            MoveCurrent(col_ + 1, row_);
        } else {
            MoveCurrent(0, row_);
            MoveCurrent(col_, row_ < rowCount_ - 1 ? row_ + 1 : 0);
        }
        ShowEditor();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        editor_->setModified(false);
        HideEditor();
        e->accept();
        return;
    }
    e->ignore();
}

bool THexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_)
        return QWidget::eventFilter(watched, event);
    // Back in the window with the editor open: the cell is reported as when
    // the grid itself takes the focus.
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
        NotifyGridFocusIn(this, editor_);
    if (event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        InplaceEditorKeyPress(e);
        if (e->isAccepted())
            return true;
        switch (e->key()) {
        // Keys the editor has no use for must not reach the grid, which
        // would move the current cell away from the edited one.
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: break;
        }
        QChar c;
        if (KeyText(e, c) && c.isPrint() && !IsHexDigit(c))
            return true; // not a digit: swallowed
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(event);
        if (fe->reason() != Qt::ActiveWindowFocusReason && fe->reason() != Qt::PopupFocusReason) {
            QWidget* now = QApplication::focusWidget();
            if (now != this && now != editor_)
                HideEditor();
        }
    }
    return false;
}

// ---- Mouse -----------------------------------------------------------------

void THexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (OnMouseDown)
        OnMouseDown(this, button, event->modifiers(), pos.x(), pos.y());
    if (button != Qt::LeftButton) {
        if (editCol_ != -1)
            HideEditor();
        // The popup menu follows through Qt's context-menu event.
        return;
    }
    if (editCol_ != -1)
        HideEditor();
    QWidget::setFocus(Qt::MouseFocusReason);
    int c, r;
    if (MouseToCell(pos.x(), pos.y(), c, r)) {
        MoveCurrent(c, r);
        SetSelStart(coor2adr(c, r));
        SetSelEnd(selStart_);
        dragStart_ = pos;
        dragging_ = true;
    }
    if (OnClick)
        OnClick(this);
}

void THexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y());
    ShowEditor();
    if (OnDblClick)
        OnDblClick(this);
}

void THexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if ((event->buttons() & Qt::LeftButton) && dragging_ &&
        (std::abs(dragStart_.x() - pos.x()) >= 2 || std::abs(dragStart_.y() - pos.y()) >= 2)) {
        int c, r;
        if (MouseToCell(pos.x(), pos.y(), c, r))
            SetSelEnd(coor2adr(c, r));
    }
}

void THexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y());
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void THexGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu_) {
        popupMenu_->popup(event->globalPos());
        event->accept();
        return;
    }
    event->ignore();
}

// ---- Keyboard and focus ----------------------------------------------------

bool THexGrid::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange && editor_) {
        QFont f = font();
        f.setBold(true);
        editor_->setFont(f);
    }
    return QWidget::event(event);
}

void THexGrid::keyPressEvent(QKeyEvent* event)
{
    // A key the open editor left unused (Ctrl+Home, ...) reaches the grid as
    // its parent; the grid does not act on it, or the current cell would
    // move away from the cell being edited.
    if (HasEditorFocus()) {
        event->ignore();
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // With Shift a move selects from where the current cell was, as a drag
    // with the mouse does.
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int from = coor2adr(col_, row_);
    const auto move = [&](int ACol, int ARow) {
        if (!MoveCurrent(ACol, ARow) || !shift)
            return;
        if (selStart_ < 0 || selEnd_ < 0)
            SetSelStart(from);
        SetSelEnd(coor2adr(col_, row_));
    };
    switch (event->key()) {
    case Qt::Key_Left: move(col_ - 1, row_); return;
    case Qt::Key_Right: move(col_ + 1, row_); return;
    case Qt::Key_Up: move(col_, row_ - 1); return;
    case Qt::Key_Down: move(col_, row_ + 1); return;
    case Qt::Key_Home: move(0, ctrl ? 0 : row_); return;
    case Qt::Key_End: move(colCount_ - 1, ctrl ? rowCount_ - 1 : row_); return;
    // Every row is in view, so a page is the whole height.
    case Qt::Key_PageUp: move(col_, 0); return;
    case Qt::Key_PageDown: move(col_, rowCount_ - 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: ShowEditor(); return;
    default: break;
    }
    QChar c;
    if (KeyText(event, c) && IsHexDigit(c)) {
        ShowEditor();
        // Replaces the whole text, which ShowEditor selected.
        editor_->insert(QString(c.toUpper()));
        editor_->setModified(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void THexGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    NotifyGridFocusIn(this, this);
    if (editCol_ != -1 && editor_ && !editor_->isHidden()) {
        editor_->setFocus(event->reason());
        return;
    }
    update(CellRect(col_, row_));
}

void THexGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(CellRect(col_, row_));
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    QWidget* now = QApplication::focusWidget();
    if (now != this && (!editor_ || now != editor_))
        HideEditor();
}

bool THexGrid::HasEditorFocus() const
{
    return editor_ && editor_->hasFocus();
}
