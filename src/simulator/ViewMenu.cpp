/*
 * Builds the Zoom and Theme choices and keeps the settings record, the stored settings and the
 * check marks in step. A chosen theme is recorded, stored and applied at once; a chosen zoom is
 * recorded and stored, with a note when it differs from the active one. ShowCurrent derives the
 * marks from the record, and runs again whenever the menu is about to open.
 */
#include "simulator/ViewMenu.h"

#include "controls/HelpIds.h"
#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "controls/Appearance.h"
#include "controls/Theme.h"
#include "simulator/LanguageMenu.h"
#include "simulator/Startup.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

using Appearance::TTheme;

namespace {

// A choice is stored when it is made, so the settings hold it only once the
// user has chosen.
void Store(const char* name, const QVariant& value)
{
    const auto key = Startup::OpenSettingsKey();
    key->setValue(QString::fromLatin1(name), value);
    key->sync();
}

// Light leaves the switch and shares the final return, which also serves a value outside the
// enumeration.
QString ThemeCaption(TTheme theme)
{
    switch (theme) {
    case TTheme::Dark: return TViewMenu::tr("&Dark");
    case TTheme::System: return TViewMenu::tr("&System");
    case TTheme::Light: break;
    }
    return TViewMenu::tr("&Light");
}

} // namespace

// Compares in device pixels. Without a screen to measure against, the answer is yes, so no zoom is
// barred for lack of information.
bool TViewMenu::ZoomFitsScreen(const QWidget* window, int percent)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return true;
    const qreal dpr = screen->devicePixelRatio();
    // Takes the running zoom out of the size: 800 wide at a pixel ratio of 1.5 and a zoom factor
    // of 1.25 gives 800 * 1.5 / 1.25 = 960.
    const QSize client = (QSizeF(window->size()) * (dpr / Appearance::ZoomFactor())).toSize();
    QSize frame = (QSizeF(window->frameGeometry().size() - window->size()) * dpr).toSize();
    if (frame.width() <= 0 && frame.height() <= 0)
        frame = Appearance::TypicalFrame(); // not told yet
    const QSize available = (QSizeF(screen->availableGeometry().size()) * dpr).toSize();
    return Appearance::ZoomFits(percent, client, frame, available);
}

TViewMenu::TViewMenu(QMenuBar* bar, std::function<void(const QString&)> report)
    : QObject(bar), report_(std::move(report))
{
    setObjectName(QStringLiteral("ViewMenuModel"));
    menu_ = bar->addMenu(tr("&View"));
    menu_->setObjectName(QStringLiteral("ViewMenu"));
    SetHelpContext(menu_->menuAction(), HelpId::ViewMenu);

    zoomMenu_ = menu_->addMenu(tr("&Zoom"));
    zoomMenu_->setObjectName(QStringLiteral("ZoomMenu"));
    auto* zoomGroup = new QActionGroup(zoomMenu_);
    for (int percent : Appearance::ZoomSteps) {
        QAction* a = zoomMenu_->addAction(tr("%1 %").arg(percent));
        a->setObjectName(QStringLiteral("MenuZoom%1").arg(percent));
        a->setCheckable(true);
        // ShowCurrent reads the percentage back from here, since it rewrites the caption.
        a->setData(percent);
        zoomGroup->addAction(a);
        // Connected to triggered, which setChecked does not emit; refreshing the marks in
        // ShowCurrent therefore stores nothing.
        connect(a, &QAction::triggered, this, [this, percent] { ZoomChosen(percent); });
    }

    themeMenu_ = menu_->addMenu(tr("&Theme"));
    themeMenu_->setObjectName(QStringLiteral("ThemeMenu"));
    auto* themeGroup = new QActionGroup(themeMenu_);
    for (TTheme theme : Appearance::Themes) {
        QAction* a = themeMenu_->addAction(ThemeCaption(theme));
        // ShowCurrent finds the action by this name, so both places must build it alike.
        a->setObjectName(QStringLiteral("MenuTheme") + Appearance::ThemeSettingValue(theme));
        a->setCheckable(true);
        themeGroup->addAction(a);
        connect(a, &QAction::triggered, this, [theme] {
            AppSettings.Theme = theme;
            Store(Appearance::ThemeSetting, Appearance::ThemeSettingValue(theme));
            Theme::Apply(theme);
        });
    }
    // Passes the member because the parameter was moved from in the initialiser list.
    new TLanguageMenu(menu_, report_);
    // The window may have been resized or moved to another screen since the last opening, which
    // changes the zooms that fit.
    connect(menu_, &QMenu::aboutToShow, this, [this] { ShowCurrent(); });
    ShowCurrent();
}

void TViewMenu::ShowCurrent()
{
    // Only a zoom whose window fits the screen is offered; the others say why.
    const QWidget* window = menu_->parentWidget() ? menu_->parentWidget()->window() : nullptr;
    for (QAction* a : zoomMenu_->actions()) {
        const int percent = a->data().toInt();
        // Until the window is shown its size is not final.
        const bool fits = !window || !window->isVisible() || ZoomFitsScreen(window, percent);
        a->setEnabled(fits);
        a->setText(fits ? tr("%1 %").arg(percent)
                        : tr("%1 % (too large for this screen)").arg(percent));
        // Compares with the record, not the active zoom, so a new choice is checked before it
        // takes effect. A disabled item can be checked too.
        a->setChecked(percent == AppSettings.Zoom);
    }
    for (TTheme theme : Appearance::Themes) {
        const QString name = QStringLiteral("MenuTheme") + Appearance::ThemeSettingValue(theme);
        if (QAction* a = themeMenu_->findChild<QAction*>(name))
            a->setChecked(theme == AppSettings.Theme);
    }
}

void TViewMenu::ZoomChosen(int percent)
{
    AppSettings.Zoom = percent;
    Store(Appearance::ZoomSetting, percent);
    ShowCurrent();
    // With 100 active, choosing 150 gives the note; going back to 100 is stored without one. An
    // empty report_ is allowed.
    if (report_ && percent != Appearance::ActiveZoom())
        report_(tr("Zoom %1 % applies at the next start").arg(percent));
}
