/*
 * Shows a hex grid to screen readers as a table whose cells are items of their own, though they
 * are not widgets. A cell's address in the grid is also its child index in the accessible tree and
 * in the events raised, which ties the parts together. The Notify functions tell of the current
 * cell, the editor and new values; events pass through RaiseAccessibilityEvent() to the observer
 * and to Qt, and name changes first collect in one queue for a frame. InstallGridAccessibility()
 * has to run before a grid's interface is first asked for.
 */
#include "controls/GridAccessible.h"

#include "controls/HexGrid.h"
#include "controls/FramePacer.h"
#include "controls/ItemAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <set>
#include <utility>
#include <vector>

namespace {

// Interfaces and events of the rooms' custom widgets wait for the next frame
// where many come at once (a load writes every cell).
class TNameChanges : public QObject {
public:
    static TNameChanges& Instance()
    {
        static auto* instance = new TNameChanges(qApp);
        return *instance;
    }
    void Add(QObject* object, int child)
    {
        // A cell written again within the frame is not queued twice. The event carries only the
        // index, not the text, so the one event stands for the latest value as well.
        if (!keys_.insert({object, child}).second)
            return;
        pending_.emplace_back(object, child);
        if (!timer_.isActive())
            timer_.start(TFramePacer::FrameInterval, Qt::PreciseTimer, this);
    }
    void Flush()
    {
        timer_.stop();
        // The batch is taken out before events are raised: a listener that causes new name changes
        // then fills a fresh batch and restarts the timer, rather than growing the vector being
        // walked.
        auto pending = std::move(pending_);
        pending_.clear();
        keys_.clear();
        for (const auto& [object, child] : pending) {
            if (!object)
                continue;
            QAccessibleEvent name(object.data(), QAccessible::NameChanged);
            name.setChild(child);
            RaiseAccessibilityEvent(&name);
        }
    }

protected:
    void timerEvent(QTimerEvent*) override { Flush(); }

private:
    using QObject::QObject;
    std::vector<std::pair<QPointer<QObject>, int>> pending_;
    // Raw pointers serve only for comparison here and are not followed; pending_ holds the guarded
    // ones.
    std::set<std::pair<const QObject*, int>> keys_;
    QBasicTimer timer_;
};

// The grid has the focus, or its in-place editor has it.
bool Focused(const THexGrid* grid)
{
    const QWidget* f = QApplication::focusWidget();
    return f && (f == grid || grid->isAncestorOf(f));
}

class TGridAccessible;

class TGridCellAccessible : public TItemAccessible<THexGrid>, public QAccessibleTableCellInterface {
public:
    TGridCellAccessible(THexGrid* grid, int address) : TItemAccessible(grid, address) {}

