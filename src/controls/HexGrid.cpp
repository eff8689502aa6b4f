/*
 * Shows and stores a grid of integers addressed as column plus row times column count, and paints
 * it cell by cell. Reads go to the bound store when there is one, else to the grid's own values. A
 * write goes to the store, whose owner reports back through CellShown, or straight to CellShown,
 * which updates the shown value, the last-changed mark, an open editor and the listeners. Cell
 * repaints are only marked or collected as damage; the pacer has FlushRepaint hand them to Qt as
 * one region, which paintEvent walks. Geometry, painting and hit testing share the same cell
 * pitch, so they must change together.
 */
#include "controls/HexGrid.h"

#include "controls/GridAccessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

// values_ is sized from cellCount_, so cellCount_ must stay declared before it in the class. The
// starting size leaves room for one extra column and row: 6 * 24 by 6 * 15, that is 144 by 90.
THexGrid::THexGrid(QWidget* parent)
    : QWidget(parent), values_(cellCount_, 0), fontChangedColor_(Theme::GridChanged),
      repaintPacer_(new TFramePacer(this, [this] { FlushRepaint(); }))
{
    // Tab focus only: a left press focuses the grid itself, the other
    // buttons leave the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    // Qt no longer clears the background before a paint, so paintEvent has to fill every exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize((colCount_ + 1) * colWidth_, (rowCount_ + 1) * rowHeight_);
}

THexGrid::~THexGrid() = default;

// ---- Geometry --------------------------------------------------------------

void THexGrid::SetColCount(int value)
{
    SetGridSize(value, rowCount_);
}

void THexGrid::SetRowCount(int value)
{
    SetGridSize(colCount_, value);
}

// Both dimensions change in one step, so SizeChanged runs once with the final cell count. Values
// below 1 become 1, which keeps the divisions and remainders by colCount_ valid.
void THexGrid::SetGridSize(int cols, int rows)
{
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    if (cols == colCount_ && rows == rowCount_)
        return;
    const int oldCols = colCount_;
    const int oldRows = rowCount_;
    colCount_ = cols;
    rowCount_ = rows;
    SizeChanged(oldCols, oldRows);
}

// Expects colCount_ and rowCount_ to be the new ones already. Everything held by address is
// checked against the new cell count, while the edited and current cells are checked by column and
// row. Going from 5 to 4 columns, address 7 moves from column 2 to column 3 of row 1.
void THexGrid::SizeChanged(int OldColCount, int OldRowCount)
{
    Q_UNUSED(OldColCount);
    Q_UNUSED(OldRowCount);
    cellCount_ = colCount_ * rowCount_;
    // Values keep their address, not their column and row; new cells are 0.
    values_.resize(cellCount_, 0);
    if (lastChanged_ >= cellCount_)
        lastChanged_ = -1;
    // A selection that loses either end is dropped whole, not cut short, and OnSelChanged is not
    // raised.
    if (selStart_ >= cellCount_ || selEnd_ >= cellCount_) {
        selStart_ = -1;
        selEnd_ = -1;
    }
    if (editCol_ >= colCount_ || editRow_ >= rowCount_) {
        // The edited cell is gone: nothing to commit it to.
        if (editor_)
            editor_->setModified(false);
        HideEditor();
    }
    // The current cell is pulled back inside directly, without asking OnSelectCell.
    col_ = std::min(col_, colCount_ - 1);
    row_ = std::min(row_, rowCount_ - 1);
    updateGeometry();
    update();
}

void THexGrid::SetDefaultColWidth(int value)
{
    colWidth_ = std::max(value, 1);
    updateGeometry();
    update();
}

void THexGrid::SetDefaultRowHeight(int value)
{
    rowHeight_ = std::max(value, 1);
    updateGeometry();
    update();
}

