/*
 * Builds the language submenu and stores the user's pick. The check mark is set from the settings,
 * not from the click: Chosen writes the code and then calls ShowCurrent, which reads it back.
 * Actions are found again by object name, so ActionName ties a stored code to its menu entry.
 */
#include "simulator/LanguageMenu.h"

#include "controls/HelpIds.h"
#include "controls/AppHelp.h"
#include "simulator/Language.h"
#include "simulator/Startup.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QSettings>

namespace {

// The object name of a choice: "MenuLanguage_de"; the system default is "".
QString ActionName(const QString& code)
{
    return QStringLiteral("MenuLanguage_") + (code.isEmpty() ? QStringLiteral("System") : code);
}

QString NativeName(const QString& code)
{
    for (const Language::TLanguage& l : Language::Languages())
        if (code == QLatin1String(l.Code))
            return QString::fromUtf8(l.NativeName);
    return {};
}

} // namespace

TLanguageMenu::TLanguageMenu(QMenu* parent, std::function<void(const QString&)> report)
    : QObject(parent), report_(std::move(report))
{
    setObjectName(QStringLiteral("LanguageMenuModel"));
    menu_ = parent->addMenu(tr("&Language"));
    menu_->setObjectName(QStringLiteral("LanguageMenu"));
    SetHelpContext(menu_->menuAction(), HelpId::ViewMenu);

    // The group is exclusive, so checking one choice unchecks the one before.
    auto* group = new QActionGroup(menu_);
    const auto add = [this, group](const QString& code, const QString& caption) {
        QAction* a = menu_->addAction(caption);
        a->setObjectName(ActionName(code));
        a->setCheckable(true);
        group->addAction(a);
        // triggered is not emitted by setChecked, so ShowCurrent can move the mark without storing
        // anything.
        connect(a, &QAction::triggered, this, [this, code] { Chosen(code); });
    };
    add(QString(), tr("&System default"));
    menu_->addSeparator();
    for (const Language::TLanguage& l : Language::Languages())
        add(QString::fromLatin1(l.Code), QString::fromUtf8(l.NativeName));

    // Reads the settings again at each opening, in case they changed in the meantime.
    connect(menu_, &QMenu::aboutToShow, this, [this] { ShowCurrent(); });
    ShowCurrent();
}

void TLanguageMenu::ShowCurrent()
{
    const QString stored = Language::ReadSetting(*Startup::OpenSettingsKey());
    if (QAction* a = menu_->findChild<QAction*>(ActionName(stored)))
        a->setChecked(true);
}

void TLanguageMenu::Chosen(const QString& code)
{
    {
        // The block closes this key before ShowCurrent opens its own.
        const auto key = Startup::OpenSettingsKey();
        Language::WriteSetting(*key, code);
        key->sync();
    }
    ShowCurrent();
    // An empty code is resolved to the system's language first. Choosing the system default on a
    // German system already running in German therefore gives no note.
    const QString next = Language::Effective(code, QLocale().uiLanguages());
    if (report_ && next != Language::Installed())
        report_(tr("%1 applies at the next start").arg(NativeName(next)));
}
