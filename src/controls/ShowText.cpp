/*
 * Shows a TTerminal's lines as a plain text document. Written characters reach the terminal at
 * once, but the document is rebuilt later, by the frame pacer through UpdateDisplay, and in one go
 * however many writes came before. Font and widget size give the columns and rows, which the
 * terminal must be told before it is written to, so that it wraps at the present width. The
 * terminal's version number tells both the line cache and the screen whether they are out of date.
 */
#include "controls/ShowText.h"

#include "controls/Theme.h"
#include "controls/Zform.h"

#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

TShowText::TShowText(QWidget* parent)
    : QPlainTextEdit(parent), displayPacer_(new TFramePacer(this, [this] { UpdateDisplay(); }))
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setCursor(Qt::ArrowCursor);
    document()->setDocumentMargin(1);

    Theme::SetColor(this, QPalette::Base, Theme::OutputBack, Theme::TUse::Back);
    Theme::SetColor(this, QPalette::Text, Theme::OutputText, Theme::TUse::Fore);
    setFont(SubstituteFont(QStringLiteral("Terminal"), 10, true));
    resize(169, 57);
}

// Each try really sets the font and measures it, so the terminal is resized along the way. After a
// failure the last font tried stays set.
bool TShowText::FitFont(const QString& family, int maxPixels, int minPixels, int columns, int rows)
{
    for (int pixels = maxPixels; pixels >= minPixels; --pixels) {
        QFont font = SubstitutePixelFont(family, pixels, true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        setFont(font);
        CalcWinSize();
        if (rows_ < rows || columns_ < columns)
            continue;
        if (columns_ > columns) {
            // Half a column to spare either way.
            const QFontMetricsF fm(font);
            const qreal advance = fm.horizontalAdvance(QStringLiteral("xxxxxxxxxx")) / 10;
            const qreal clientW = contentsRect().width() - 2 * document()->documentMargin();
            // With 324 pixels for 40 columns, each gets 324 / 40.5 = 8; a font advancing 7 is
            // given 1 more. Measured again, 324 / 8 = 40.5 is cut to 40, and the spare half keeps
            // rounding from making it 39 or 41.
            font.setLetterSpacing(QFont::AbsoluteSpacing, clientW / (columns + 0.5) - advance);
            setFont(font);
            CalcWinSize();
        }
        return columns_ == columns && rows_ >= rows;
    }
    return false;
}

int TShowText::FontHeight() const
{
    return QFontMetrics(font()).height();
}

void TShowText::CalcWinSize()
{
    const QFontMetricsF fm(font());
    // Over a run of characters, so that letter spacing counts.
    const qreal w = fm.horizontalAdvance(QStringLiteral("xxxxxxxxxx")) / 10;
    const qreal h = fm.lineSpacing();
    // The text area is inside the frame, less the document's margin. Taken
    // from the widget's own size: the viewport is laid out only once shown.
    ensurePolished();
    const QRect client = contentsRect();
    const qreal margin = document()->documentMargin();
    const qreal clientW = client.width() - 2 * margin;
    const qreal clientH = client.height() - 2 * margin;
    // Part columns are cut off: 166 pixels at 8 each give 20 columns and leave 6 unused. A box
    // smaller than its margins gives 0, not a negative count.
    columns_ = w > 0 ? std::max(0, static_cast<int>(clientW / w)) : 0;
    rows_ = h > 0 ? std::max(0, static_cast<int>(clientH / h)) : 0;
    lastFontHeight_ = FontHeight();
    lastHeight_ = height();
    lastWidth_ = width();
    terminal_->Resize(columns_, rows_);
}

void TShowText::Loaded()
{
    CalcWinSize();
}

void TShowText::CheckSize()
{
    // Runs for each character written, so it compares three remembered numbers and measures again
    // only when one differs.
    if (FontHeight() == lastFontHeight_ && height() == lastHeight_ && width() == lastWidth_)
        return;
    CalcWinSize(); // the terminal cuts what no longer fits
    ScheduleDisplay();
}

void TShowText::SetTerminal(TTerminal* terminal)
{
    // The terminal is borrowed, not owned: it must outlive this view or be replaced here first. It
    // takes on this view's size at once.
    terminal_ = terminal ? terminal : &own_;
    terminal_->Resize(columns_, rows_);
    ScheduleDisplay();
}

const QStringList& TShowText::Lines() const
{
    // Converted again only when the version has moved. The reference returned is to this cache, so
    // its content changes with a later call.
    if (linesVersion_ != terminal_->Version()) {
        lines_.clear();
        // Latin-1 maps each byte to the character of the same number, and the explicit size keeps
        // NULs within a line. SetState's toLatin1 is the exact way back.
        for (const std::string& line : terminal_->Lines())
            lines_.append(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
        linesVersion_ = terminal_->Version();
    }
    return lines_;
}

void TShowText::Write(const char* text)
{
    if (!text)
        return;
    for (; *text; ++text)
        Write(*text);
}

void TShowText::SetState(const TState& state)
{
    TTerminal::TState t;
    for (const QString& line : state.lines)
        t.lines.push_back(line.toLatin1().toStdString());
    t.curLine = state.curLine;
    terminal_->SetState(t);
    ScheduleDisplay();
}

void TShowText::ScheduleDisplay()
{
    // The screen follows once per frame: a program may print far faster
    // than a text document can be edited and shown character by character.
    displayPending_ = true;
    displayPacer_->Schedule();
}

void TShowText::UpdateDisplay()
{
    // May be called directly, ahead of the pacer; cancelling drops the frame that would otherwise
    // follow for the same text.
    displayPacer_->Cancel();
    if (!displayPending_)
        return;
    displayPending_ = false;
    RebuildDocument();
}

void TShowText::RebuildDocument()
{
    QStringList shown;
    const QStringList& lines = Lines();
    shownVersion_ = terminal_->Version();
    shown.reserve(lines.size());
    for (const QString& line : lines) {
        // Works on a copy, so that Lines() and State() keep the characters as written.
        QString s = line;
        for (QChar& c : s)
            c = DisplayChar(c);
        shown.append(s);
    }
    setPlainText(shown.join(QLatin1Char('\n')));
}

QChar TShowText::DisplayChar(QChar c)
{
    // Control characters are stored as written but would break the line
    // layout (CR) or show nothing: show their control-picture glyphs.
    const char16_t u = c.unicode();
    // CR (13) becomes U+240D and NUL U+2400. DEL (127) lies outside that run and has its own
    // picture, U+2421.
    if (u < 32)
        return QChar(char16_t(0x2400 + u));
    if (u == 127)
        return QChar(char16_t(0x2421));
    return c;
}

void TShowText::FontChanged()
{
    // setFont below raises another FontChange, which comes back here through changeEvent; the flag
    // ends that recursion.
    if (fixingFont_ || IsFixedPitchFont(font()))
        return;
    fixingFont_ = true;
    QFont fixed = font();
    // pixelSize() is -1 for a font set in points, so the size is passed on in the unit it was
    // given in.
    const QFont sub = fixed.pixelSize() > 0
                          ? SubstitutePixelFont(fixed.family(), fixed.pixelSize(), true)
                          : SubstituteFont(fixed.family(), fixed.pointSizeF(), true);
    fixed.setFamilies(sub.families().isEmpty() ? QStringList{sub.family()} : sub.families());
    fixed.setFixedPitch(true);
    fixed.setStyleHint(QFont::TypeWriter);
    setFont(fixed);
    fixingFont_ = false;
}

void TShowText::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FontChanged();
}

// No caret, no selection, no context menu, no scroll-back.
void TShowText::mousePressEvent(QMouseEvent* event)
{
    // Accepted without calling the base class: the editor does nothing with it, and it doesn't
    // travel on to the parent widget. The other mouse handlers and the wheel do the same.
    event->accept();
}

void TShowText::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void TShowText::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void TShowText::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void TShowText::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
}

void TShowText::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void TShowText::keyPressEvent(QKeyEvent* event)
{
    // Ignored rather than accepted, so that the key goes on to the parent widget.
    event->ignore();
}