// The pitch is the cell size plus a line only where that line is shown. With the default 24 by 15
// cells and both lines, cell (3, 2) starts at x = 2 + 3 * 25 = 77 and y = 2 + 2 * 16 = 34. The
// position is not range-checked.
QRect THexGrid::CellRect(int ACol, int ARow) const
{
    const int vl = options_.Contains(hgoVertLine) ? GridLineWidth() : 0;
    const int hl = options_.Contains(hgoHorzLine) ? GridLineWidth() : 0;
    return QRect(BorderWidth + ACol * (colWidth_ + vl), BorderWidth + ARow * (rowHeight_ + hl),
                 colWidth_, rowHeight_);
}

// The inverse of CellRect; ACol and ARow are left untouched when it returns false. With a pitch of
// 25, x = 101 gives 99 / 25 = 3, the line after column 3, and x = 102 gives column 4.
bool THexGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const
{
    const int vl = options_.Contains(hgoVertLine) ? GridLineWidth() : 0;
    const int hl = options_.Contains(hgoHorzLine) ? GridLineWidth() : 0;
    const int x = X - BorderWidth;
    const int y = Y - BorderWidth;
    // Negative offsets must be refused before the division, which rounds toward zero and would
    // turn -1 / 25 into column 0.
    if (x < 0 || y < 0 || X >= width() - BorderWidth || Y >= height() - BorderWidth)
        return false;
    // A grid line belongs to the cell before it.
    const int c = x / (colWidth_ + vl);
    const int r = y / (rowHeight_ + hl);
    if (c >= colCount_ || r >= rowCount_)
        return false;
    ACol = c;
    ARow = r;
    return true;
}

QSize THexGrid::sizeHint() const
{
    // QRect::right() is the last pixel inside, hence the + 1. The default grid gives 128 by 83;
    // the line after the last cell has no room of its own and lies under the border.
    const QRect last = CellRect(colCount_ - 1, rowCount_ - 1);
    return QSize(last.right() + 1 + BorderWidth, last.bottom() + 1 + BorderWidth);
}

void THexGrid::InvalidateCell(int AAdr)
{
    if (AAdr < 0 || AAdr >= cellCount_)
        return;
    // Only marked here: a running program writes cells millions of times a
    // second, the frame turns the marks into one region.
    const auto a = static_cast<size_t>(AAdr);
    // The marks only ever grow, so addresses already in dirtyList_ stay valid indexes after the
    // grid shrinks.
    if (a >= dirtyCells_.size())
        dirtyCells_.resize(static_cast<size_t>(cellCount_));
    // A cell enters the list once per frame, however often it is written.
    if (dirtyCells_[a])
        return;
    dirtyCells_[a] = 1;
    dirtyList_.push_back(AAdr);
    repaintPacer_->Schedule();
}

void THexGrid::Damage(const QRect& r)
{
    // Cell repaints wait for the next frame: a running program changes cells
    // far more often than the screen can show, and each paint pass costs.
    pendingDamage_ += r;
    repaintPacer_->Schedule();
}

// Turns the marked addresses into rectangles with the column count of this moment, so a cell
// marked before a resize is repainted where it now stands.
void THexGrid::FlushRepaint()
{
    repaintPacer_->Cancel();
    for (int a : dirtyList_) {
        // The mark is cleared even for an address that no longer exists; left set, it would keep
        // that cell out of the list once the grid grows again.
        dirtyCells_[static_cast<size_t>(a)] = 0;
        if (a < cellCount_)
            pendingDamage_ += CellRect(a % colCount_, a / colCount_);
    }
    dirtyList_.clear();
    if (!pendingDamage_.isEmpty())
        update(pendingDamage_);
    pendingDamage_ = QRegion();
}

// Takes the ends in either order and clips them to the grid. In five columns, 3 to 11 becomes
// three rectangles: 3 to 4, 5 to 9 and 10 to 11.
void THexGrid::InvalidateCells(int from, int to)
{
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, cellCount_ - 1);
    // One rectangle per row of the range.
    while (from <= to) {
        const int row = from / colCount_;
        const int lastInRow = std::min(to, (row + 1) * colCount_ - 1);
        Damage(CellRect(from % colCount_, row).united(CellRect(lastInRow % colCount_, row)));
        from = lastInRow + 1;
    }
}

