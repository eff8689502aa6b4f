#include "simulator/Startup.h"

#include "controls/HelpIds.h"
#include "ProgramVersion.h"
#include "Version.h"
#include "controls/AppHelp.h"
#include "controls/Application.h"
#include "controls/AppSettings.h"
#include "controls/Appearance.h"
#include "controls/Theme.h"
#include "controls/Dialogs.h"
#include "simulator/Language.h"
#include "simulator/CommandLine.h"
#include "simulator/MainLayout.h"
#include "simulator/MainWin.h"
#include "simulator/RunLoop.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <utility>

namespace Startup {

const char* const ProductDescription = "Quorbel Trainer";
const char* const AuthorName = "Quorbel Trainer team";
const char* const ContactEMail = "quorbel-trainer@example.org";
const char* const WebHelpAddress = "https://quorbel-trainer.example.org/help";
const char* const SettingsOrganization = "vexlab";
const char* const SettingsApplication = "Vantle";

std::unique_ptr<QSettings> OpenSettingsKey()
{
    return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                       QString::fromLatin1(SettingsOrganization),
                                       QString::fromLatin1(SettingsApplication));
}

QString ComputeTempDir()
{
    QString dir = qEnvironmentVariable("TMP");
    if (dir.isEmpty())
        dir = qEnvironmentVariable("TEMP");
    if (dir.isEmpty())
        dir = QDir::toNativeSeparators(QDir::tempPath());
    // Appended even when the value already ends with one: readers only
    // ever concatenate a file name.
    return dir + QDir::separator();
}

QString VersionText(const QString& fileVersion, unsigned versionFlags)
{
    return QString::fromStdString(::VersionText(fileVersion.toStdString(), versionFlags));
}

int ZoomThatFitsAtStart(int wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (wanted == Appearance::DefaultZoom || !screen)
        return wanted;
    // The main window before it exists: its client area and a menu bar.
    const qreal at100 = screen->devicePixelRatio() / Appearance::ZoomFactor();
    const QSize client =
        (QSizeF(MainClientWidth, MainClientHeight + MainMenuBarHeight) * at100).toSize();
    const QSize available =
        (QSizeF(screen->availableGeometry().size()) * screen->devicePixelRatio()).toSize();
    return Appearance::LargestZoomThatFits(wanted, client, Appearance::TypicalFrame(), available);
}

int StoredZoom()
{
    return Appearance::ZoomFromSetting(
        OpenSettingsKey()->value(QString::fromLatin1(Appearance::ZoomSetting)));
}

unsigned BuildVersionFlags()
{
    unsigned flags = 0;
#if QUORBEL_DEBUG_VERSION
    flags |= VersionFlagDebug;
#endif
#if QUORBEL_PRERELEASE
    flags |= VersionFlagPreRelease;
#endif
    return flags;
}

} // namespace Startup

