#pragma once
// The one source of every colour the program paints. Colours are named here
// as the Light theme paints them (the program's own colours on the
// platform's palette); Fore, Back and Line give what the theme in force
// paints for them. Dark replaces the palette as well, so every window,
// menu and message follows; System is Dark when the desktop is.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QTextFormat>
#include <functional>
#include <vector>

class QObject;
class QTextDocument;
class QWidget;

#include "controls/Appearance.h"

namespace Theme {

// The program's own colours, as Light paints them.
inline constexpr QColor GridBack{240, 240, 245};    // hex grid cells
inline constexpr QColor GridChanged{255, 96, 96};   // the last changed cell, bold
inline constexpr QColor GridLine{192, 192, 192};    // lines between cells
inline constexpr QColor StatusRunning{0, 128, 0};   // "Running..."
inline constexpr QColor StatusStopped{255, 0, 0};   // "Halted", "Invalid instruction"
inline constexpr QColor StatusReady{0, 0, 0};       // "Ready"
inline constexpr QColor StatusSelection{0, 0, 192}; // the memory selection texts
inline constexpr QColor OutputBack{64, 64, 64};     // output window
inline constexpr QColor OutputText{255, 255, 255};
inline constexpr QColor EditorBack{255, 255, 255}; // assembler editor
inline constexpr QColor EditorText{0, 0, 0};
inline constexpr QColor HelpTitle{0, 0, 255}; // help topic titles
inline constexpr QColor AboutText{0, 0, 0};
inline constexpr QColor AboutLink{0, 0, 255};
inline constexpr QColor GutterBack{236, 236, 236}; // the editor's line numbers
inline constexpr QColor GutterText{96, 96, 96};
inline constexpr QColor CurrentLine{255, 240, 140}; // the line being run
inline constexpr QColor CheckPass{0, 128, 0};       // Check window results
inline constexpr QColor CheckFail{192, 0, 0};
inline constexpr QColor CheckDifferBack{255, 220, 220}; // a cell that differs
inline constexpr QColor CheckDifferText{128, 0, 0};

// Puts the theme in force at once in every window.
void Apply(Appearance::TTheme theme);
// The theme chosen last (System stays System).
Appearance::TTheme Chosen();
// Whether dark colours are in force (Dark, or System on a dark desktop).
bool IsDark();
// Whether the desktop uses dark colours: its colour scheme where Qt tells
// it, else the lightness of the platform's window colour.
bool DesktopIsDark();
// Rises by one at every change of the colours in force (for caches).
int Generation();

// What the theme in force paints for a colour of the Light theme: as text
// or a line drawn on a background, as a background, as a frame line.
QColor Fore(const QColor& light);
QColor Back(const QColor& light);
QColor Line(const QColor& light);

// Runs change() after every change of the colours in force, for as long as
// owner exists.
void OnChange(QObject* owner, std::function<void()> change);

// A palette role of one widget in the theme's colour for a colour of the
// Light theme, now and after every change of theme. group is QPalette::All
// or one group whose colour differs.
enum class TUse { Fore, Back, Line };
void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& light, TUse use,
              QPalette::ColorGroup group = QPalette::All);
// A palette role of one widget in the application palette's colour of
// another role (of the Active group), now and after every change of theme.
void FollowRole(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole from,
                QPalette::ColorGroup group = QPalette::All);
// Gives every text of the document with a colour of its own that colour
// read through Fore (the Light colour is kept with the text, so this may be
// called again after every change of theme).
void ForeInDocument(QTextDocument* document);
// The text format property that keeps a text's Light colour (for printing
// on paper whatever the screen's theme).
inline constexpr int LightColourProperty = QTextFormat::UserProperty + 0x7e1;

// The palettes of the two themes.
QPalette LightPalette();
QPalette DarkPalette();

// A text colour and the background it is painted on.
struct TPair {
    const char* what;
    QColor text;
    QColor back;
    // A pair of the program's own Light colours that is kept as it always
    // was, also where it falls short of 4.5:1.
    bool established = false;
};
// Every text/background pair the windows paint, in the theme in force.
std::vector<TPair> PaintedPairs();
// WCAG 2 contrast ratio (1 to 21).
double Contrast(const QColor& a, const QColor& b);

} // namespace Theme
