/*
 * Paints a fixed number of text lines in a scroll area, with one line selected and a dot on marked
 * ones, and turns mouse and keys into selection changes and the two optional callbacks. The
 * setters for text, marks and selection repaint only the lines concerned and notify the
 * accessibility functions. topIndex_ and the scroll bar mirror each other; settingScroll_ is up
 * while code moves the bar, so that scrollContentsBy reacts only to the user. With redraw off the
 * state still changes, and SetRedraw(true) repaints the viewport once.
 */
#include "simulator/DisasmList.h"

#include "controls/Theme.h"
#include "simulator/DisasmAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

TDisasmList::TDisasmList(QWidget* parent) : QAbstractScrollArea(parent), lines_(LineCount)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    UpdateScrollRange();
}

const QColor TDisasmList::MarkerColor(200, 0, 0);

// An unchanged mark returns early, so no repaint or name change is raised for it. A real change is
// notified because the mark is part of the line's accessible name.
void TDisasmList::SetMarked(int index, bool marked)
{
    if (index < 0 || index >= LineCount || marks_[index] == marked)
        return;
    marks_[index] = marked;
    InvalidateItem(index);
    NotifyDisasmLine(this, index);
}

QString TDisasmList::Item(int index) const
{
    if (index < 0 || index >= LineCount)
        return {};
    return QString::fromStdString(lines_[index]);
}

void TDisasmList::SetItem(int index, std::string text)
{
    if (index < 0 || index >= LineCount)
        return;
    lines_[index] = std::move(text);
    InvalidateItem(index);
    NotifyDisasmLine(this, index);
}

// -1 means no selection, and an index out of range becomes -1. The line is brought into view even
// when the index stays the same, so selecting it again scrolls back to it.
void TDisasmList::SetItemIndex(int index)
{
    if (index < -1 || index >= LineCount)
        index = -1;
    if (index != itemIndex_) {
        InvalidateItem(itemIndex_);
        itemIndex_ = index;
        InvalidateItem(itemIndex_);
        NotifyDisasmCurrent(this);
    }
    MakeVisible(itemIndex_);
}

void TDisasmList::MakeVisible(int index)
{
    if (index < 0)
        return;
    if (index < topIndex_)
        SetTopIndex(index);
    else if (index >= topIndex_ + VisibleLines())
        SetTopIndex(index - VisibleLines() + 1);
}

void TDisasmList::SetTopIndex(int index)
{
    if (index < 0)
        return;
    // Stops at the last full page, so scrolling to the end leaves no page of blank space below the
    // last line.
    const int top = std::min(index, LineCount - VisibleLines());
    if (top == topIndex_)
        return;
    topIndex_ = top;
    // setValue calls scrollContentsBy before it returns; the flag keeps that from being taken for
    // a move by the user.
    settingScroll_ = true;
    verticalScrollBar()->setValue(topIndex_);
    settingScroll_ = false;
    if (redraw_)
        viewport()->update();
}

int TDisasmList::VisibleLines() const
{
    // Counts full lines only. The minimum of 1 keeps paging and the scroll range usable while the
    // viewport is lower than one line.
    return std::max(1, viewport()->height() / ItemHeight);
}

int TDisasmList::ItemAtPos(const QPoint& pos) const
{
    // Tested first because integer division rounds towards zero: a point just above the viewport
    // would otherwise hit the top line.
    if (pos.y() < 0)
        return -1;
    const int index = topIndex_ + pos.y() / ItemHeight;
    return index < LineCount ? index : -1;
}

QRect TDisasmList::ItemRect(int index) const
{
    return QRect(0, (index - topIndex_) * ItemHeight, viewport()->width(), ItemHeight);
}

void TDisasmList::SetRedraw(bool enabled)
{
    if (redraw_ == enabled)
        return;
    redraw_ = enabled;
    if (redraw_)
        viewport()->update();
}

void TDisasmList::InvalidateItem(int index)
{
    if (!redraw_ || index < topIndex_ || index < 0 || index > topIndex_ + VisibleLines())
        return;
    viewport()->update(ItemRect(index));
}

void TDisasmList::UpdateScrollRange()
{
    // Raised before setRange, which can itself change the bar's value when the range shrinks.
    settingScroll_ = true;
    verticalScrollBar()->setRange(0, LineCount - VisibleLines());
    verticalScrollBar()->setPageStep(VisibleLines());
    verticalScrollBar()->setValue(topIndex_);
    settingScroll_ = false;
}

