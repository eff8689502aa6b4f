/*
 * Paints the background of the about window and the icons of its two buttons at run time. Each
 * picture is a paint routine handed to Appearance::DrawnPixmap, which supplies the painter and
 * returns the result. The background is built from back to front: gradient, hex digits, title
 * band, chip and border, so the order of the calls decides what covers what. Its theme colours are
 * fixed at the moment of drawing, and a new theme needs a new pixmap.
 */
#include "help/AboutImages.h"

#include "controls/Appearance.h"
#include "controls/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// A chip with pins, the machine's emblem, in the lower right corner.
void DrawChip(QPainter& p, const QRectF& r)
{
    const QColor pin(120, 130, 150, 150);
    const int pins = 6;
    // For a chip 70 wide a step is about 11.7. Each pin starts 0.3 of a step in and is 0.4 wide,
    // which leaves 0.3 after it and centres it in its share.
    const qreal step = r.width() / pins;
    p.setPen(Qt::NoPen);
    p.setBrush(pin);
    for (int i = 0; i < pins; ++i) {
        const qreal x = r.left() + step * (i + 0.3);
        // The pins reach 6 pixels beyond r above and below, so the caller has to leave that room.
        p.drawRect(QRectF(x, r.top() - 6, step * 0.4, 6));
        p.drawRect(QRectF(x, r.bottom(), step * 0.4, 6));
    }
    p.setBrush(QColor(60, 70, 95, 120));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QColor(255, 255, 255, 150));
    QFont f = p.font();
    f.setPixelSize(int(r.height() * 0.35));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("8-bit"));
}

void DrawGlyph(QPainter& p, bool info, bool enabled)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink =
        enabled ? (info ? QColor(0, 70, 200) : QColor(190, 30, 30)) : QColor(150, 150, 150);
    if (info) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(7, 3.5, 2.2, 2.2));
        p.drawRect(QRectF(7, 7, 2.2, 5.5));
    } else {
        // Round caps add half the pen's width, 1.3 pixels, at each end, so the cross stays inside
        // the 16 pixel square.
        QPen pen(ink, 2.6, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
}

QPixmap Glyph(bool info, bool enabled)
{
    // The arguments are captured by reference, so the drawing has to be finished before this
    // returns.
    return Appearance::DrawnPixmap(QSize(16, 16),
                                   [&](QPainter& p) { DrawGlyph(p, info, enabled); });
}

QIcon TwoStateIcon(bool info)
{
    QIcon icon;
    icon.addPixmap(Glyph(info, true), QIcon::Normal);
    // Without a disabled picture of its own, Qt would derive one from the normal icon.
    icon.addPixmap(Glyph(info, false), QIcon::Disabled);
    return icon;
}

void DrawBackground(QPainter& p, const QSize& size)
{
    const QRect area(QPoint(0, 0), size);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, Theme::Back(QColor(250, 250, 255)));
    sky.setColorAt(0.55, Theme::Back(QColor(214, 224, 242)));
    sky.setColorAt(1.0, Theme::Back(QColor(176, 192, 224)));
    p.fillRect(area, sky);

    // Faint memory cells across the picture.
    QFont cells = p.font();
    cells.setFamily(QStringLiteral("Courier New"));
    cells.setStyleHint(QFont::TypeWriter);
    cells.setPixelSize(11);
    p.setFont(cells);
    p.setPen(Theme::Line(QColor(120, 140, 180, 55)));
    const char* hex = "0123456789ABCDEF";
    // At 427 by 187 this gives 12 rows and 20 columns; cells that cross the right or bottom edge
    // are cut off there.
    for (int row = 0; row * 16 < size.height(); ++row)
        for (int col = 0; col * 22 < size.width(); ++col) {
            // A fixed formula, so every redraw shows the same digits. Row 7, column 1 gives 259 +
            // 11 + 5 = 275, masked to 19, which is drawn as "13".
            const int v = (row * 37 + col * 11 + 5) & 0xFF;
            const QString text = QString(QLatin1Char(hex[v >> 4])) + QLatin1Char(hex[v & 15]);
            p.drawText(col * 22 + 3, row * 16 + 12, text);
        }

    // A band behind the title.
    QPainterPath band;
    // The upper edge runs left to right and the lower one back, so the outline does not cross
    // itself. Widths follow the picture, heights are fixed pixels.
    band.moveTo(0, 28);
    band.cubicTo(size.width() * 0.35, 14, size.width() * 0.65, 42, size.width(), 24);
    band.lineTo(size.width(), 80);
    band.cubicTo(size.width() * 0.65, 92, size.width() * 0.35, 66, 0, 82);
    band.closeSubpath();
    p.fillPath(band, Theme::Back(QColor(255, 255, 255, 150)));

    // At 427 by 187 the chip starts at x = 339, clear of the Info button, which ends at 289.
    DrawChip(p, QRectF(size.width() - 88, size.height() - 44, 70, 28));
    p.setPen(Theme::Line(QColor(110, 125, 160)));
    p.setBrush(Qt::NoBrush);
    // A one pixel outline is drawn one pixel past the rectangle's width and height; unadjusted,
    // the right and bottom lines would fall outside.
    p.drawRect(area.adjusted(0, 0, -1, -1));
}

} // namespace

QPixmap AboutBackground(const QSize& size)
{
    return Appearance::DrawnPixmap(size, [&](QPainter& p) { DrawBackground(p, size); });
}

QIcon CloseButtonImage()
{
    return TwoStateIcon(false);
}
QIcon InfoButtonImage()
{
    return TwoStateIcon(true);
}
