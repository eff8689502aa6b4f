/*
 * Turns stored zoom and theme settings into known values, applies the zoom through Qt's scale
 * factor variable, and helps to fit windows and draw sharp pixmaps. Qt reads that variable when
 * the application object is created, so ApplyZoomAtStart has to run before that.
 * RestoreEnvironment later puts the old value back.
 */
#include "controls/Appearance.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <algorithm>
#include <optional>

namespace Appearance {

const char* const ZoomSetting = "Zoom";
const char* const ThemeSetting = "Theme";

namespace {

int activeZoom = DefaultZoom;
std::optional<QByteArray> savedScaleFactor;
bool scaleFactorSet = false;

constexpr const char* ScaleFactorVariable = "QT_SCALE_FACTOR";

} // namespace

// Other types, such as a double, leave ok false and give the default, as does a number that is not
// in ZoomSteps.
int ZoomFromSetting(const QVariant& value)
{
    bool ok = false;
    int percent = 0;
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::UInt)
        percent = value.toInt(&ok);
    else if (value.typeId() == QMetaType::QString)
        percent = value.toString().trimmed().toInt(&ok, 10);
    if (!ok || std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) == ZoomSteps.end())
        return DefaultZoom;
    return percent;
}

TTheme ThemeFromSetting(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return DefaultTheme;
    const QString text = value.toString();
    for (TTheme t : Themes)
        if (text == ThemeSettingValue(t))
            return t;
    return DefaultTheme;
}

QString ThemeSettingValue(TTheme theme)
{
    switch (theme) {
    case TTheme::Dark: return QStringLiteral("Dark");
    case TTheme::System: return QStringLiteral("System");
    case TTheme::Light: break;
    }
    return QStringLiteral("Light");
}

void ApplyZoomAtStart(int percent)
{
    if (std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) == ZoomSteps.end())
        percent = DefaultZoom;
    activeZoom = percent;
    if (percent == DefaultZoom)
        return;
    // A factor the user set for Qt stays in force; the zoom multiplies it.
    double outer = 1.0;
    if (qEnvironmentVariableIsSet(ScaleFactorVariable)) {
        savedScaleFactor = qgetenv(ScaleFactorVariable);
        bool ok = false;
        const double f = savedScaleFactor->toDouble(&ok);
        if (ok && f > 0)
            outer = f;
    }
    // A user factor of 2 with percent 150 would give 3. An unreadable or non-positive factor
    // counts as 1.
    qputenv(ScaleFactorVariable, QByteArray::number(outer * percent / 100.0, 'g', 6));
    scaleFactorSet = true;
}

// Brings back the user's value, or removes the variable if there was none, so that programs
// started later do not inherit the zoom. A second call does nothing.
void RestoreEnvironment()
{
    if (!scaleFactorSet)
        return;
    if (savedScaleFactor)
        qputenv(ScaleFactorVariable, *savedScaleFactor);
    else
        qunsetenv(ScaleFactorVariable);
    savedScaleFactor.reset();
    scaleFactorSet = false;
}

int ActiveZoom()
{
    return activeZoom;
}

double ZoomFactor()
{
    return activeZoom / 100.0;
}

bool ZoomFits(int percent, const QSize& clientAt100, const QSize& frame, const QSize& available)
{
    const auto scaled = [percent](int v) {
        // Rounds up, so a fraction of a pixel counts as a whole one: 333 at 125 percent is 416.25
        // and gives 417. The frame is added unscaled.
        return (static_cast<long long>(v) * percent + 99) / 100;
    };
    return scaled(clientAt100.width()) + frame.width() <= available.width() &&
           scaled(clientAt100.height()) + frame.height() <= available.height();
}

int LargestZoomThatFits(int wanted, const QSize& clientAt100, const QSize& frame,
                        const QSize& available)
{
    // The first step is the fallback and is returned even when it does not fit.
    int best = ZoomSteps.front();
    for (int percent : ZoomSteps)
        if (percent <= wanted && ZoomFits(percent, clientAt100, frame, available))
            best = percent;
    return best;
}

QSize TypicalFrame()
{
    return QSize(8, 32); // borders and a title bar
}

QPixmap DrawnPixmap(const QSize& size, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap has size times ratio real pixels, while draw keeps working in the coordinates of
    // size.
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    draw(p);
    return pm;
}

} // namespace Appearance
