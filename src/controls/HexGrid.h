#pragma once
// A grid of integer cells shown as uppercase hexadecimal, with a one-cell
// in-place editor (hexadecimal digits only), mouse range selection and a mark
// on the cell that changed last. On its own it stores the values; bound to a
// store (the session's) it is that store's view: it reads and writes there,
// and the owner tells it of each change (CellShown). Painting is kept to the
// cells that changed, since the running machine writes cells at every
// instruction.
#include "controls/FramePacer.h"
#include "controls/Theme.h"
#include "machine/CellStore.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QLineEdit;
class QMenu;
class QPainter;

// In member order: bit 0 first.
enum THexGridOption { hgoVertLine, hgoHorzLine };

// A set of THexGridOption, one bit per member.
class THexGridOptions {
public:
    constexpr THexGridOptions() = default;
    constexpr THexGridOptions(std::initializer_list<THexGridOption> members)
    {
        for (THexGridOption m : members)
            bits_ |= 1u << m;
    }
    constexpr bool Contains(THexGridOption m) const { return (bits_ >> m) & 1u; }
    constexpr bool operator==(const THexGridOptions&) const = default;

private:
    unsigned bits_ = 0;
};

// Flags of the State argument of OnDrawCell.
enum THexGridDrawState : unsigned {
    hgdsSelected = 1u << 0,
    hgdsFocused = 1u << 1,
    hgdsChanged = 1u << 2
};

class THexGrid;

using TNotifyEvent = std::function<void(THexGrid* Sender)>;
using TSelChangedEvent = std::function<void(THexGrid* Sender, int ASelStart, int ASelEnd)>;
using TGetEditLimitEvent = std::function<void(THexGrid* Sender, int ACol, int ARow, int& Value)>;
using TSelectCellEvent = std::function<void(THexGrid* Sender, int Col, int Row, bool& CanSelect)>;
using TDrawCellEvent =
    std::function<void(THexGrid* Sender, int Col, int Row, QRect Rect, unsigned State)>;
using TGridMouseEvent = std::function<void(THexGrid* Sender, Qt::MouseButton Button,
                                           Qt::KeyboardModifiers Shift, int X, int Y)>;

class THexGrid : public QWidget, public TCellStore {
    Q_OBJECT

public:
    explicit THexGrid(QWidget* parent = nullptr);
    ~THexGrid() override;

