#pragma once
// A grid that only carries texts (column and row headers, register names):
// disabled, borderless, painted in the window's colour.
#include <QColor>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "controls/Theme.h"

class TLabelGrid : public QWidget {
    Q_OBJECT

public:
    TLabelGrid(int cols, int rows, int colWidth, int rowHeight, bool vertLines, bool horzLines,
               QWidget* parent = nullptr);

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    QString Cell(int col, int row) const { return cells_.value(col + row * cols_); }
    void SetCell(int col, int row, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cols_, rows_, colWidth_, rowHeight_;
    bool vertLines_, horzLines_;
    QStringList cells_;
};

// The main window's status bar panels: 0 and 1 plain, 2 the status in its
// colour (green running, red stopped, black ready, blue a selection or note).
class TStatusPanels : public QWidget {
    Q_OBJECT

public:
    explicit TStatusPanels(QWidget* parent = nullptr);

    static constexpr int PanelCount = 3;
    QString PanelText(int panel) const { return texts_[panel]; }
    void SetPanelText(int panel, const QString& text);
    int PanelWidth(int panel) const;
    QRect PanelRect(int panel) const;
    // The longest text panel 0 or 1 will show: the panel is at least as wide
    // as that text needs in the font in use (which zoom may change).
    void SetLongestText(int panel, const QString& text);

    // Panel 2.
    void SetStatus(const QString& text, const QColor& color);
    QColor StatusColor() const { return statusColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString texts_[PanelCount];
    QString longest_[PanelCount];
    QColor statusColor_ = Theme::StatusReady;
};