void TDisasmList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A taller viewport lowers the largest allowed top line: going from 8 to 12 full lines moves a
    // list at its end from LineCount - 8 to LineCount - 12.
    topIndex_ = std::min(topIndex_, LineCount - VisibleLines());
    UpdateScrollRange();
}

void TDisasmList::scrollContentsBy(int, int)
{
    // The pixel offsets are ignored, since the bar's value is a line number; the whole viewport is
    // repainted instead of shifted.
    if (settingScroll_)
        return;
    // The user moved the scroll bar.
    topIndex_ = verticalScrollBar()->value();
    if (redraw_)
        viewport()->update();
}

void TDisasmList::paintEvent(QPaintEvent* event)
{
    if (!redraw_)
        return;
    QPainter p(viewport());
    const QRect area = event->rect();
    // Only the lines that touch the exposed area are drawn.
    const int first = topIndex_ + std::max(0, area.top() / ItemHeight);
    const int last = std::min(LineCount - 1, topIndex_ + area.bottom() / ItemHeight);
    const QPalette& pal = palette();
    for (int i = first; i <= last; ++i) {
        const QRect r = ItemRect(i);
        const bool selected = i == itemIndex_;
        p.fillRect(r, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        p.setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
        p.drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromStdString(lines_[i]));
        if (marks_[i]) {
            // The diameter leaves 2 pixels above the dot and 3 below. Antialiasing and brush are
            // put back afterwards because the same painter goes on to draw the next lines.
            const int d = ItemHeight - 5;
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(Theme::Fore(MarkerColor));
            p.drawEllipse(QRect(r.right() - d - 3, r.top() + 2, d, d));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setBrush(Qt::NoBrush);
        }
        if (selected && hasFocus()) {
            QStyleOptionFocusRect o;
            o.initFrom(this);
            o.rect = r;
            o.backgroundColor = pal.color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
        }
    }
}

void TDisasmList::mousePressEvent(QMouseEvent* event)
{
    // Mouse events arrive through the viewport, in its coordinates.
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const int index = ItemAtPos(pos);
        if (index >= 0)
            SetItemIndex(index);
    }
    // Called for any button and after the selection, so on a left click the handler finds the
    // clicked line current. Other buttons leave the selection as it was.
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

// Qt sends this in place of the second press, so mousePressEvent does not run for it and the line
// is selected here.
void TDisasmList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = ItemAtPos(event->position().toPoint());
    if (index >= 0)
        SetItemIndex(index);
    if (OnDblClick)
        OnDblClick();
}

void TDisasmList::keyPressEvent(QKeyEvent* event)
{
    int index = itemIndex_;
    switch (event->key()) {
    case Qt::Key_Up: index = std::max(0, index - 1); break;
    case Qt::Key_Down: index = std::min(LineCount - 1, index + 1); break;
    case Qt::Key_PageUp: index = std::max(0, index - VisibleLines()); break;
    case Qt::Key_PageDown: index = std::min(LineCount - 1, index + VisibleLines()); break;
    case Qt::Key_Home: index = 0; break;
    case Qt::Key_End: index = LineCount - 1; break;
    // The mouse's two commands: a double click and a right click on the line.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (itemIndex_ >= 0 && OnDblClick)
            OnDblClick();
        return;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        // Only Shift+F10 stands for the right click; F10 alone or with other modifiers goes to the
        // base class.
        if (event->key() == Qt::Key_F10 && event->modifiers() != Qt::ShiftModifier) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        if (itemIndex_ >= 0 && OnMouseDown) {
            // The line may have been scrolled away; bringing it back first puts the reported point
            // inside the viewport.
            MakeVisible(itemIndex_);
            const QPoint at = ItemRect(itemIndex_).center();
            OnMouseDown(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
        }
        return;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    SetItemIndex(index);
}

void TDisasmList::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus frame is drawn only while the list has the focus, so the selected line is
    // repainted here and again when the focus leaves.
    InvalidateItem(itemIndex_);
    NotifyDisasmFocusIn(this);
}

void TDisasmList::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    InvalidateItem(itemIndex_);
}