// ---- Cell store ------------------------------------------------------------

int THexGrid::GetContents(int AAdr)
{
    if (AAdr < 0 || AAdr >= cellCount_)
        throw EInvalidGridOperation(OutOfBoundsMessage("GetContents", AAdr, cellCount_));
    return backing_ ? backing_->GetContents(AAdr) : values_[AAdr];
}

// With a store bound, nothing shown changes here: values_ keeps the old value until the owner
// calls CellShown.
void THexGrid::SetContents(int AAdr, int Value)
{
    if (AAdr < 0 || AAdr >= cellCount_)
        throw EInvalidGridOperation(OutOfBoundsMessage("SetContents", AAdr, cellCount_));
    if (backing_) {
        backing_->SetContents(AAdr, Value);
        return;
    }
    CellShown(AAdr, values_[AAdr], Value);
}

// The store is held by plain pointer and not owned, so it must outlive its use here. Its values
// are copied so that CellShown can later tell a real change; cells beyond the store's end keep
// what they had, and no event is raised.
void THexGrid::SetBacking(TCellStore* store)
{
    backing_ = store;
    if (!backing_)
        return;
    for (int a = 0; a < cellCount_ && a < backing_->CellCount(); ++a)
        values_[static_cast<size_t>(a)] = backing_->GetContents(a);
    update();
}

void THexGrid::CellShown(int AAdr, int OldValue, int Value)
{
    if (AAdr < 0 || AAdr >= cellCount_)
        return;
    // An equal value leaves the mark, the modified flag and the editor alone, but OnCellChanged
    // below is still raised.
    if (Value != values_[AAdr]) {
        values_[AAdr] = Value;
        SetModified(true);
        InvalidateCell(AAdr);
        // The previously marked cell must be repainted too, as it loses the changed font; this has
        // to come before lastChanged_ is overwritten.
        if (lastChanged_ != -1)
            InvalidateCell(lastChanged_);
        lastChanged_ = AAdr;
        NotifyGridValue(this, AAdr);
        if (editCol_ != -1 && editor_ && !editor_->isHidden() &&
            AAdr == coor2adr(editCol_, editRow_)) {
            // Text being typed into this cell is replaced by the new value. With a limit of 2, the
            // value 1234 hexadecimal gives four digits, so the limit is raised to 4 first.
            const QString text = HexText(Value, editor_->maxLength());
            // A longer value must not be cut by the editor's length limit.
            if (text.size() > editor_->maxLength())
                editor_->setMaxLength(static_cast<int>(text.size()));
            editor_->setText(text);
            editor_->setModified(false);
        }
    }
    // Raised last, so a handler that reads the grid finds the new state.
    if (OnCellChanged)
        OnCellChanged(this, AAdr, OldValue, Value);
}

int THexGrid::GetCells(int ACol, int ARow)
{
    // Only the resulting address is range-checked: in five columns, (5, 0) is address 5, the first
    // cell of row 1.
    return GetContents(coor2adr(ACol, ARow));
}

void THexGrid::SetCells(int ACol, int ARow, int Value)
{
    SetContents(coor2adr(ACol, ARow), Value);
}

// Digits are a minimum, not a maximum: 10 with 2 digits gives "0A", 1234 hexadecimal stays "1234",
// and -1 gives "FFFFFFFF" through the unsigned cast.
QString THexGrid::HexText(int value, int digits)
{
    return QString::number(static_cast<std::uint32_t>(value), 16)
        .toUpper()
        .rightJustified(digits, u'0');
}

QString THexGrid::CellText(int ACol, int ARow)
{
    return HexText(GetCells(ACol, ARow), GetEditLimit(ACol, ARow));
}

int THexGrid::ParseHex(const QString& text)
{
    // Wraps like a 32-bit register; the editor's length limit keeps texts
    // to the cell's digit count.
    std::uint32_t v = 0;
    for (QChar c : text) {
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else
            return -1;
        // For "3C" v goes from 0 to 3, then to 3 * 16 + 12 = 60.
        v = v * 16u + static_cast<std::uint32_t>(digit);
    }
    return static_cast<int>(v);
}

