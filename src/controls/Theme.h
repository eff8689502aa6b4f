#pragma once
// The colour theme in force. Light paints the program's own colours on the
// platform's palette; Dark replaces both; System follows the desktop.
#include "controls/Appearance.h"

namespace Theme {

// Puts the theme in force at once in every window.
void Apply(Appearance::TTheme theme);
// The theme chosen last (System stays System).
Appearance::TTheme Chosen();

} // namespace Theme
