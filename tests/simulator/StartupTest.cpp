// Start-up: temporary directory, version text, the settings read at start and
// written at exit, the new-version help topic and a broken settings value.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

#include "Version.h"
#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "common/DialogAnswers.h"
#include "controls/Theme.h"
#include "simulator/MainWin.h"
#include "simulator/Startup.h"

namespace {

// Sets or removes an environment variable for the life of the object.
class TEnvVar {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a string
    // literal does. A value of nullopt removes the variable, while an empty byte array still goes
    // through qputenv.
    TEnvVar(const char* name, std::optional<QByteArray> value) : name_(name)
    {
        // Read before anything is changed. If the variable was not set, old_ stays nullopt, and
        // that is how the destructor knows to remove the variable again rather than leave an empty
        // one behind.
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~TEnvVar()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(StartupTempDir, FromTmpThenTempElseSystemDirectory)
{
    // The separator is taken from the platform, so the same table holds where paths are joined
    // with a backslash. An empty TMP counts like a missing one and passes the choice on to TEMP.
    const QString sep = QDir::separator();
    struct Case {
        std::optional<QByteArray> tmp, temp;
        QString expected; // empty: the system directory under these TMP and TEMP
    } cases[] = {
        {"/t", "/u", "/t" + sep},
        {"", "/u", "/u" + sep},
        {std::nullopt, "/u", "/u" + sep},
        {"/t/", std::nullopt, "/t/" + sep}, // appended even after a separator
        {std::nullopt, std::nullopt, QString()},
        {"", "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QString("TMP=%1 TEMP=%2")
                .arg(c.tmp ? QString(*c.tmp) : "(unset)", c.temp ? QString(*c.temp) : "(unset)")
                .toStdString());
        // Both objects die at the end of each round and put the old values back, so no case sees
        // the variables of the case before it. They have to stand before the expected path is
        // worked out, because that may depend on them.
        TEnvVar tmp("TMP", c.tmp), temp("TEMP", c.temp);
        // On Windows the system directory itself comes from TMP and TEMP.
        const QString expected =
            c.expected.isEmpty() ? QDir::toNativeSeparators(QDir::tempPath()) + sep : c.expected;
        EXPECT_EQ(Startup::ComputeTempDir(), expected);
    }
}

TEST(StartupVersion, CutBeforeSecondFullStopWithBuildLetter)
{
    struct Case {
        const char* fileVersion;
        unsigned flags;
        const char* expected;
    } cases[] = {
        {"2.4.2.287", 0, "2.4"},
        {"2.4.2.287", Startup::VersionFlagDebug, "2.4a"},
        {"2.4.2.287", Startup::VersionFlagPreRelease, "2.4b"},
        {"2.4.2.287", Startup::VersionFlagDebug | Startup::VersionFlagPreRelease, "2.4a"},
        {"10.12.0.0", 0, "10.12"},
        {"3.1", 0, "3.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileVersion);
        EXPECT_EQ(Startup::VersionText(c.fileVersion, c.flags), QString(c.expected));
    }
}

TEST(StartupVersion, BuildFlagsFollowTheConfigurationNotTheBuildType)
{
    // Both sides are turned into bool because the mask leaves the value of the flag's bit, which
    // need not be 1 as the macro may be.
    EXPECT_EQ(bool(Startup::BuildVersionFlags() & Startup::VersionFlagDebug),
              bool(QUORBEL_DEBUG_VERSION));
    EXPECT_EQ(bool(Startup::BuildVersionFlags() & Startup::VersionFlagPreRelease),
              bool(QUORBEL_PRERELEASE));
}

// Fixture for tests that run the whole entry procedure against the real settings store. It empties
// the store before and after each test, so a test that needs a stored value must put it there
// itself before calling Run.
class StartupRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::ResetTestState();
        Store().clear();
        // clear() changes only this object until it is synced. The program opens the store through
        // an object of its own, so the removal has to reach the file first.
        Store().sync();
    }
    void TearDown() override
    {
        Store().clear();
        Store().sync();
        Dialogs::ResetTestState();
        // AppSettings is global and still holds what the last run and its session left in it.
        // Without this reset those values would leak into the next test.
        AppSettings = TAppSettings{};
    }

    // Opened on the first call and kept until the process ends. It goes through the program's own
    // OpenSettingsKey, so tests and program look at the same place without the tests knowing where
    // that is.
    static QSettings& Store()
    {
        static const std::unique_ptr<QSettings> s = Startup::OpenSettingsKey();
        return *s;
    }
    // Built from the same version and flags as the running program, so the expectations hold in a
    // debug, pre-release or plain build alike.
    static QString RunningVersion()
    {
        return Startup::VersionText(QUORBEL_FILE_VERSION, Startup::BuildVersionFlags());
    }
    // Syncs first to pick up what other settings objects wrote. The keys come back sorted, so an
    // expected list must be written in sorted order too.
    static QStringList StoredKeys()
    {
        Store().sync();
        QStringList keys = Store().allKeys();
        keys.sort();
        return keys;
    }

    // Runs the entry procedure; the loop hook sees the window and the
    // settings record, then may change fields like a user session would.
    int Run(std::function<void(TMainWin&)> session = {})
    {
        // A test may call Run several times; without these resets, requests from an earlier run
        // would be counted again.
        helpRequests.clear();
        loopRan = false;
        TEntryHooks hooks;
        hooks.afterCreate = [this](TMainWin& w) {
            // The handler is set in the creation hook because the new-version topic is requested
            // before the loop hook runs; set any later, it would miss that request.
            SetAppHelpHandler([this, &w](int command, int data) {
                // Visibility is recorded at the moment of the request. This is what lets a test
                // tell that help came before the window was shown.
                helpRequests.append({command, data, w.isVisible()});
                return true;
            });
        };
        // The session is captured by copy and runs in place of a user's session. When it returns,
        // or when none was given, the loop is over and the entry procedure goes on to its exit
        // work.
        hooks.messageLoop = [this, session](TMainWin& w) {
            loopRan = true;
            shownAtLoop = w.isVisible();
            if (session)
                session(w);
        };
        const int result = VantleMain(hooks);
        // Brings Store() up to date with what the run wrote, so tests can read values straight
        // after Run.
        Store().sync();
        return result;
    }

    struct HelpRequest {
        int command, data;
        bool mainWindowShown;
    };
    QList<HelpRequest> helpRequests;
    bool loopRan = false;
    bool shownAtLoop = false;
};

// The emptied store holds no version, which counts as a new version: the topic is shown and the
// descriptive values are written along with the settings.
TEST_F(StartupRun, FirstRunShowsTopic700BeforeTheWindowAndWritesEverything)
{
    EXPECT_EQ(Run(), 0);
    ASSERT_TRUE(loopRan);
    EXPECT_TRUE(shownAtLoop);
    ASSERT_EQ(helpRequests.size(), 1);
    EXPECT_EQ(helpRequests[0].command, 8);
    EXPECT_EQ(helpRequests[0].data, 700);
    EXPECT_FALSE(helpRequests[0].mainWindowShown);

    // The comparison is exact, so an additional key fails as well. Zoom, Theme and RunSpeed are
    // absent because a session that leaves them at their defaults does not store them.
    EXPECT_EQ(StoredKeys(), QStringList({"Author", "Copyright", "CurrentAsmFile", "CurrentMemFile",
                                         "Default", "DefaultWebHelpAddress", "EMail", "TempLstFile",
                                         "Version", "WebHelpAddress"}));
    struct Expect {
        const char* key;
        QString value;
    } values[] = {
        {"Default", "Quorbel Trainer"},
        {"Version", RunningVersion()},
        {"Copyright", QUORBEL_COPYRIGHT},
        {"EMail", Startup::ContactEMail},
        {"Author", Startup::AuthorName},
        {"CurrentMemFile", ""},
        {"CurrentAsmFile", ""},
        {"WebHelpAddress", Startup::WebHelpAddress},
        {"DefaultWebHelpAddress", Startup::WebHelpAddress},
        {"TempLstFile", "ZKasm.lst"},
    };
    for (const Expect& e : values) {
        SCOPED_TRACE(e.key);
        EXPECT_EQ(Store().value(e.key).toString(), e.value);
    }
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(StartupRun, SameVersionShowsNoTopicAndWritesOnlyTheFiveSettings)
{
    Store().setValue("Version", RunningVersion());
    Store().sync();
    Run([](TMainWin&) { AppSettings.CurrentAsmFile = "/work/a.asm"; });
    EXPECT_TRUE(helpRequests.isEmpty());
    EXPECT_EQ(StoredKeys(),
              QStringList({"CurrentAsmFile", "CurrentMemFile", "DefaultWebHelpAddress",
                           "TempLstFile", "Version", "WebHelpAddress"}));
    EXPECT_EQ(Store().value("CurrentAsmFile").toString(), "/work/a.asm");
}

// The settings file's inode: a write replaces the file, so a new one means
// the file was written.
ino_t SettingsFileNode()
{
    struct stat st {};
    const QByteArray name = QFile::encodeName(Startup::OpenSettingsKey()->fileName());
    // Gives 0 when the file cannot be examined, so a caller has to rule out 0 before comparing two
    // results.
    return ::stat(name.constData(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(StartupRun, AnUnchangedSessionWritesNothingAtTheEnd)
{
    // The first run starts from an empty store and writes the defaults, so the second one finds
    // everything in place and has nothing to save.
    Run();
    const ino_t node = SettingsFileNode();
    // Without this check two failed lookups would both be 0, compare equal and let the test pass
    // without proving anything.
    ASSERT_NE(node, 0u);
    // Assigning a field its own value must not count as a change.
    Run([](TMainWin&) { AppSettings.TempLstFile = AppSettings.TempLstFile; });
    EXPECT_EQ(SettingsFileNode(), node);

    // The counter-check: a real change does give the file a new inode, so the equality above means
    // that no write took place.
    Run([](TMainWin&) { AppSettings.CurrentMemFile = "/work/b.prg"; });
    EXPECT_NE(SettingsFileNode(), node);
    EXPECT_EQ(Store().value("CurrentMemFile").toString(), "/work/b.prg");
}

TEST_F(StartupRun, ANewVersionAndWhatTheSessionChangesAreStoredWhileItRuns)
{
    ino_t whileRunning = 0;
    Run([&](TMainWin&) {
        AppSettings.CurrentAsmFile = "/work/c.asm";
        // A reader separate from Store(), used while the session is still running, so the values
        // it finds were saved before the exit work began.
        const auto reader = Startup::OpenSettingsKey();
        // qWaitFor keeps processing events while it polls, which lets the program's own saving
        // happen. It gives up after 20000 milliseconds.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                reader->sync();
                return reader->value("CurrentAsmFile").toString() == "/work/c.asm" &&
                       reader->value("Version").toString() == RunningVersion();
            },
            20000));
        // Taken inside the session, after both values have arrived. If the exit wrote the file
        // once more, the inode read after Run would differ.
        whileRunning = SettingsFileNode();
    });
    // Nothing is left to write at the end.
    EXPECT_EQ(SettingsFileNode(), whileRunning);
    EXPECT_EQ(Store().value("CurrentAsmFile").toString(), "/work/c.asm");
}

TEST_F(StartupRun, StoredValuesReplaceTheDefaultsAlsoWhenEmpty)
{
    Store().setValue("CurrentMemFile", "/p/a.prg");
    Store().setValue("CurrentAsmFile", "/p/b.asm");
    Store().setValue("WebHelpAddress", "https://example.org/w");
    Store().setValue("DefaultWebHelpAddress", "https://example.org/d");
    // An empty stored text is not the same as a missing key: it must replace the default
    // "ZKasm.lst" and not fall back to it.
    Store().setValue("TempLstFile", "");
    Store().setValue("Version", RunningVersion());
    Store().sync();
    // The record is copied inside the loop, after the settings were read and before the exit or
    // TearDown can touch it.
    TAppSettings seen;
    Run([&](TMainWin&) { seen = AppSettings; });
    EXPECT_EQ(seen.CurrentMemFile, "/p/a.prg");
    EXPECT_EQ(seen.CurrentAsmFile, "/p/b.asm");
    EXPECT_EQ(seen.WebHelpAddress, "https://example.org/w");
    EXPECT_EQ(seen.DefaultWebHelpAddress, "https://example.org/d");
    EXPECT_EQ(seen.TempLstFile, "");
    // Neither of these comes from a setting the test changed: no EMail was stored, and the version
    // is that of the running build.
    EXPECT_EQ(seen.EMail, Startup::ContactEMail);
    EXPECT_EQ(seen.Version, RunningVersion());
    // Only the ending is checked, since the directory itself depends on the environment of the
    // machine.
    EXPECT_TRUE(seen.TempDir.endsWith(QDir::separator()));
}

TEST_F(StartupRun, MissingValuesKeepTheDefaults)
{
    TAppSettings seen;
    Run([&](TMainWin&) { seen = AppSettings; });
    EXPECT_EQ(seen.CurrentMemFile, "");
    EXPECT_EQ(seen.TempLstFile, "ZKasm.lst");
    EXPECT_EQ(seen.WebHelpAddress, Startup::WebHelpAddress);
    EXPECT_EQ(seen.DefaultWebHelpAddress, Startup::WebHelpAddress);
}

TEST_F(StartupRun, AnOlderStoredVersionCountsAsNew)
{
    Store().setValue("Version", "1.0");
    // A wrong Author is planted to show that a new version overwrites descriptive values already
    // present, not just fills in missing ones.
    Store().setValue("Author", "someone else");
    Store().sync();
    Run();
    ASSERT_EQ(helpRequests.size(), 1);
    EXPECT_EQ(Store().value("Version").toString(), RunningVersion());
    EXPECT_EQ(Store().value("Author").toString(), Startup::AuthorName);
}

// Settings files as a crash, another program or a hand edit may leave them:
// each value that cannot be used is told once on stderr with the file's
// path, the program starts with its default, and the exit writes a usable
// value over it.
TEST_F(StartupRun, EveryCorruptedSettingsFileStartsWithTheDefaults)
{
    // A null defaultValue marks a field that is not compared as text below. Version must then hold
    // the running version after the exit, and the other such keys must be gone from the store.
    // "Zoom=150, 200", for example, reads as a list, so the session uses the default zoom and the
    // exit leaves no Zoom key.
    struct Case {
        const char* name;
        const char* ini;          // the [General] lines
        const char* key;          // the value passed over
        const char* defaultValue; // what the session holds instead (a text field)
    } cases[] = {
        {"a list where a text belongs", "CurrentMemFile=a, b", "CurrentMemFile", ""},
        {"a byte array", "CurrentAsmFile=@ByteArray(x.asm)", "CurrentAsmFile", ""},
        {"a variant", "WebHelpAddress=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)", "WebHelpAddress",
         Startup::WebHelpAddress},
        {"a rectangle", "TempLstFile=@Rect(1 2 3 4)", "TempLstFile", "ZKasm.lst"},
        {"a point", "DefaultWebHelpAddress=@Point(1 2)", "DefaultWebHelpAddress",
         Startup::WebHelpAddress},
        {"a list as the version", "Version=2, 4", "Version", nullptr},
        {"a list as the zoom", "Zoom=150, 200", "Zoom", nullptr},
        {"a byte array as the theme", "Theme=@ByteArray(Dark)", "Theme", nullptr},
        {"words as the speed", "RunSpeed=fast", "RunSpeed", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().clear();
        Store().sync();
        {
            // The file is written by hand because setValue would escape the text and produce a
            // well-formed entry. Its directory may not exist yet, so it is made first.
            QDir().mkpath(QFileInfo(Store().fileName()).path());
            QFile file(Store().fileName());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("[General]\n") + c.ini + "\n");
        }
        // The inner block has closed the file by now, so its content is on disk when this sync
        // reads it back in.
        Store().sync();
        Dialogs::ResetTestState();
        TAppSettings seen;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run([&](TMainWin&) { seen = AppSettings; }), 0);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(loopRan);
        EXPECT_TRUE(Dialogs::Shown().isEmpty());
        // Only the key and the path in native form are matched; the rest of the message may change
        // its wording without breaking the test.
        const std::string line = std::string("the setting \"") + c.key + "\" in " +
                                 QDir::toNativeSeparators(Store().fileName()).toStdString();
        EXPECT_NE(told.find(line), std::string::npos) << told;
        // The first and the last match being the same position means that the line occurs exactly
        // once.
        EXPECT_EQ(told.find(line), told.rfind(line)) << "told more than once: " << told;
        // The two web addresses get their default from Startup, so they are filled in here before
        // the record serves for comparison.
        const TAppSettings defaults = [] {
            TAppSettings d;
            d.WebHelpAddress = d.DefaultWebHelpAddress = Startup::WebHelpAddress;
            return d;
        }();
        // All these fields are compared in each case, not just the damaged one, so one bad value
        // may not disturb its neighbours.
        EXPECT_EQ(seen.CurrentMemFile, defaults.CurrentMemFile);
        EXPECT_EQ(seen.CurrentAsmFile, defaults.CurrentAsmFile);
        EXPECT_EQ(seen.WebHelpAddress, defaults.WebHelpAddress);
        EXPECT_EQ(seen.DefaultWebHelpAddress, defaults.DefaultWebHelpAddress);
        EXPECT_EQ(seen.TempLstFile, defaults.TempLstFile);
        EXPECT_EQ(seen.Zoom, defaults.Zoom);
        EXPECT_EQ(seen.Theme, defaults.Theme);
        EXPECT_EQ(seen.RunSpeed, defaults.RunSpeed);
        // The next start finds usable values and says nothing.
        if (c.defaultValue) {
            // The type is checked as well as the text, because a list or byte array left in place
            // could also convert to a string.
            EXPECT_EQ(Store().value(c.key).typeId(), QMetaType::QString);
            EXPECT_EQ(Store().value(c.key).toString(), c.defaultValue);
        }
        if (std::string(c.key) == "Version") {
            EXPECT_EQ(Store().value(c.key).toString(), RunningVersion());
        } else if (!c.defaultValue) {
            EXPECT_FALSE(Store().contains(c.key));
        }
        // A second run on the file the first one left behind: the message must not come back.
        testing::internal::CaptureStderr();
        Run();
        EXPECT_EQ(testing::internal::GetCapturedStderr().find(line), std::string::npos)
            << "the text fields are rewritten at exit";
    }
}

TEST_F(StartupRun, TheWindowIsTheMainFormAndClosingItEndsTheLoop)
{
    bool closed = false;
    Run([&](TMainWin& w) {
        // The flag lives outside Run because the signal arrives during it and the result is read
        // after the window's session is over.
        QObject::connect(&w, &TMainWin::Closed, [&] { closed = true; });
        EXPECT_EQ(w.windowTitle(), "Quorbel");
        EXPECT_TRUE(w.close());
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(QApplication::applicationName(), "Quorbel");
}

} // namespace

TEST_F(StartupRun, ZoomAndThemeAreReadUnknownValuesGiveTheDefaultsWithoutAMessageBox)
{
    // A zoom is accepted as a number or as text, so 150 and "250" both pass. "huge" cannot be read
    // as a number and 333 is not accepted, so both give 100; a list or an unknown word as the
    // theme gives Light.
    const struct {
        QVariant zoom, theme;
        int expectedZoom;
        Appearance::TTheme expectedTheme;
    } cases[] = {
        {150, "Dark", 150, Appearance::TTheme::Dark},
        {"250", "System", 250, Appearance::TTheme::System},
        {"huge", QStringList{"a", "b"}, 100, Appearance::TTheme::Light},
        {333, "Purple", 100, Appearance::TTheme::Light},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom.toString().toStdString());
        Store().clear();
        Store().setValue("Version", RunningVersion());
        Store().setValue("Zoom", c.zoom);
        Store().setValue("Theme", c.theme);
        Store().sync();
        Dialogs::ResetTestState();
        TAppSettings seen;
        Run([&](TMainWin&) { seen = AppSettings; });
        EXPECT_TRUE(loopRan);
        EXPECT_TRUE(Dialogs::Shown().isEmpty());
        EXPECT_EQ(seen.Zoom, c.expectedZoom);
        EXPECT_EQ(seen.Theme, c.expectedTheme);
        // StoredZoom is asked separately, after the run, and must come to the same answer as the
        // settings record did.
        EXPECT_EQ(Startup::StoredZoom(), c.expectedZoom);
    }
    // The theme belongs to the whole application, not to this fixture, so Light is put back for
    // whatever test runs next.
    Theme::Apply(Appearance::TTheme::Light);
}
