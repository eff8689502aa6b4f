#pragma once
// Zoom and colour theme: the values they take, how they are kept in the
// settings store, and the one zoom factor every window of the process is
// drawn with.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

class QPainter;
class QPixmap;
class QSize;

namespace Appearance {

// The zoom steps of View > Zoom, in percent.
inline constexpr std::array<int, 6> ZoomSteps{100, 125, 150, 175, 200, 250};
inline constexpr int DefaultZoom = 100;

enum class TTheme { Light, Dark, System };
inline constexpr TTheme DefaultTheme = TTheme::Light;
inline constexpr std::array<TTheme, 3> Themes{TTheme::Light, TTheme::Dark, TTheme::System};

// Names of the values in the settings store.
extern const char* const ZoomSetting;
extern const char* const ThemeSetting;

// A stored value this program does not know gives the default.
int ZoomFromSetting(const QVariant& value);
TTheme ThemeFromSetting(const QVariant& value);
// The stored form of a theme ("Light", "Dark", "System").
QString ThemeSettingValue(TTheme theme);

// Zoom is Qt's own scale factor: fonts, grids, icons and frames are all drawn
// at the new size and the layouts keep their proportions. Qt fixes it when
// the application object is created, so a new zoom applies at the next
// start. Call before the application object exists; the environment is left
// as it was once the object is made (see RestoreEnvironment), so programs
// started from this one are not zoomed.
void ApplyZoomAtStart(int percent);
void RestoreEnvironment();

// The zoom this process draws at, in percent and as a factor.
int ActiveZoom();
double ZoomFactor();

// Whether a window fits an area at a zoom. Sizes in device pixels: the
// window's client area at 100 %, the window manager's frame (which no zoom
// scales) and the screen's available area.
bool ZoomFits(int percent, const QSize& clientAt100, const QSize& frame, const QSize& available);
// The wanted step if it fits, else the largest smaller one that does (100 %
// at least).
int LargestZoomThatFits(int wanted, const QSize& clientAt100, const QSize& frame,
                        const QSize& available);
// A frame's size while the window manager has not told it yet.
QSize TypicalFrame();

// A picture of the given size in window pixels, drawn (in those
// coordinates) at the screen's pixel density, so a zoomed window shows it
// sharp rather than stretched.
QPixmap DrawnPixmap(const QSize& size, const std::function<void(QPainter&)>& draw);

} // namespace Appearance
