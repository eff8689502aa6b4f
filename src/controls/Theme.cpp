/*
 * Holds the theme in force as state of this file and turns Light colours into what that theme
 * paints. Apply changes the state, then the application palette, then the widgets that have
 * remembered colours, and last runs the listeners. Fore, Back and Line read the state at each
 * call, so a colour got from them is out of date after the next Apply; that is why widgets and
 * documents keep the Light colour and have it worked out anew. Nothing here is locked, so it
 * belongs to the GUI thread.
 */
#include "controls/Theme.h"

#include <QApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QStyleHints>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Theme {

using Appearance::TTheme;

namespace {

TTheme chosen = Appearance::DefaultTheme;
bool dark = false;
int generation = 0;
std::optional<QPalette> platformPalette;

// The QPointer turns null when its owner is destroyed, so owners need not sign off; Apply drops
// such entries.
struct TListener {
    QPointer<QObject> owner;
    std::function<void()> change;
};
std::vector<TListener>& Listeners()
{
    // Made at the first call, so it exists however early a listener is added.
    static std::vector<TListener> list;
    return list;
}

// The colours SetColor and FollowRole gave a widget: group, role, use
// (TUse, or -1 for a followed role) and the Light colour or followed role.
const char* const ColorsProperty = "themeColors";

// Works out every remembered entry anew and sets them on the widget's palette in the order they
// were given. A later entry for one group therefore wins over an earlier one for QPalette::All,
// and the other way round.
void ApplyWidgetColors(QWidget* w)
{
    const QVariantList entries = w->property(ColorsProperty).toList();
    if (entries.isEmpty())
        return;
    QPalette pal = w->palette();
    const QPalette app = QApplication::palette();
    for (const QVariant& v : entries) {
        const QVariantList e = v.toList();
        const auto group = static_cast<QPalette::ColorGroup>(e.at(0).toInt());
        const auto role = static_cast<QPalette::ColorRole>(e.at(1).toInt());
        const int use = e.at(2).toInt();
        QColor c;
        // Reads the application palette, which Apply must have replaced before it comes here.
        if (use < 0)
            c = app.color(QPalette::Active, static_cast<QPalette::ColorRole>(e.at(3).toInt()));
        else {
            const QColor light = QColor::fromRgba(e.at(3).toUInt());
            c = use == int(TUse::Fore)   ? Fore(light)
                : use == int(TUse::Back) ? Back(light)
                                         : Line(light);
        }
        if (group == QPalette::All)
            pal.setColor(role, c);
        else
            pal.setColor(group, role, c);
    }
    w->setPalette(pal);
}

// Keeps one entry for each pair of group and role: setting Text twice leaves just the second, at
// the end of the list. The list is a property of the widget and so goes away with it.
void Remember(QWidget* w, QPalette::ColorGroup group, QPalette::ColorRole role, int use,
              const QVariant& value)
{
    QVariantList entries = w->property(ColorsProperty).toList();
    // Goes backwards so that removing an entry doesn't shift those still to be looked at.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const QVariantList e = entries.at(i).toList();
        if (e.at(0).toInt() == int(group) && e.at(1).toInt() == int(role))
            entries.removeAt(i);
    }
    entries.append(QVariant(QVariantList{int(group), int(role), use, value}));
    w->setProperty(ColorsProperty, entries);
    ApplyWidgetColors(w);
}

const QPalette& PlatformPalette()
{
    // Taken once and kept. The first call must come before the application palette is replaced, or
    // a palette of this program would pass for the platform's.
    if (!platformPalette)
        platformPalette = QApplication::palette();
    return *platformPalette;
}

// The dark theme's counterparts of the program's own colours.
struct TMapped {
    QRgb light;
    QColor dark;
};
// Matched exactly: (0, 128, 0) as text becomes (110, 220, 110), while (0, 129, 0) isn't found and
// goes through the calculation in Fore.
const TMapped DarkFore[] = {
    {qRgb(0, 0, 0), QColor(230, 230, 230)},   {qRgb(255, 255, 255), QColor(235, 235, 235)},
    {qRgb(0, 128, 0), QColor(110, 220, 110)}, {qRgb(255, 0, 0), QColor(255, 120, 120)},
    {qRgb(0, 0, 192), QColor(150, 180, 255)}, {qRgb(255, 96, 96), QColor(255, 135, 135)},
    {qRgb(0, 0, 255), QColor(130, 180, 255)}, {qRgb(0, 0, 128), QColor(160, 190, 230)},
    {qRgb(192, 0, 0), QColor(255, 130, 130)}, {qRgb(128, 0, 0), QColor(255, 170, 170)},
};
const TMapped DarkBack[] = {
    {qRgb(240, 240, 245), QColor(36, 38, 44)},
    {qRgb(255, 255, 255), QColor(30, 30, 32)},
    {qRgb(64, 64, 64), QColor(20, 20, 20)},
    {qRgb(255, 220, 220), QColor(90, 30, 30)},
};
const QColor DarkWindow(45, 45, 48);

