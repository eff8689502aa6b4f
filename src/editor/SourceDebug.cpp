/*
 * Paints a strip of line numbers and breakpoint dots beside an assembler editor and highlights the
 * source line that belongs to an address. Breakpoints are text cursors in the editor's document,
 * so edits carry them along, and Tidy brings them back to one per line. Map stores an address
 * table with a snapshot of the text; the first edit that differs from the snapshot drops both.
 * ShowAddress turns an address into currentLine_ through that table, and the editor's highlight
 * and the gutter are both drawn from currentLine_.
 */
#include "editor/SourceDebug.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "controls/Theme.h"
#include "editor/AsmEdit.h"

// Base colours: the drawing code below passes them through Theme::Back or Theme::Fore at each use,
// so the theme is applied then and not here.
const QColor TSourceDebug::CurrentLineColor = Theme::CurrentLine;
const QColor TSourceDebug::GutterColor = Theme::GutterBack;
const QColor TSourceDebug::MarkerColor(200, 0, 0);

namespace {

// Keeps no state of its own: painting and clicks go to the TSourceDebug it refers to, which must
// outlive its last event.
class TGutter : public QWidget {
public:
    TGutter(TSourceDebug& debug, QWidget* parent) : QWidget(parent), debug_(debug)
    {
        setObjectName(QStringLiteral("SourceGutter"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override { debug_.PaintGutter(event); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const int line = debug_.LineAt(event->position().toPoint().y());
        if (line >= 0)
            debug_.ToggleBreakpoint(line);
    }

private:
    TSourceDebug& debug_;
};

} // namespace

TSourceDebug::TSourceDebug(TAsmTextEdit& edit, QObject* parent)
    : QObject(parent), edit_(edit), gutter_(new TGutter(*this, &edit))
{
    // The editor's highlight stores a finished colour, so it has to be built again when the theme
    // changes.
    Theme::OnChange(this, [this] { UpdateHighlight(); });
    gutter_->hide();
    // A non-zero dy means the text scrolled: the pixels are shifted and only the uncovered strip
    // is repainted. Otherwise just the rows of r are.
    connect(&edit_, &QPlainTextEdit::updateRequest, gutter_, [this](const QRect& r, int dy) {
        if (dy)
            gutter_->scroll(0, dy);
        else
            gutter_->update(0, r.y(), gutter_->width(), r.height());
    });
    connect(&edit_, &QPlainTextEdit::blockCountChanged, this, [this] {
        // Without this test a change in the number of lines would show a gutter that was hidden.
        if (GutterVisible())
            SetGutterVisible(true); // the width follows the number of digits
    });
    connect(&edit_, &QPlainTextEdit::textChanged, this, &TSourceDebug::TextChanged);
    edit_.installEventFilter(this);
}

// ---------------------------------------------------------------------------
// Gutter

int TSourceDebug::GutterWidth() const
{
    const int digits = std::max(3, static_cast<int>(QString::number(edit_.blockCount()).size()));
    // 14 pixels on the left hold the breakpoint dot (2 + 10) and 4 stay free on the right. With
    // digits 8 pixels wide, 1200 lines need 14 + 32 + 4 = 50. PaintGutter uses the same 14 and 4,
    // so change them together.
    return 14 + edit_.fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits + 4;
}

bool TSourceDebug::GutterVisible() const
{
    // isHidden tells whether the gutter itself was hidden; isVisible would also be false while the
    // editor's window is not shown yet.
    return !gutter_->isHidden();
}

void TSourceDebug::SetGutterVisible(bool visible)
{
    // Also called with true for a gutter already shown, to recompute its width and place. Width 0
    // gives the margin back to the text.
    const int width = visible ? GutterWidth() : 0;
    edit_.SetLeftMargin(width);
    const QRect cr = edit_.contentsRect();
    gutter_->setGeometry(cr.left(), cr.top(), width, cr.height());
    gutter_->setVisible(visible);
}

bool TSourceDebug::eventFilter(QObject* watched, QEvent* event)
{
    // The gutter keeps its place when the editor is resized.
    if (watched == &edit_ && event->type() == QEvent::Resize && GutterVisible())
        SetGutterVisible(true);
    // The base class returns false, so the editor still handles its own resize.
    return QObject::eventFilter(watched, event);
}

int TSourceDebug::LineAt(int y) const
{
    for (QTextBlock b = edit_.FirstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF r = edit_.BlockRect(b);
        if (r.top() > edit_.viewport()->height())
            break;
        // Half-open, so a border belongs to the lower line: with rows 0 to 16 and 16 to 32, y = 16
        // gives the second.
        if (y >= r.top() && y < r.bottom())
            return b.blockNumber();
    }
    return -1;
}

void TSourceDebug::PaintGutter(QPaintEvent*)
{
    QPainter p(gutter_);
    p.fillRect(gutter_->rect(), Theme::Back(GutterColor));
    p.setFont(edit_.font());
    // The height of one text row. In a block taller than that, the number, dot and bar stay on its
    // first row.
    const int h = edit_.fontMetrics().height();
    for (QTextBlock b = edit_.FirstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF r = edit_.BlockRect(b);
        if (r.top() > gutter_->height())
            break;
        const int top = static_cast<int>(r.top());
        const int line = b.blockNumber();
        if (line == currentLine_)
            p.fillRect(QRect(0, top, gutter_->width(), h), Theme::Back(CurrentLineColor));
        if (Breakpoint(line)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(Theme::Fore(MarkerColor));
            // The dot shrinks with small fonts: h = 16 gives 10 pixels, 3 below the top of the
            // row; h = 11 gives 8 pixels, 1 below.
            const int d = std::min(10, h - 3);
            p.drawEllipse(QRect(2, top + (h - d) / 2, d, d));
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        p.setPen(Theme::Fore(Theme::GutterText));
        p.drawText(QRect(14, top, gutter_->width() - 18, h), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(line + 1));
    }
}

// ---------------------------------------------------------------------------
// Breakpoints

void TSourceDebug::Tidy()
{
    // Deleting lines can bring two breakpoints onto one line: one stays.
    std::vector<QTextCursor> kept;
    for (QTextCursor& c : breakpoints_) {
        // Joining two lines leaves a cursor in the middle of the result. Back at the start, it
        // stays with the first half if the line is split again.
        c.movePosition(QTextCursor::StartOfBlock);
        const int line = c.blockNumber();
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const QTextCursor& k) { return k.blockNumber() == line; }))
            kept.push_back(c);
    }
    breakpoints_ = std::move(kept);
}

bool TSourceDebug::Breakpoint(int line) const
{
    return std::any_of(breakpoints_.begin(), breakpoints_.end(),
                       [&](const QTextCursor& c) { return c.blockNumber() == line; });
}

std::vector<int> TSourceDebug::BreakpointLines() const
{
    // The cursors are in the order they were set, hence the sort; unique removes only neighbours,
    // so it has to come after it.
    std::vector<int> lines;
    for (const QTextCursor& c : breakpoints_)
        lines.push_back(c.blockNumber());
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

void TSourceDebug::ToggleBreakpoint(int line)
{
    const QTextBlock block = edit_.document()->findBlockByNumber(line);
    if (!block.isValid())
        return;
    // Before the search: Tidy replaces the vector, which would invalidate an iterator found
    // earlier.
    Tidy();
    const auto it = std::find_if(breakpoints_.begin(), breakpoints_.end(),
                                 [&](const QTextCursor& c) { return c.blockNumber() == line; });
    const bool on = it == breakpoints_.end();
    if (on)
        breakpoints_.emplace_back(block);
    else
        breakpoints_.erase(it);
    gutter_->update();
    // Called last, so a handler that asks for BreakpointLines sees the new state. Calling an empty
    // std::function would throw.
    if (BreakpointToggled)
        BreakpointToggled(line, on);
}

void TSourceDebug::ClearBreakpoints()
{
    // BreakpointToggled is not called here; whoever keeps a copy of the breakpoints must clear it
    // separately.
    breakpoints_.clear();
    gutter_->update();
}

// ---------------------------------------------------------------------------
// Source map

void TSourceDebug::Map(const std::array<int, 256>& lines)
{
    map_.Set(lines);
    mappedText_ = edit_.toPlainText();
    // The old line number belongs to the previous map. Nothing is highlighted until the next
    // ShowAddress.
    currentLine_ = -1;
    UpdateHighlight();
}

void TSourceDebug::EndMapping()
{
    if (!map_.Mapped())
        return;
    map_.End();
    mappedText_.clear();
    currentLine_ = -1;
    UpdateHighlight();
}

void TSourceDebug::TextChanged()
{
    // Runs for every change, mapped or not, since edits move breakpoints too. Undoing an edit does
    // not bring an ended map back.
    Tidy();
    gutter_->update();
    // Highlighting changes no text; anything else ends the map.
    if (map_.Mapped() && edit_.toPlainText() != mappedText_)
        EndMapping();
}

void TSourceDebug::ShowAddress(int address)
{
    const int line = map_.LineAt(address);
    // Addresses of the same line in succession leave the view alone, even if the user has scrolled
    // away.
    if (line == currentLine_)
        return;
    currentLine_ = line;
    UpdateHighlight();
    if (line < 0)
        return;
    // Into view, the caret left where the user put it.
    QScrollBar* bar = edit_.verticalScrollBar();
    const int first = edit_.FirstVisibleBlock().blockNumber();
    const int visible = std::max(1, edit_.viewport()->height() / edit_.fontMetrics().height());
    if (line < first || line >= first + visible - 1)
        bar->setValue(std::max(0, line - visible / 2));
}

void TSourceDebug::UpdateHighlight()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (currentLine_ >= 0) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(edit_.document()->findBlockByNumber(currentLine_));
        s.format.setBackground(Theme::Back(CurrentLineColor));
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        selections.append(s);
    }
    // Replaces the editor's whole list: an empty one removes the old highlight, and extra
    // selections set elsewhere are lost.
    edit_.setExtraSelections(selections);
    gutter_->update();
}
