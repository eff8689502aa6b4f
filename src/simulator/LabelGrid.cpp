/*
 * Paints two text-only widgets: a grid of fixed captions and the three panels of the status bar.
 * Both store their texts, and a setter stores first and then requests a repaint. The panels'
 * geometry is computed anew at each use from the font, the longest expected texts and the widget's
 * width, so painting and partial updates agree on where a panel lies.
 */
#include "simulator/LabelGrid.h"

#include "simulator/StatusAccessible.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "controls/Theme.h"

TLabelGrid::TLabelGrid(int cols, int rows, int colWidth, int rowHeight, bool vertLines,
                       bool horzLines, QWidget* parent)
    : QWidget(parent), cols_(cols), rows_(rows), colWidth_(colWidth), rowHeight_(rowHeight),
      vertLines_(vertLines), horzLines_(horzLines)
{
    // Fills the list up front because SetCell assigns by index, which needs the entry to exist.
    // Cells lie row by row: in a grid of 16 columns, column 2 of row 1 is entry 18.
    for (int i = 0; i < cols * rows; ++i)
        cells_.append(QString());
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}

void TLabelGrid::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return;
    cells_[col + row * cols_] = text;
    update();
}

void TLabelGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Window));
    p.setPen(pal.color(QPalette::Disabled, QPalette::Mid));
    // Each cell is followed by one pixel for the line. With a column width of 24 the pitch is 25:
    // cell 0 covers x 0 to 23, the line is at 24, and the text of cell 1 starts at 28.
    const int pitchX = colWidth_ + 1;
    const int pitchY = rowHeight_ + 1;
    if (vertLines_)
        for (int c = 1; c < cols_; ++c)
            p.drawLine(c * pitchX - 1, 0, c * pitchX - 1, height());
    if (horzLines_)
        for (int r = 1; r < rows_; ++r)
            p.drawLine(0, r * pitchY - 1, width(), r * pitchY - 1);
    // Disabled only so they take no input: the names stay as readable as the cells.
    p.setPen(pal.color(QPalette::Active, QPalette::WindowText));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            p.drawText(QRect(c * pitchX + 3, r * pitchY + 1, colWidth_ - 3, rowHeight_),
                       Qt::AlignLeft | Qt::AlignVCenter, cells_[c + r * cols_]);
}

TStatusPanels::TStatusPanels(QWidget* parent) : QWidget(parent) {}

void TStatusPanels::SetPanelText(int panel, const QString& text)
{
    // An unchanged text causes neither a repaint nor a notification.
    if (panel < 0 || panel >= PanelCount || texts_[panel] == text)
        return;
    texts_[panel] = text;
    update(PanelRect(panel));
    // Comes after the text is stored, so that whoever is notified reads the new one.
    NotifyStatusPanel(this, panel);
}

void TStatusPanels::SetStatus(const QString& text, const QColor& color)
{
    statusColor_ = color;
    SetPanelText(2, text);
    // SetPanelText returns early for an equal text, so a change of colour alone needs this
    // repaint.
    update(PanelRect(2));
}

void TStatusPanels::SetLongestText(int panel, const QString& text)
{
    // The last panel is refused because it takes whatever width is left.
    if (panel < 0 || panel >= PanelCount - 1)
        return;
    longest_[panel] = text;
    // Repaints everything, since a new width for one panel also moves the panels to its right.
    update();
}

// If the longest text of panel 0 measures 80 pixels, the panel is 89 wide; at 50 it stays at its
// least width of 70. With 89 and 60 taken from a widget 400 wide, panel 2 gets 251, and 0 when
// nothing is left.
int TStatusPanels::PanelWidth(int panel) const
{
    // Frame and margins as paintEvent draws them: 2 + 2 on the left, 2 + 2
    // on the right, and a pixel to spare.
    const auto fitted = [this](int i, int least) {
        return std::max(least, fontMetrics().horizontalAdvance(longest_[i]) + 9);
    };
    switch (panel) {
    case 0: return fitted(0, 70);
    case 1: return fitted(1, 60);
    default: return std::max(0, width() - PanelWidth(0) - PanelWidth(1));
    }
}

QRect TStatusPanels::PanelRect(int panel) const
{
    int left = 0;
    for (int i = 0; i < panel; ++i)
        left += PanelWidth(i);
    return QRect(left, 0, PanelWidth(panel), height());
}

void TStatusPanels::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < PanelCount; ++i) {
        // The frame stops 2 pixels short of the panel, which leaves a gap before the next one.
        const QRect frame = PanelRect(i).adjusted(0, 0, -2, 0);
        qDrawShadePanel(&p, frame, palette(), true, 1);
        const QRect inner = frame.adjusted(2, 1, -2, -1);
        if (i == 2) {
            p.fillRect(inner, palette().color(QPalette::Window));
            p.setPen(Theme::Fore(statusColor_));
            p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, texts_[i]);
            continue;
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, texts_[i]);
    }
}
