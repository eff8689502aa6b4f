/*
 * Decides which language the windows use, keeps that choice in the settings and installs the
 * matching translators. Normalized guards the way in and out of the settings, so the other
 * functions deal with a code from Languages() or an empty string, which stands for the system's
 * language. Effective turns that into a code to show, and Install makes it current. The installed
 * code and the translators are shared by the whole program.
 */
#include "simulator/Language.h"

#include "help/HelpTopics.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace Language {

const char* const SettingsKey = "Language";

const std::vector<TLanguage>& Languages()
{
    // Built at the first call and kept, so references to it stay valid. The native names are not
    // plain ASCII and must be read as UTF-8.
    static const std::vector<TLanguage> languages = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"pt_BR", "Português (Brasil)"},
        {"zh_CN", "简体中文"},
    };
    return languages;
}

// The comparison is exact: "pt_BR" is kept, while "pt-BR" and "PT_BR" give an empty string.
QString Normalized(const QString& setting)
{
    for (const TLanguage& l : Languages())
        if (setting == QLatin1String(l.Code))
            return setting;
    return {};
}

namespace {

// The code for one UI language, empty when there is no translation for it.
QString Match(const QString& uiLanguage)
{
    // Accepts both separators: "de_AT" and "de-AT" split into "de" and "AT". An empty name gives
    // an empty list, which the check below catches before first() is called.
    const QStringList parts = QString(uiLanguage)
                                  .replace(QLatin1Char('_'), QLatin1Char('-'))
                                  .split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString language = parts.first().toLower();
    if (language == QLatin1String("zh")) {
        // Simplified Chinese unless the script or region says Traditional.
        for (const QString& p : parts.mid(1))
            if (p.compare(QLatin1String("Hant"), Qt::CaseInsensitive) == 0 ||
                p == QLatin1String("TW") || p == QLatin1String("HK") || p == QLatin1String("MO"))
                return {};
        // Reached for "zh" and "zh-Hans-CN"; "zh-Hant" and "zh-TW" have left with no match.
        return QStringLiteral("zh_CN");
    }
    // Any Portuguese, "pt-PT" too, gets the one translation there is.
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    // A language added to Languages() must be added here as well, or the system's setting will not
    // select it.
    for (const char* code : {"en", "de", "fr", "es"})
        if (language == QLatin1String(code))
            return language;
    return {};
}

QString installed = QStringLiteral("en");
// The application does not own installed translators, so they are kept alive here until the next
// Install.
std::unique_ptr<QTranslator> program;
std::unique_ptr<QTranslator> qtDialogs;

std::string TranslateTopicText(const char* text)
{
    return QCoreApplication::translate("HelpText", text).toStdString();
}

} // namespace

// The order of the list is the user's preference: "it-IT", "de-DE" gives "de", while "en-US",
// "de-DE" gives "en".
QString FromUiLanguages(const QStringList& uiLanguages)
{
    for (const QString& ui : uiLanguages) {
        const QString code = Match(ui);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

QString Effective(const QString& setting, const QStringList& uiLanguages)
{
    const QString chosen = Normalized(setting);
    return chosen.isEmpty() ? FromUiLanguages(uiLanguages) : chosen;
}

QString ReadSetting(QSettings& settings)
{
    const QVariant value = settings.value(QLatin1String(SettingsKey));
    // A missing key gives an invalid value, which ends here too.
    if (value.typeId() != QMetaType::QString)
        return {};
    return Normalized(value.toString());
}

void WriteSetting(QSettings& settings, const QString& code)
{
    // An unknown code is stored as empty, so it reads back as the system's language.
    settings.setValue(QLatin1String(SettingsKey), Normalized(code));
}

void Install(const QString& code)
{
    // The old translators go first, so that two languages are not active together and "en" needs
    // no further work.
    for (auto* t : {&program, &qtDialogs}) {
        if (*t)
            QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    installed = QStringLiteral("en");
    const QString chosen = Normalized(code);
    if (!chosen.isEmpty() && chosen != QLatin1String("en")) {
        auto own = std::make_unique<QTranslator>();
        if (own->load(QStringLiteral(":/i18n/vantle_") + chosen)) {
            QCoreApplication::installTranslator(own.get());
            program = std::move(own);
            // Set only once the program's own texts have loaded; otherwise Installed() goes on
            // saying "en".
            installed = chosen;
        }
        // Qt's own buttons and file dialogs, where the system has them.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + chosen,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtDialogs = std::move(qt);
        }
    }
    // Tests installed and not chosen, so help topics stay as written when the translation could
    // not be loaded.
    SetTopicTranslator(installed == QLatin1String("en") ? nullptr : &TranslateTopicText);
}

QString Installed()
{
    return installed;
}

} // namespace Language