void THexGrid::SetDefaultLimit(int value)
{
    defaultLimit_ = value;
    update();
}

int THexGrid::GetEditLimit(int ACol, int ARow)
{
    // The handler receives the default and may overwrite it through the reference.
    int Value = defaultLimit_;
    if (OnGetEditLimit)
        OnGetEditLimit(this, ACol, ARow, Value);
    return Value;
}

// ---- Changed-cell mark -----------------------------------------------------

void THexGrid::SetModified(bool flag)
{
    modified_ = flag;
    // Clearing the flag also forgets the last changed cell, which then goes back to the normal
    // font.
    if (!flag && lastChanged_ != -1) {
        const int old = lastChanged_;
        lastChanged_ = -1;
        InvalidateCell(old);
    }
}

// ---- Selection -------------------------------------------------------------

int THexGrid::GetSelLo() const
{
    // The bounds are inclusive and may stand in either order. Without a selection both are
    // negative, and so is the result.
    return selStart_ < selEnd_ ? selStart_ : selEnd_;
}

int THexGrid::GetSelHi() const
{
    return selStart_ < selEnd_ ? selEnd_ : selStart_;
}

void THexGrid::SetSelStart(int value)
{
    MoveSelBound(selStart_, value);
}

void THexGrid::SetSelEnd(int value)
{
    MoveSelBound(selEnd_, value);
}

// bound refers to selStart_ or selEnd_ itself. Only the cells between its old and new place change
// their look: with 3 to 7 selected, moving the end to 5 repaints 5 to 7.
void THexGrid::MoveSelBound(int& bound, int value)
{
    if (bound == value)
        return;
    // With no selection yet, both ends start at value, so a single cell is selected and bound
    // already equals value below.
    if (selStart_ < 0 || selEnd_ < 0) {
        selStart_ = value;
        selEnd_ = value;
    }
    if (value >= 0)
        InvalidateCells(bound, value);
    else if (GetSelLo() >= 0)
        InvalidateCells(GetSelLo(), GetSelHi());
    bound = value;
    // A negative value for one end removes the whole selection; its cells were queued above, while
    // the bounds were still known.
    if (value < 0) {
        selStart_ = value;
        selEnd_ = value;
    }
    if (OnSelChanged)
        OnSelChanged(this, selStart_, selEnd_);
}

// ---- Options, fonts, colour ------------------------------------------------

QFont THexGrid::FontChanged() const
{
    // Until a font is set, this is a bold copy of the widget font made on each call, so it follows
    // later changes of that font.
    if (fontChangedSet_)
        return fontChanged_;
    QFont f = font();
    f.setBold(true);
    return f;
}

void THexGrid::SetFontChanged(const QFont& font, const QColor& color)
{
    fontChanged_ = font;
    fontChangedColor_ = color;
    fontChangedSet_ = true;
    if (lastChanged_ != -1)
        InvalidateCell(lastChanged_);
}

QFont THexGrid::FontSelected() const
{
    return fontSelectedSet_ ? fontSelected_ : font();
}

QColor THexGrid::FontSelectedColor() const
{
    return fontSelectedSet_ ? fontSelectedColor_ : palette().color(QPalette::HighlightedText);
}

void THexGrid::SetFontSelected(const QFont& font, const QColor& color)
{
    fontSelected_ = font;
    fontSelectedColor_ = color;
    fontSelectedSet_ = true;
    if (GetSelLo() != -1)
        update();
}

void THexGrid::SetColor(const QColor& value)
{
    color_ = value;
    if (editor_)
        Theme::SetColor(editor_, QPalette::Base, color_, Theme::TUse::Back);
    update();
}

// ---- Current cell ----------------------------------------------------------

bool THexGrid::SelectCell(int ACol, int ARow)
{
    bool CanSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, CanSelect);
    return CanSelect;
}

