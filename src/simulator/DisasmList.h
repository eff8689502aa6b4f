#pragma once
// The disassembly list: a fixed number of text lines, one selected line and a
// top line, painted by itself. Item views cost far too much for a list that
// changes at every instruction of a run, so a line change repaints only that
// line and nothing is laid out.
#include <QAbstractScrollArea>
#include <QColor>
#include <functional>
#include <string>
#include <vector>

#include "session/Session.h"

// The session's list follower writes to it as its line sink.
class TDisasmList : public QAbstractScrollArea, public TDisasmSink {
    Q_OBJECT

public:
    static constexpr int LineCount = 128;
    static constexpr int ItemHeight = 13;

    explicit TDisasmList(QWidget* parent = nullptr);

    int Count() const { return LineCount; }
    QString Item(int index) const;
    const std::string& ItemText(int index) const { return lines_[index]; }
    // Out-of-range indexes are ignored.
    void SetItem(int index, std::string text);

    // -1 for none. Selecting a line scrolls it into view.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    int TopIndex() const { return topIndex_; }
    // A negative line leaves the view as it is; otherwise the view scrolls
    // as far as it can toward that line.
    void SetTopIndex(int index);
    // Lines fully visible in the viewport (at least one).
    int VisibleLines() const;
    // The line under a viewport position, -1 below the last line.
    int ItemAtPos(const QPoint& viewportPos) const;
    QRect ItemRect(int index) const;

    // A marker (a breakpoint) on a line: a red bullet at its right end.
    void SetMarked(int index, bool marked);
    bool Marked(int index) const { return index >= 0 && index < LineCount && marks_[index]; }
    static const QColor MarkerColor;

    // Redraw suspension for bulk writers: while suspended nothing is
    // repainted; resuming repaints once.
    void SetRedraw(bool enabled);
    bool RedrawEnabled() const { return redraw_; }

    // ---- As the session's line sink ------------------------------------
    void SetLine(int line, const std::string& text) override { SetItem(line, text); }
    void SelectLine(int line) override { SetItemIndex(line); }
    void SetTopLine(int line) override { SetTopIndex(line); }
    int TopLine() const override { return TopIndex(); }

    std::function<void()> OnDblClick;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateScrollRange();
    void InvalidateItem(int index);
    void MakeVisible(int index);

    std::vector<std::string> lines_;
    std::vector<bool> marks_ = std::vector<bool>(LineCount);
    int itemIndex_ = -1;
    int topIndex_ = 0;
    bool redraw_ = true;
    bool settingScroll_ = false;
};