namespace {

using namespace Startup;

// Tells on stderr that a stored value was passed over and removes it: the
// program goes on with the default, the next start finds none (or the usable
// value written at exit) and says nothing.
void ReportUnusable(QSettings& settings, const QString& name)
{
    std::fprintf(stderr,
                 "Vantle: the setting \"%s\" in %s cannot be used; it is replaced by its "
                 "default.\n",
                 name.toLocal8Bit().constData(),
                 QDir::toNativeSeparators(settings.fileName()).toLocal8Bit().constData());
    settings.remove(name);
}

// The value's text; a missing one leaves the field as it is, and so does one
// of another type (a list, a byte array, a variant), told once with report.
void ReadString(QSettings& settings, const QString& name, QString& field, bool report = false)
{
    if (!settings.contains(name))
        return;
    const QVariant value = settings.value(name);
    if (value.typeId() != QMetaType::QString) {
        if (report)
            ReportUnusable(settings, name);
        return;
    }
    field = value.toString();
}

QString ReadVersion(QSettings& settings, bool report = false)
{
    QString stored;
    ReadString(settings, QStringLiteral("Version"), stored, report);
    return stored;
}

// A stored value that is present but does not say what was read from it.
void ReportUnless(QSettings& settings, const QString& name, const QString& used)
{
    const QVariant stored = settings.value(name);
    if (stored.isValid() &&
        (stored.typeId() == QMetaType::QStringList || stored.toString().trimmed() != used))
        ReportUnusable(settings, name);
}

void CheckWritten(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw ESettingsError(
            QCoreApplication::translate("Startup", "Failed to write the settings").toStdString());
}

// The values a session may change, under their keys.
using TSessionValues = QList<std::pair<QString, QString>>;

TSessionValues SessionValues(const TAppSettings& s)
{
    return {{QStringLiteral("CurrentMemFile"), s.CurrentMemFile},
            {QStringLiteral("CurrentAsmFile"), s.CurrentAsmFile},
            {QStringLiteral("WebHelpAddress"), s.WebHelpAddress},
            {QStringLiteral("DefaultWebHelpAddress"), s.DefaultWebHelpAddress},
            {QStringLiteral("TempLstFile"), s.TempLstFile}};
}

// Sets the program's identity when another version is stored, and the
// session's values that are missing or stored differently. What is already
// stored is not set again, so an unchanged store's sync writes nothing: a
// write waits for the disk, which on a busy machine takes seconds.
void StoreSettings(QSettings& settings, const TAppSettings& s)
{
    if (ReadVersion(settings) != s.Version) {
        // "Default" is the name Qt gives a registry key's unnamed value.
        settings.setValue(QStringLiteral("Default"), QString::fromLatin1(ProductDescription));
        settings.setValue(QStringLiteral("Version"), s.Version);
        settings.setValue(QStringLiteral("Copyright"), s.Copyright);
        settings.setValue(QStringLiteral("EMail"), s.EMail);
        settings.setValue(QStringLiteral("Author"), QString::fromLatin1(AuthorName));
    }
    for (const auto& [key, value] : SessionValues(s)) {
        const QVariant stored = settings.value(key);
        if (stored.typeId() != QMetaType::QString || stored.toString() != value)
            settings.setValue(key, value);
    }
}

// Stores what is to be stored while the program runs, on a thread of its
// own, so that ending the program seldom has anything left to write.
class TBackgroundSettingsWriter {
public:
    // A pending store (a new version) is written at the first tick.
    explicit TBackgroundSettingsWriter(bool pending)
    {
        if (!pending)
            written_ = SessionValues(AppSettings);
        timer_.setInterval(1000);
        QObject::connect(&timer_, &QTimer::timeout, [this] { WriteIfChanged(); });
        timer_.start();
    }
    ~TBackgroundSettingsWriter() { Finish(); }
    TBackgroundSettingsWriter(const TBackgroundSettingsWriter&) = delete;
    TBackgroundSettingsWriter& operator=(const TBackgroundSettingsWriter&) = delete;

    // Stops and waits for a write under way.
    void Finish()
    {
        timer_.stop();
        if (thread_.joinable())
            thread_.join();
    }

private:
    void WriteIfChanged()
    {
        if (busy_)
            return;
        TSessionValues values = SessionValues(AppSettings);
        if (values == written_)
            return;
        if (thread_.joinable())
            thread_.join();
        written_ = std::move(values);
        busy_ = true;
        // A failure here is met again by the write at the end, which reports it.
        thread_ = std::thread([this, snapshot = AppSettings] {
            try {
                const auto key = OpenSettingsKey();
                StoreSettings(*key, snapshot);
                key->sync();
            } catch (...) {
            }
            busy_ = false;
        });
    }

    QTimer timer_;
    TSessionValues written_;
    std::thread thread_;
    std::atomic<bool> busy_{false};
};

} // namespace

int VantleMain(const TEntryHooks& hooks)
{
    return VantleMain(QStringList(), hooks);
}