std::optional<QColor> Lookup(const TMapped* begin, const TMapped* end, const QColor& c)
{
    for (const TMapped* m = begin; m != end; ++m)
        if (m->light == c.rgb())
            return QColor(m->dark.red(), m->dark.green(), m->dark.blue(), c.alpha());
    return std::nullopt;
}

// The sRGB curve: 0 gives 0 and 255 gives 1. Channels up to 10 (10 / 255 = 0.039) fall on the
// straight part near black.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c)
{
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

} // namespace

void Apply(TTheme theme)
{
    // Called for its side effect: it saves the platform's palette before setPalette below can hide
    // it.
    PlatformPalette();
    chosen = theme;
    dark = theme == TTheme::Dark || (theme == TTheme::System && DesktopIsDark());
    // Raised before any widget or listener is told, so a cache that compares it while repainting
    // sees the new number. Applying the same theme again raises it too.
    ++generation;
    if (!qApp)
        return;
    const QPalette palette = dark ? DarkPalette() : LightPalette();
    // Must come before the loop over the widgets, as followed roles are read from this palette.
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    for (QWidget* w : QApplication::allWidgets()) {
        ApplyWidgetColors(w);
        w->update();
    }
    auto& list = Listeners();
    std::erase_if(list, [](const TListener& l) { return !l.owner; });
    // A change may add listeners (a window made anew); run those known now.
    const std::vector<TListener> now = list;
    // The owner is tested again for each one, since a listener run earlier may have destroyed it.
    for (const TListener& l : now)
        if (l.owner)
            l.change();
}

void OnChange(QObject* owner, std::function<void()> change)
{
    // Doesn't run change now; the first run comes with the next Apply. An owner registered twice
    // is called twice.
    Listeners().push_back({owner, std::move(change)});
}

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& light, TUse use,
              QPalette::ColorGroup group)
{
    // Stored as a plain number with its alpha, which ApplyWidgetColors reads back with fromRgba.
    Remember(widget, group, role, int(use), QVariant(uint(light.rgba())));
}

void FollowRole(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole from,
                QPalette::ColorGroup group)
{
    // The use of -1 marks the value as a role number instead of a colour.
    Remember(widget, group, role, -1, int(from));
}

void ForeInDocument(QTextDocument* document)
{
    struct TRange {
        int start, end;
        QColor light;
    };
    // Collected first and changed afterwards, because merging formats can split or join the
    // fragments being walked. The positions stay valid, since the text itself doesn't change.
    std::vector<TRange> ranges;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            QColor light;
            // The kept colour goes before the painted one. Black text is painted (230, 230, 230)
            // in Dark; without the property, the next call would take that grey for the Light
            // colour and black would be lost.
            if (format.hasProperty(LightColourProperty))
                light = format.property(LightColourProperty).value<QColor>();
            else if (format.hasProperty(QTextFormat::ForegroundBrush))
                light = format.foreground().color();
            else
                continue;
            ranges.push_back({f.position(), f.position() + f.length(), light});
        }
    }
    for (const TRange& r : ranges) {
        QTextCursor c(document);
        c.setPosition(r.start);
        c.setPosition(r.end, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(LightColourProperty, r.light);
        format.setForeground(Fore(r.light));
        c.mergeCharFormat(format);
    }
}

TTheme Chosen()
{
    return chosen;
}

bool IsDark()
{
    return dark;
}

int Generation()
{
    return generation;
}

bool DesktopIsDark()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (qApp) {
        // Where the desktop's answer is Unknown, the palette below decides.
        const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
        if (scheme != Qt::ColorScheme::Unknown)
            return scheme == Qt::ColorScheme::Dark;
    }
#endif
    if (!qApp)
        return false;
    // Uses the saved platform palette, not the one in force, which may be our own dark one. Window
    // darker than its text means a dark desktop.
    const QPalette& p = PlatformPalette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QColor Fore(const QColor& light)
{
    if (!dark)
        return light;
    if (auto m = Lookup(std::begin(DarkFore), std::end(DarkFore), light))
        return *m;
    // Any other colour is lightened until it reads on the dark backgrounds.
    QColor c = light.toHsl();
    // Raises the lightness by 8 a step, keeping hue and saturation, until the contrast is 4.5 or
    // white is reached. Grey 96 against DarkWindow takes seven steps, to 152. A colour that has
    // the contrast already is left as it is.
    while (Contrast(c, DarkWindow) < 4.5 && c.lightness() < 255)
        c.setHsl(c.hslHue(), c.hslSaturation(), std::min(255, c.lightness() + 8), c.alpha());
    return c.toRgb();
}

QColor Back(const QColor& light)
{
    if (!dark)
        return light;
    if (auto m = Lookup(std::begin(DarkBack), std::end(DarkBack), light))
        return *m;
    const QColor c = light.toHsl();
    // Turns lightness round into the narrow range 26 to 66: the lighter the Light background, the
    // darker this one. Grey 236 gives 26 + 19 * 40 / 255 = 28, and black would give 66. The cap on
    // saturation keeps strong colours muted.
    const int l = 26 + (255 - c.lightness()) * 40 / 255;
    return QColor::fromHsl(c.hslHue(), std::min(c.hslSaturation(), 120), l, c.alpha()).toRgb();
}

