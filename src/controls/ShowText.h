#pragma once
// A small character terminal on screen: the view of a TTerminal (its own, or
// the session's), whose rules are exactly the lines that fit the control,
// wrap at its width, line feed, tabs to multiples of 8, backspace, and
// scrolling at the bottom row with no scroll-back. It measures how many
// characters fit and tells the terminal. Read-only, never focused, deaf to
// the mouse.
#include <QPlainTextEdit>
#include <QStringList>
#include <cstdint>
#include <string>

#include "controls/FramePacer.h"
#include "session/Terminal.h"

class TShowText : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TShowText(QWidget* parent = nullptr);

    // Shows this terminal from now on (null: the view's own).
    void SetTerminal(TTerminal* terminal);
    // The terminal may have changed behind the view's back: the next frame
    // shows it.
    void TerminalChanged()
    {
        if (terminal_->Version() != shownVersion_ && !displayPending_)
            ScheduleDisplay();
    }

    // One character; the low 8 bits are the character code (0-255). The
    // screen follows at the next frame.
    void Write(char c)
    {
        CheckSize();
        terminal_->Write(static_cast<unsigned char>(c));
        if (!displayPending_)
            ScheduleDisplay();
    }
    // Each character up to the terminating NUL; nullptr writes nothing.
    void Write(const char* text);

    // Terminal size from the extent of "x" in the font; remembers the font
    // height and the control's size so a later write notices a change.
    virtual void CalcWinSize();
    // Sets the largest pixel size of family, from maxPixels down to
    // minPixels, at which the box holds columns x rows; where more columns
    // would fit, letter spacing widens the characters to exactly columns.
    // False, with minPixels set, when no size holds them.
    bool FitFont(const QString& family, int maxPixels, int minPixels, int columns, int rows);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int CurLine() const { return terminal_->CurLine(); }
    // A write notices a change of size or font; a terminal fed by someone
    // else (the session) is measured before it is written.
    void Measure() { CheckSize(); }
    // The terminal's lines, characters as written (0-255 as Latin-1).
    const QStringList& Lines() const;
    // What the terminal holds, to be put back later exactly.
    struct TState {
        QStringList lines;
        int curLine = 0;
    };
    TState State() const { return {Lines(), CurLine()}; }
    void SetState(const TState& state);

    // Measures the size once the owner has set position, size and font.
    virtual void Loaded();

    // Keeps the font fixed-pitch: a proportional font is replaced by the
    // system's fixed font of the same size.
    void FontChanged();

    // The screen shows Lines from the next frame on.
    static constexpr int FrameInterval = TFramePacer::FrameInterval;
    bool DisplayPending() const { return displayPending_; }
    // Shows Lines now.
    void UpdateDisplay();

    // The character shown on screen for a stored character (control
    // characters get visible stand-ins).
    static QChar DisplayChar(QChar c);

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CheckSize();
    void RebuildDocument();
    void ScheduleDisplay();
    int FontHeight() const;

    TTerminal own_;
    TTerminal* terminal_ = &own_;
    mutable QStringList lines_;
    mutable std::uint64_t linesVersion_ = ~std::uint64_t{0};
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    int columns_ = 0;
    int rows_ = 0;
    int lastFontHeight_ = 0;
    int lastHeight_ = 0;
    int lastWidth_ = 0;
    bool fixingFont_ = false;
    bool displayPending_ = false;
    TFramePacer* displayPacer_;
};