int VantleMain(const QStringList& files, const TEntryHooks& hooks)
{
    try {
        QApplication::setApplicationName(QStringLiteral("Quorbel"));
        // Before any window exists: the windows take their texts when built.
        Language::Install(Language::Effective(Language::ReadSetting(*OpenSettingsKey()),
                                              QLocale().uiLanguages()));

        auto mainWin = std::make_unique<TMainWin>();
        if (hooks.afterCreate)
            hooks.afterCreate(*mainWin);

        TAppSettings& s = AppSettings;
        s.TempDir = ComputeTempDir();

        s.VersionFlags = BuildVersionFlags();
        s.Version = VersionText(QStringLiteral(QUORBEL_FILE_VERSION), s.VersionFlags);
        s.Copyright = QStringLiteral(QUORBEL_COPYRIGHT);

        s.EMail = QString::fromLatin1(ContactEMail);
        s.CurrentMemFile.clear();
        s.CurrentAsmFile.clear();
        s.DefaultWebHelpAddress = s.WebHelpAddress = QString::fromLatin1(WebHelpAddress);
        s.TempLstFile = QStringLiteral("ZKasm.lst");

        bool newVersion = false;
        {
            const auto key = OpenSettingsKey();
            QSettings& settings = *key;
            // A value that cannot be used keeps the default: the program
            // always starts.
            for (const auto& [name, field] :
                 {std::pair{QStringLiteral("CurrentMemFile"), &s.CurrentMemFile},
                  std::pair{QStringLiteral("CurrentAsmFile"), &s.CurrentAsmFile},
                  std::pair{QStringLiteral("WebHelpAddress"), &s.WebHelpAddress},
                  std::pair{QStringLiteral("DefaultWebHelpAddress"), &s.DefaultWebHelpAddress},
                  std::pair{QStringLiteral("TempLstFile"), &s.TempLstFile}})
                ReadString(settings, name, *field, true);
            const QString zoomKey = QString::fromLatin1(Appearance::ZoomSetting);
            s.Zoom = Appearance::ZoomFromSetting(settings.value(zoomKey));
            ReportUnless(settings, zoomKey, QString::number(s.Zoom));
            const QString themeKey = QString::fromLatin1(Appearance::ThemeSetting);
            s.Theme = Appearance::ThemeFromSetting(settings.value(themeKey));
            ReportUnless(settings, themeKey, Appearance::ThemeSettingValue(s.Theme));
            Theme::Apply(s.Theme);
            const QString speedKey = QStringLiteral("RunSpeed");
            s.RunSpeed = TRunLoop::SpeedFromSetting(settings.value(speedKey));
            ReportUnless(settings, speedKey, QString::number(s.RunSpeed));
            const QString languageKey = QString::fromLatin1(Language::SettingsKey);
            if (settings.contains(languageKey) &&
                settings.value(languageKey).typeId() != QMetaType::QString)
                ReportUnusable(settings, languageKey);
            newVersion = ReadVersion(settings, true) != s.Version;
            if (newVersion)
                AppHelpCommand(HelpContextPopup, HelpId::Startup);
        }

        mainWin->show();
        for (const QString& file : files)
            mainWin->OpenFileByName(file);
        TBackgroundSettingsWriter backgroundWriter(newVersion);
        if (hooks.messageLoop) {
            hooks.messageLoop(*mainWin);
        } else {
            QObject::connect(mainWin.get(), &TMainWin::Closed, qApp, &QCoreApplication::quit,
                             Qt::QueuedConnection);
            QApplication::exec();
        }
        backgroundWriter.Finish();

        const auto key = OpenSettingsKey();
        StoreSettings(*key, s);
        CheckWritten(*key);
    } catch (const std::exception& e) {
        Dialogs::ShowException(nullptr, e);
    } catch (...) {
        Dialogs::ShowException(nullptr, QCoreApplication::translate("Startup", "Unknown error"));
    }
    return 0;
}

int VantleStart(int& argc, char** argv, std::ostream& out, std::ostream& err,
                const TEntryHooks& hooks)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const TCommandLine command = ParseCommandLine(args);
    switch (command.action) {
    case TCommandLine::Action::Help:
        out << CommandLineHelpText().toStdString() << std::flush;
        return 0;
    case TCommandLine::Action::Version:
        out << "Vantle "
            << VersionText(QStringLiteral(QUORBEL_FILE_VERSION), BuildVersionFlags()).toStdString()
            << std::endl;
        return 0;
    case TCommandLine::Action::UsageError:
        err << "Vantle: " << command.error.toStdString()
            << "\nTry 'Vantle --help' for more information." << std::endl;
        return 2;
    case TCommandLine::Action::Run: break;
    }
    std::optional<TApplication> app;
    if (!QCoreApplication::instance()) {
        const int stored = StoredZoom();
        Appearance::ApplyZoomAtStart(stored);
        app.emplace(argc, argv);
        Appearance::RestoreEnvironment();
        // The screen is known only now: a zoom it has no room for (a smaller
        // screen than when it was chosen) starts at the largest that fits.
        const int fits = ZoomThatFitsAtStart(stored);
        if (fits != stored) {
            app.reset();
            Appearance::ApplyZoomAtStart(fits);
            app.emplace(argc, argv);
            Appearance::RestoreEnvironment();
        }
    }
    return VantleMain(command.files, hooks);
}