QColor Line(const QColor& light)
{
    if (!dark)
        return light;
    // Squeezes each channel into 30 to 144 without reversing it, so the order of light and dark
    // lines is kept: the grid's 192 becomes 30 + 86 = 116.
    const auto f = [](int v) { return 30 + v * 45 / 100; };
    return QColor(f(light.red()), f(light.green()), f(light.blue()), light.alpha());
}

QPalette LightPalette()
{
    return PlatformPalette();
}

QPalette DarkPalette()
{
    const QColor text(230, 230, 230);
    const QColor disabledText(150, 150, 150);
    QPalette p;
    // Each group is filled in by itself, because Disabled differs in its text, Light and Highlight
    // colours; Active and Inactive come out the same.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, DarkWindow);
        p.setColor(g, QPalette::WindowText, off ? disabledText : text);
        p.setColor(g, QPalette::Base, QColor(30, 30, 32));
        p.setColor(g, QPalette::AlternateBase, QColor(40, 40, 44));
        p.setColor(g, QPalette::Text, off ? disabledText : text);
        p.setColor(g, QPalette::PlaceholderText, disabledText);
        p.setColor(g, QPalette::Button, QColor(60, 60, 64));
        p.setColor(g, QPalette::ButtonText, off ? disabledText : text);
        p.setColor(g, QPalette::BrightText, QColor(255, 120, 120));
        // Disabled text is etched with Light one pixel lower right: on a dark
        // ground that shadow shows as a second copy, so it gets none.
        p.setColor(g, QPalette::Light, off ? QColor(0, 0, 0, 0) : QColor(90, 90, 96));
        p.setColor(g, QPalette::Midlight, QColor(72, 72, 78));
        p.setColor(g, QPalette::Mid, QColor(52, 52, 56));
        p.setColor(g, QPalette::Dark, QColor(25, 25, 28));
        p.setColor(g, QPalette::Shadow, QColor(10, 10, 10));
        p.setColor(g, QPalette::Highlight, off ? QColor(70, 70, 74) : QColor(42, 90, 150));
        p.setColor(g, QPalette::HighlightedText, off ? disabledText : QColor(255, 255, 255));
        p.setColor(g, QPalette::ToolTipBase, QColor(52, 50, 38));
        p.setColor(g, QPalette::ToolTipText, QColor(240, 238, 220));
        p.setColor(g, QPalette::Link, QColor(130, 180, 255));
        p.setColor(g, QPalette::LinkVisited, QColor(190, 160, 255));
    }
    return p;
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The order of the two colours doesn't matter. Black and white give 1.05 / 0.05 = 21, equal
    // colours give 1, and the 0.05 also keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Worked out from the state at the time of the call, so the list must be fetched again after
// Apply. The rows are written by hand: a newly painted pair appears here once a row is added for
// it.
std::vector<TPair> PaintedPairs()
{
    const QPalette p = QApplication::palette();
    // Only the Active group is read, so the paler disabled texts aren't among the pairs.
    const auto c = [&](QPalette::ColorRole role) { return p.color(QPalette::Active, role); };
    const bool own = !dark; // Light keeps the colours the program always painted
    std::vector<TPair> pairs = {
        {"window text", c(QPalette::WindowText), c(QPalette::Window), own},
        {"field text", c(QPalette::Text), c(QPalette::Base), own},
        {"button text", c(QPalette::ButtonText), c(QPalette::Button), own},
        {"selected text", c(QPalette::HighlightedText), c(QPalette::Highlight), own},
        {"tooltip and help text", c(QPalette::ToolTipText), c(QPalette::ToolTipBase), own},
        {"help title", Fore(HelpTitle), c(QPalette::ToolTipBase), own},
        {"grid cell", c(QPalette::Text), Back(GridBack), own},
        {"changed grid cell", Fore(GridChanged), Back(GridBack), own},
        {"changed system register", Fore(StatusReady), Back(GridBack), own},
        {"selected grid cell", c(QPalette::HighlightedText), c(QPalette::Highlight), own},
        {"disassembly line", c(QPalette::Text), c(QPalette::Base), own},
        {"status Running", Fore(StatusRunning), c(QPalette::Window), own},
        {"status Halted", Fore(StatusStopped), c(QPalette::Window), own},
        {"status Ready", Fore(StatusReady), c(QPalette::Window), own},
        {"status selection", Fore(StatusSelection), c(QPalette::Window), own},
        {"output window", Fore(OutputText), Back(OutputBack), own},
        {"editor text", Fore(EditorText), Back(EditorBack), own},
        {"about text", Fore(AboutText), Back(QColor(214, 224, 242)), own},
        {"about link", Fore(AboutLink), Back(QColor(214, 224, 242)), own},
        {"editor line numbers", Fore(GutterText), Back(GutterBack), own},
        {"editor current line", Fore(EditorText), Back(CurrentLine), own},
        {"check passed", Fore(CheckPass), c(QPalette::Base), own},
        {"check failed", Fore(CheckFail), c(QPalette::Base), own},
        {"check differing cell", Fore(CheckDifferText), Back(CheckDifferBack), own},
    };
    return pairs;
}

} // namespace Theme
