#pragma once
// The debugger's side of an assembler editor: a gutter with line numbers and
// breakpoints, the source map of the editor's last assembly into memory, and
// the highlight of the line whose code is at PC.
#include <QColor>
#include <QObject>
#include <QString>
#include <QTextCursor>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "session/SourceMap.h"

class TAsmTextEdit;

class TSourceDebug : public QObject {
    Q_OBJECT

public:
    explicit TSourceDebug(TAsmTextEdit& edit, QObject* parent = nullptr);

    // ---- Gutter ------------------------------------------------------------
    void SetGutterVisible(bool visible);
    bool GutterVisible() const;
    QWidget* Gutter() const { return gutter_; }
    int GutterWidth() const;
    // The line (0-based) at a gutter position, -1 below the text.
    int LineAt(int y) const;

    // ---- Breakpoints on lines: they move with their line as text is edited.
    bool Breakpoint(int line) const;
    void ToggleBreakpoint(int line);
    std::vector<int> BreakpointLines() const;
    void ClearBreakpoints();
    // A line breakpoint was set or removed (line, on).
    std::function<void(int, bool)> BreakpointToggled;

    // ---- Source map ----------------------------------------------------------
    // The editor's assembly is in memory: lines[address] produced the byte.
    void Map(const std::array<int, 256>& lines);
    // Memory changed from elsewhere, or the text was edited: the map is void.
    void EndMapping();
    bool Mapped() const { return map_.Mapped(); }
    // The first address whose byte the line produced, -1 for none.
    int AddressOfLine(int line) const { return map_.AddressOf(line); }
    // Highlights the line whose code is at address (and scrolls to it);
    // without a map, or for an address no line produced, nothing is highlighted.
    void ShowAddress(int address);
    int CurrentLine() const { return currentLine_; }

    static const QColor CurrentLineColor;
    static const QColor GutterColor;
    static const QColor MarkerColor;

    void PaintGutter(QPaintEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextChanged();
    void UpdateHighlight();
    void Tidy();

    TAsmTextEdit& edit_;
    QWidget* gutter_;
    std::vector<QTextCursor> breakpoints_; // at the start of their line
    TSourceMap map_;
    QString mappedText_;
    int currentLine_ = -1;
};