// Checks the range first, then asks OnSelectCell, and only then moves. It also returns true when
// the cell is already current, with no repaint or notification.
bool THexGrid::MoveCurrent(int ACol, int ARow)
{
    if (ACol < 0 || ACol >= colCount_ || ARow < 0 || ARow >= rowCount_)
        return false;
    if (!SelectCell(ACol, ARow))
        return false;
    if (ACol != col_ || ARow != row_) {
        // Both the old and the new cell are queued, since the focus frame leaves one and appears
        // on the other.
        Damage(CellRect(col_, row_));
        col_ = ACol;
        row_ = ARow;
        Damage(CellRect(col_, row_));
        NotifyGridCurrent(this);
    }
    return true;
}

bool THexGrid::SetCol(int value)
{
    return MoveCurrent(value, row_);
}

bool THexGrid::SetRow(int value)
{
    return MoveCurrent(col_, value);
}

// ---- Painting --------------------------------------------------------------

void THexGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The region, not its bounding rectangle: two far-apart cells written
    // in one frame must not repaint everything between them.
    const QRegion region = event->region();
    const QRect area = region.boundingRect();
    for (const QRect& r : region)
        p.fillRect(r, Theme::Back(color_));

    const int vl = options_.Contains(hgoVertLine) ? GridLineWidth() : 0;
    const int hl = options_.Contains(hgoHorzLine) ? GridLineWidth() : 0;
    const int pitchX = colWidth_ + vl;
    const int pitchY = rowHeight_ + hl;
    // Columns and rows touched by the bounding rectangle. With a pitch of 25 and five columns, x
    // from 60 to 130 gives 58 / 25 = 2 up to min(4, 128 / 25) = 4. An area beyond the last cell
    // leaves the first index above the last, and nothing is drawn.
    const int c0 = std::max(0, (area.left() - BorderWidth) / pitchX);
    const int c1 = std::min(colCount_ - 1, (area.right() - BorderWidth) / pitchX);
    const int r0 = std::max(0, (area.top() - BorderWidth) / pitchY);
    const int r1 = std::min(rowCount_ - 1, (area.bottom() - BorderWidth) / pitchY);

    if (c0 <= c1 && r0 <= r1) {
        // Grid lines to the right of and below each cell.
        const QRect first = CellRect(c0, r0);
        const QRect last = CellRect(c1, r1);
        if (vl)
            for (int c = c0; c <= c1; ++c) {
                const QRect cr = CellRect(c, r0);
                p.fillRect(
                    QRect(cr.right() + 1, first.top(), vl, last.bottom() + hl - first.top() + 1),
                    Theme::Line(Theme::GridLine));
            }
        if (hl)
            for (int r = r0; r <= r1; ++r) {
                const QRect cr = CellRect(c0, r);
                p.fillRect(
                    QRect(first.left(), cr.bottom() + 1, last.right() + vl - first.left() + 1, hl),
                    Theme::Line(Theme::GridLine));
            }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const QRect cr = CellRect(c, r);
                // The bounding rectangle may span many cells that did not change; those are
                // skipped here.
                if (region.intersects(cr))
                    DrawCell(p, c, r, cr);
            }
    }

    // Sunken single border.
    const QRect all = rect();
    // A repaint well inside the grid skips the border. Dark lines at the top and left and light
    // ones at the bottom and right make it look sunken.
    if (area.left() < BorderWidth || area.top() < BorderWidth ||
        area.right() >= all.right() - BorderWidth || area.bottom() >= all.bottom() - BorderWidth) {
        p.setClipping(false);
        p.setPen(Theme::Line(QColor(128, 128, 128)));
        p.drawLine(all.left(), all.top(), all.right() - 1, all.top());
        p.drawLine(all.left(), all.top(), all.left(), all.bottom() - 1);
        p.setPen(Theme::Line(QColor(64, 64, 64)));
        p.drawLine(all.left() + 1, all.top() + 1, all.right() - 2, all.top() + 1);
        p.drawLine(all.left() + 1, all.top() + 1, all.left() + 1, all.bottom() - 2);
        p.setPen(Theme::Line(QColor(255, 255, 255)));
        p.drawLine(all.left(), all.bottom(), all.right(), all.bottom());
        p.drawLine(all.right(), all.top(), all.right(), all.bottom());
        p.setPen(Theme::Line(QColor(212, 208, 200)));
        p.drawLine(all.left() + 1, all.bottom() - 1, all.right() - 1, all.bottom() - 1);
        p.drawLine(all.right() - 1, all.top() + 1, all.right() - 1, all.bottom() - 1);
    }
}