    // ---- Geometry ----------------------------------------------------
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Changing the number of cells keeps values by address, zeroes new cells,
    // raises no event.
    void SetColCount(int value);
    void SetRowCount(int value);
    void SetGridSize(int cols, int rows);
    int DefaultColWidth() const { return colWidth_; }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int value);
    int GridLineWidth() const { return 1; }
    // Width of the sunken border on each side.
    static constexpr int BorderWidth = 2;
    // Rectangle of a cell in widget coordinates (without its grid lines).
    QRect CellRect(int ACol, int ARow) const;
    // The cell under a widget position; false over a border or grid-less area.
    bool MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // Size showing every cell, with the border.
    QSize sizeHint() const override;

    int coor2adr(int ACol, int ARow) const { return ACol + ARow * colCount_; }

    // ---- Cell store ----------------------------------------------------
    int CellCount() const override { return cellCount_; }
    // The cell's committed value (never the editor's text).
    int GetContents(int AAdr) override;
    void SetContents(int AAdr, int Value) override;
    // The grid shows and edits this store from now on (null: its own values).
    // A write then goes to the store, which may refuse it (the refusal is
    // thrown); the owner calls CellShown once the store has taken it.
    void SetBacking(TCellStore* store);
    // The cell now holds Value: repaint, mark it as changed last, refresh an
    // open editor on it, raise OnCellChanged.
    void CellShown(int AAdr, int OldValue, int Value);
    int GetCells(int ACol, int ARow);
    void SetCells(int ACol, int ARow, int Value);
    // The shown values by address (the editor's uncommitted text aside).
    const std::vector<int>& Values() const { return values_; }

    // Cell text: uppercase hexadecimal, at least `digits` digits; negative
    // values as their 32-bit two's complement.
    static QString HexText(int value, int digits);
    // The text the cell (ACol, ARow) shows.
    QString CellText(int ACol, int ARow);
    // 0 for an empty text, -1 when a character is not a hexadecimal digit.
    static int ParseHex(const QString& text);

    int DefaultLimit() const { return defaultLimit_; }
    void SetDefaultLimit(int value);
    int GetEditLimit(int ACol, int ARow);

    // ---- Changed-cell mark and modified state --------------------------
    int LastChanged() const { return lastChanged_; }
    bool Modified() const { return modified_; }
    void SetModified(bool flag);

    // ---- Selection -------------------------------------------------------
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    int GetSelLo() const;
    int GetSelHi() const;
    void SetSelStart(int value);
    void SetSelEnd(int value);
    bool Dragging() const { return dragging_; }

    // ---- Options, fonts, colour ----------------------------------------
    THexGridOptions Options() const { return options_; }
    // The grid's own font is the widget font; its colour the palette's text.
    QFont FontChanged() const;
    QColor FontChangedColor() const { return fontChangedColor_; }
    void SetFontChanged(const QFont& font, const QColor& color);
    QFont FontSelected() const;
    QColor FontSelectedColor() const;
    void SetFontSelected(const QFont& font, const QColor& color);
    // Background of unselected cells and of the in-place editor.
    QColor Color() const { return color_; }
    void SetColor(const QColor& value);

    // ---- Current cell ----------------------------------------------------
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Move the current cell; asks SelectCell first, returns whether it moved.
    bool SetCol(int value);
    bool SetRow(int value);
    bool SelectCell(int ACol, int ARow);

    // ---- In-place editor -------------------------------------------------
    void ShowEditor();
    void HideEditor();
    void UpdateText();
    int EditCol() const { return editCol_; }
    int EditRow() const { return editRow_; }
    // nullptr until the first ShowEditor.
    QLineEdit* InplaceEditor() const { return editor_; }
    // Focus the grid, or its editor when that is open.
    void SetFocus();

    // After the owner has set the grid up: every cell 0 (no event).
    void Loaded();

    // Right-button menu shown over the grid (the owner may instead use
    // Qt::CustomContextMenu / Qt::ActionsContextMenu as on any widget).
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    QMenu* PopupMenu() const { return popupMenu_; }

    // Cell repaints are collected and handed to Qt once per frame.
    static constexpr int FrameInterval = TFramePacer::FrameInterval;
    bool RepaintPending() const { return !pendingDamage_.isEmpty() || !dirtyList_.empty(); }
    // Hands the collected cell repaints to Qt now.
    void FlushRepaint();

    // A marker (a breakpoint) framed on the cell; out-of-range addresses are ignored.
    void SetCellMarked(int AAdr, bool marked);
    bool CellMarked(int AAdr) const
    {
        return AAdr >= 0 && static_cast<size_t>(AAdr) < marked_.size() &&
               marked_[static_cast<size_t>(AAdr)];
    }
    static const QColor MarkerColor;
    // A second marker (a watchpoint): a corner of the cell filled.
    void SetCellWatched(int AAdr, bool watched);
    bool CellWatched(int AAdr) const
    {
        return AAdr >= 0 && static_cast<size_t>(AAdr) < watched_.size() &&
               watched_[static_cast<size_t>(AAdr)];
    }
    static const QColor WatchColor;

    // Draws one cell; the painter is set up for the grid.
    void DrawCell(QPainter& painter, int ACol, int ARow, const QRect& Rect);

    // ---- Events (raised as the last step of their operation) -------------
    TCellChangedEvent OnCellChanged;
    // How assistive technology names a cell ("R3", "PC"; its address in
    // hexadecimal when unset) and which cells it may not change.
    std::function<QString(int AAdr)> AccessibleCellLabel;
    std::function<bool(int AAdr)> AccessibleReadOnlyCell;
    TSelChangedEvent OnSelChanged;
    TGetEditLimitEvent OnGetEditLimit;
    TSelectCellEvent OnSelectCell;
    TDrawCellEvent OnDrawCell;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TGridMouseEvent OnMouseDown;
    TGridMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void MoveSelBound(int& bound, int value);
    void SizeChanged(int OldColCount, int OldRowCount);
    // Repaint one cell by address (ignored out of range).
    void InvalidateCell(int AAdr);
    void InvalidateCells(int from, int to);
    // Queues a repaint of r for the next frame.
    void Damage(const QRect& r);

private:
    bool MoveCurrent(int ACol, int ARow);
    void InplaceEditorKeyPress(QKeyEvent* event);
    void EditorTextEdited(const QString& text);
    bool HasEditorFocus() const;

    int colCount_ = 5;
    int rowCount_ = 5;
    int colWidth_ = 24;
    int rowHeight_ = 15;
    int cellCount_ = 25;
    std::vector<int> values_;
    TCellStore* backing_ = nullptr;
    int defaultLimit_ = 2;
    QFont fontChanged_;
    QColor fontChangedColor_;
    QFont fontSelected_;
    QColor fontSelectedColor_;
    int selStart_ = -1;
    int selEnd_ = -1;
    QPoint dragStart_;
    int lastChanged_ = -1;
    THexGridOptions options_{hgoVertLine, hgoHorzLine};
    int editCol_ = -1;
    int editRow_ = -1;
    bool modified_ = false;
    bool dragging_ = false;
    QLineEdit* editor_ = nullptr;
    QColor color_ = Theme::GridBack;
    int col_ = 0;
    int row_ = 0;
    QMenu* popupMenu_ = nullptr;
    // Until the owner sets them, the two fonts follow the grid font.
    bool fontChangedSet_ = false;
    bool fontSelectedSet_ = false;
    bool hidingEditor_ = false;
    QRegion pendingDamage_;
    // Cells marked for the next frame (by address), and the marks.
    std::vector<int> dirtyList_;
    std::vector<bool> marked_;
    std::vector<bool> watched_;
    std::vector<char> dirtyCells_;
    TFramePacer* repaintPacer_;
};
