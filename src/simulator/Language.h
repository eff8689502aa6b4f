#pragma once
// The language of the windows: the system's own unless the settings name one
// of the translations. Translations are compiled into the program, so it finds
// them installed or not. A change takes effect at the next start.
#include <QString>
#include <QStringList>
#include <vector>

class QSettings;

namespace Language {

struct TLanguage {
    const char* Code;       // "de", "pt_BR"; "en" for the texts as written
    const char* NativeName; // the language's name in itself
};

// English first, then the translations.
const std::vector<TLanguage>& Languages();

// The settings value: empty for the system's language.
extern const char* const SettingsKey;

// A known code as it is, anything else (unknown, empty) as empty.
QString Normalized(const QString& setting);

// The first of the system's UI languages ("de-DE", "zh-Hans-CN") that has a
// translation, stopping at English; "en" when none has.
QString FromUiLanguages(const QStringList& uiLanguages);

// The language to show for a setting: the setting when it names one, else
// the system's.
QString Effective(const QString& setting, const QStringList& uiLanguages);

// The stored choice (normalized; a value of another type counts as none).
QString ReadSetting(QSettings& settings);
void WriteSetting(QSettings& settings, const QString& code);

// Installs the translators of the program and of Qt's own dialogs for code;
// "en" removes them. Help topics built afterwards follow it.
void Install(const QString& code);
// The code installed last ("en" at first).
QString Installed();

} // namespace Language