const QColor THexGrid::MarkerColor(200, 0, 0);

void THexGrid::SetCellMarked(int AAdr, bool marked)
{
    if (AAdr < 0 || AAdr >= cellCount_ || CellMarked(AAdr) == marked)
        return;
    // The vector is allocated at the first change; until then CellMarked answers false for every
    // address.
    if (marked_.size() < static_cast<size_t>(cellCount_))
        marked_.resize(static_cast<size_t>(cellCount_));
    marked_[static_cast<size_t>(AAdr)] = marked;
    InvalidateCell(AAdr);
    // The breakpoint is part of the cell's accessible name, so its change is announced like a new
    // value.
    NotifyGridValue(this, AAdr);
}

const QColor THexGrid::WatchColor(0, 100, 220);

// Kept apart from the breakpoint marks, so one cell can carry both.
void THexGrid::SetCellWatched(int AAdr, bool watched)
{
    if (AAdr < 0 || AAdr >= cellCount_ || CellWatched(AAdr) == watched)
        return;
    if (watched_.size() < static_cast<size_t>(cellCount_))
        watched_.resize(static_cast<size_t>(cellCount_));
    watched_[static_cast<size_t>(AAdr)] = watched;
    InvalidateCell(AAdr);
    NotifyGridValue(this, AAdr);
}

// Paints in layers, later ones winning: selection background and font, changed font and colour,
// text, focus frame, breakpoint frame, watchpoint corner. A selected cell that changed last keeps
// the highlight background but takes the changed text colour.
void THexGrid::DrawCell(QPainter& p, int ACol, int ARow, const QRect& Rect)
{
    const int a = coor2adr(ACol, ARow);
    unsigned State = 0;
    QColor background = Theme::Back(color_);
    QFont f = font();
    QColor textColor = palette().color(QPalette::Text);
    // Without a selection both bounds are negative, so no address can match.
    if (GetSelLo() <= a && a <= GetSelHi()) {
        background = palette().color(QPalette::Highlight);
        f = FontSelected();
        textColor = FontSelectedColor();
        State |= hgdsSelected;
    }
    p.fillRect(Rect, background);
    if (a == lastChanged_) {
        f = FontChanged();
        textColor = Theme::Fore(fontChangedColor_);
        State |= hgdsChanged;
    }
    p.save();
    // Keeps a text wider than the cell from running into its neighbour.
    p.setClipRect(Rect);
    p.setFont(f);
    p.setPen(textColor);
    p.drawText(Rect.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               CellText(ACol, ARow));
    if (hasFocus() && ACol == col_ && ARow == row_) {
        QPen pen(textColor, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel beyond the rectangle's right and bottom, so it is
        // shrunk by one to stay inside the cell.
        p.drawRect(Rect.adjusted(0, 0, -1, -1));
        State |= hgdsFocused;
    }
    if (CellMarked(a)) {
        p.setPen(QPen(MarkerColor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Rect.adjusted(1, 1, -1, -1));
    }
    if (CellWatched(a)) {
        // A triangle in the top right corner, clear of the digits.
        const int side = std::max(6, Rect.height() / 2);
        const QPoint corner = Rect.topRight();
        const QPoint points[] = {corner, corner - QPoint(side, 0), corner + QPoint(0, side)};
        p.setPen(Qt::NoPen);
        // On a selected cell in the selection's text colour, to stay visible.
        p.setBrush((State & hgdsSelected) ? textColor : WatchColor);
        p.drawPolygon(points, 3);
    }
    p.restore();
    // Called for each cell painted, after the painter is restored. State carries the selected,
    // focused and changed flags, but none for the two markers.
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, Rect, State);
}