    // A client may keep a cell after the grid has gone or been given fewer cells, so text(),
    // rect() and state() test this first.
    bool isValid() const override { return owner_ && index_ < owner_->CellCount(); }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const QString label = Label();
        const QString value = Value();
        switch (t) {
        case QAccessible::Name:
            // With both marks set, a label 12 and a value FF read, untranslated, 12: FF,
            // breakpoint, watchpoint.
            return WithWatchpoint(
                WithBreakpoint(label + QStringLiteral(": ") + value, owner_->CellMarked(index_)),
                owner_->CellWatched(index_));
        case QAccessible::Value: return value;
        // The table carries the description and the help, once.
        default: return {};
        }
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        const int value = THexGrid::ParseHex(text);
        if (t != QAccessible::Value || !isValid() || ReadOnly() || value < 0)
            return;
        try {
            owner_->SetContents(index_, value);
        } catch (const EInvalidGridOperation&) {
            // Too wide for the cell: refused, the cell keeps its value.
        }
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = owner_->CellRect(Col(), Row());
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = !ReadOnly();
        s.selectable = true;
        const bool current = Col() == owner_->Col() && Row() == owner_->Row();
        // active marks the current cell even while the focus is elsewhere; focused needs the grid
        // or its editor to have it too.
        s.active = current;
        s.focused = current && Focused(owner_);
        s.selected = isSelected();
        s.readOnly = ReadOnly();
        s.invisible = !owner_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a bare void*, so the cast to the exact base must come first: with several
        // bases the table cell part need not lie at the same address as this.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override
    {
        // The selection is one run of addresses with both ends included, and may begin and end in
        // mid-row.
        return isValid() && owner_->GetSelLo() <= index_ && index_ <= owner_->GetSelHi();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Col(); }
    int rowIndex() const override { return Row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Cells are numbered row by row: with 16 columns, address 35 is column 3 (35 % 16) of row 2
    // (35 / 16).
    int Col() const { return index_ % owner_->ColCount(); }
    int Row() const { return index_ / owner_->ColCount(); }
    QString Label() const
    {
        if (owner_->AccessibleCellLabel)
            return owner_->AccessibleCellLabel(index_);
        return THexGrid::HexText(index_, 2);
    }
    QString Value() const { return owner_->CellText(Col(), Row()); }
    bool ReadOnly() const
    {
        return owner_->AccessibleReadOnlyCell && owner_->AccessibleReadOnlyCell(index_);
    }
};

class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TGridAccessible(THexGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    // The cast holds because GridFactory() makes this interface only for grids. object() is null
    // once the grid is destroyed, so the functions outside the class test isValid() before using
    // it.
    THexGrid* Grid() const { return static_cast<THexGrid*>(object()); }

    QAccessibleInterface* Cell(int address) const
    {
        return cells_.Get(Grid(), address, Grid()->CellCount());
    }
    int CurrentAddress() const { return Grid()->coor2adr(Grid()->Col(), Grid()->Row()); }

    // The tree.
    int childCount() const override { return Grid()->CellCount(); }
    QAccessibleInterface* child(int index) const override { return Cell(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The role is checked before the lookup, so an interface that is not a cell gives -1 at
        // once.
        if (!child || child->role() != QAccessible::Cell)
            return -1;
        return cells_.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = Grid()->mapFromGlobal(QPoint(x, y));
        int col = 0, row = 0;
        if (!Grid()->MouseToCell(p.x(), p.y(), col, row))
            return nullptr;
        return Cell(Grid()->coor2adr(col, row));
    }
    QAccessibleInterface* focusChild() const override
    {
        // While the in-place editor has the focus, the grid's current cell is still given as the
        // focused child.
        if (!Focused(Grid()))
            return nullptr;
        return Cell(CurrentAddress());
    }
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = Grid()->toolTip();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Checked before the address is worked out: with 16 columns, column 16 of row 0 would
        // otherwise come out as address 16, the first cell of row 1.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return Cell(Grid()->coor2adr(column, row));
    }
    int columnCount() const override { return Grid()->ColCount(); }
    int rowCount() const override { return Grid()->RowCount(); }
    int selectedCellCount() const override
    {
        const int lo = Grid()->GetSelLo(), hi = Grid()->GetSelHi();
        // Both ends are counted, so 3 to 5 gives 3 cells; a negative end means nothing is
        // selected.
        return lo < 0 || hi < 0 ? 0 : hi - lo + 1;
    }
    // A selection is a run of addresses, not of whole rows or columns, so the row and column
    // queries report none and requests to select them are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        const int lo = Grid()->GetSelLo(), hi = Grid()->GetSelHi();
        for (int a = lo; lo >= 0 && a <= hi; ++a)
            cells << Cell(a);
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TItemInterfaces<TGridCellAccessible> cells_;
};

QAccessibleInterface* GridFactory(const QString& className, QObject* object)
{
    // Qt offers the class names from the object's own up through its base classes, so a class
    // derived from THexGrid ends up here too. Null leaves the object to other factories.
    if (className == QLatin1String("THexGrid") && object && object->isWidgetType())
        return new TGridAccessible(static_cast<THexGrid*>(object));
    return nullptr;
}

// A grid made before the factory was installed keeps Qt's plain interface.
TGridAccessible* InterfaceOf(THexGrid* grid)
{
    return dynamic_cast<TGridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

} // namespace

void InstallGridAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}

namespace {
std::function<void(QAccessibleEvent*)>& Observer()
{
    static std::function<void(QAccessibleEvent*)> observer;
    return observer;
}
} // namespace

bool AccessibilityListening()
{
    return QAccessible::isActive() || Observer();
}

void SetAccessibilityObserver(std::function<void(QAccessibleEvent*)> observer)
{
    Observer() = std::move(observer);
}

void RaiseAccessibilityEvent(QAccessibleEvent* event)
{
    // The observer sees events even when no assistive program is active; with both present, each
    // gets the event, the observer first.
    if (Observer())
        Observer()(event);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
}

QString WithBreakpoint(const QString& name, bool breakpoint)
{
    if (!breakpoint)
        return name;
    return name + QStringLiteral(", ") + QCoreApplication::translate("THexGrid", "breakpoint");
}

QString WithWatchpoint(const QString& name, bool watchpoint)
{
    if (!watchpoint)
        return name;
    return name + QStringLiteral(", ") + QCoreApplication::translate("THexGrid", "watchpoint");
}

void RaiseNameChanged(QObject* object, int child)
{
    if (AccessibilityListening())
        TNameChanges::Instance().Add(object, child);
}

void FlushNameChanges()
{
    // Sends what is waiting at once; the frame timer is stopped.
    TNameChanges::Instance().Flush();
}

namespace {
void RaiseCurrent(THexGrid* grid, bool focus)
{
    TGridAccessible* table = InterfaceOf(grid);
    if (!table || !table->isValid())
        return;
    const int address = table->CurrentAddress();
    // Focus is claimed only while the grid or its editor has it; the selection event below goes
    // out in either case.
    if (focus && Focused(grid)) {
        QAccessibleEvent event(grid, QAccessible::Focus);
        event.setChild(address);
        RaiseAccessibilityEvent(&event);
    }
    QAccessibleEvent selection(grid, QAccessible::Selection);
    selection.setChild(address);
    RaiseAccessibilityEvent(&selection);
}
} // namespace

void NotifyGridCurrent(THexGrid* grid)
{
    if (!AccessibilityListening() || !grid->isVisible())
        return;
    RaiseCurrent(grid, true);
}

void NotifyGridFocusIn(THexGrid* grid, QWidget* focused)
{
    if (!AccessibilityListening() || !grid->isVisible())
        return;
    // Qt reports the focused widget after this focus-in; the current cell
    // follows, so the cell is what a screen reader is left on. Not when the
    // focus has moved on meanwhile (the grid passes it to an open editor,
    // which reports itself).
    QMetaObject::invokeMethod(
        grid,
        [grid, focused = QPointer<QWidget>(focused)] {
            // The grid is the context of the queued call, which is dropped if the grid is
            // destroyed first, so a plain pointer to it will do; the focused widget can go on its
            // own and needs the QPointer.
            if (focused && QApplication::focusWidget() == focused)
                RaiseCurrent(grid, true);
        },
        Qt::QueuedConnection);
}

// Names the in-place editor after the current cell, because a bare line edit would not tell a
// screen reader which cell it edits. The editor must therefore already be open on that cell.
void NotifyGridEditor(THexGrid* grid)
{
    QLineEdit* editor = grid->InplaceEditor();
    TGridAccessible* table = InterfaceOf(grid);
    if (!editor || !table || !table->isValid())
        return;
    const int address = table->CurrentAddress();
    editor->setAccessibleName(grid->AccessibleCellLabel ? grid->AccessibleCellLabel(address)
                                                        : THexGrid::HexText(address, 2));
    editor->setAccessibleDescription(grid->accessibleName().isEmpty() ? grid->toolTip()
                                                                      : grid->accessibleName());
}

// Only queued, so three writes to one cell within a frame end as one event.
void NotifyGridValue(THexGrid* grid, int address)
{
    // A cell's value is in its name; cells have no value interface.
    RaiseNameChanged(grid, address);
}
