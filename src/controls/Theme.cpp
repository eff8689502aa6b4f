#include "controls/Theme.h"

namespace Theme {

namespace {
Appearance::TTheme chosen = Appearance::DefaultTheme;
} // namespace

void Apply(Appearance::TTheme theme)
{
    chosen = theme;
}

Appearance::TTheme Chosen()
{
    return chosen;
}

} // namespace Theme
