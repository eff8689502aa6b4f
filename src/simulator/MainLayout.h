#pragma once
// The main window's components as data: where each sits in the client area
// (in the layout's pixels), its caption, tooltip and help context id. The
// window walks this table once it has made the components; tests check the
// window against it. Texts are marked for translation in the main window's
// context and translated where they are shown.
#include <vector>

struct TComponentPlace {
    const char* Name; // the component's object name
    int Left, Top, Width, Height;
    const char* Caption; // nullptr: none (or set by the component itself)
    const char* Tooltip; // nullptr: none
    int HelpId;          // 0: none of its own
    // A centred caption wider than its place in the font at hand grows to
    // both sides, keeping its centre.
    bool Centred = false;
};

const std::vector<TComponentPlace>& MainLayout();
// The row of a component, or nullptr.
const TComponentPlace* FindMainPlace(const char* name);

// The client area below the menu bar, status bar included.
constexpr int MainClientWidth = 632;
constexpr int MainClientHeight = 426;
constexpr int MainStatusBarHeight = 19;
// About the height of the menu bar above it (the font decides).
constexpr int MainMenuBarHeight = 20;
