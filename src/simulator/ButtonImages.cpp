/*
 * Paints the button images with QPainter on a 16 by 16 area. ButtonIcon has Render produce each
 * image twice, in colour and in grey, and Render lets Draw do the painting. The switch in Draw has
 * no default, so a new image needs its own case there or its icon stays blank.
 */
#include "simulator/ButtonImages.h"

#include "controls/Appearance.h"
#include "controls/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

void Draw(QPainter& p, TButtonImage image, bool enabled)
{
    // Colours are chosen through c, so a disabled image has one grey for outlines and fills alike
    // and shows as a flat silhouette.
    const auto c = [enabled](int r, int g, int b) {
        return enabled ? QColor(r, g, b) : QColor(160, 160, 160);
    };
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case TButtonImage::Open: {
        p.setPen(c(120, 90, 20));
        p.setBrush(c(240, 200, 80));
        // Edges lie on half coordinates so that a one-unit pen fills whole pixels: a line at x =
        // 1.5 covers 1 to 2. On whole numbers antialiasing would smear it over two.
        p.drawRect(QRectF(1.5, 4.5, 12, 9));
        p.drawRect(QRectF(1.5, 2.5, 5, 2));
        p.setBrush(c(255, 225, 120));
        QPainterPath flap;
        // The front of the folder, its top edge shifted 2 units right of its bottom edge. It is
        // painted last to lie over the back.
        flap.moveTo(3.5, 7.5);
        flap.lineTo(15.5, 7.5);
        flap.lineTo(13.5, 13.5);
        flap.lineTo(1.5, 13.5);
        flap.closeSubpath();
        p.drawPath(flap);
        break;
    }
    case TButtonImage::Save:
        p.setPen(c(20, 40, 100));
        p.setBrush(c(60, 90, 180));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(c(245, 245, 245));
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(c(200, 200, 200));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case TButtonImage::Run: {
        p.setPen(c(0, 90, 0));
        p.setBrush(c(0, 170, 0));
        QPolygonF tri{QPointF(4, 2), QPointF(14, 8), QPointF(4, 14)};
        p.drawPolygon(tri);
        break;
    }
    case TButtonImage::Step: {
        p.setPen(c(0, 60, 140));
        p.setBrush(c(40, 110, 220));
        QPolygonF tri{QPointF(2, 3), QPointF(10, 8), QPointF(2, 13)};
        p.drawPolygon(tri);
        p.drawRect(QRectF(11.5, 3.5, 2.5, 9.5));
        break;
    }
    case TButtonImage::Break:
        p.setPen(c(140, 0, 0));
        p.setBrush(c(220, 30, 30));
        p.drawRect(QRectF(3.5, 2.5, 3.5, 11));
        p.drawRect(QRectF(9.5, 2.5, 3.5, 11));
        break;
    case TButtonImage::Clear:
        p.setPen(QPen(c(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case TButtonImage::Asm:
        p.setPen(c(80, 80, 80));
        p.setBrush(c(255, 255, 255));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(c(0, 0, 160));
        // Runs for y = 4, 7 and 10; the middle line is 2 units shorter, like a line of text.
        for (int y = 4; y <= 12; y += 3)
            p.drawLine(QPointF(4.5, y + 0.5), QPointF(y == 7 ? 9.5 : 11.5, y + 0.5));
        break;
    case TButtonImage::Disasm:
        p.setPen(c(80, 80, 80));
        p.setBrush(c(255, 255, 240));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setPen(c(0, 110, 0));
        // Five rows, y = 4 to 12; the second loop uses the same heights so that both columns line
        // up.
        for (int y = 4; y <= 12; y += 2)
            p.drawLine(QPointF(3.5, y + 0.5), QPointF(6.5, y + 0.5));
        p.setPen(c(0, 0, 160));
        for (int y = 4; y <= 12; y += 2)
            p.drawLine(QPointF(8.5, y + 0.5), QPointF(12.5, y + 0.5));
        break;
    case TButtonImage::Help: {
        // Sized in pixels, not points, so the glyph keeps its proportion to the 16-unit square at
        // any screen resolution.
        QFont f;
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Theme::Fore(c(0, 0, 160))); // a glyph: it follows the theme as text does
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

QPixmap Render(TButtonImage image, bool enabled)
{
    return Appearance::DrawnPixmap(QSize(16, 16), [&](QPainter& p) { Draw(p, image, enabled); });
}

} // namespace

QIcon ButtonIcon(TButtonImage image)
{
    QIcon icon;
    icon.addPixmap(Render(image, true), QIcon::Normal);
    // Without a pixmap for this mode Qt would derive a disabled look from the normal one.
    icon.addPixmap(Render(image, false), QIcon::Disabled);
    return icon;
}
