// Shared main of the GUI suites: the program's application object, settings in
// a temporary place, every dialog answered by the test or failing it.
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/DialogAnswers.h"
#include "controls/Appearance.h"
#include "controls/Application.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    // QUORBEL_TEST_ZOOM runs a suite at a zoom, as the program starts with one.
    Appearance::ApplyZoomAtStart(qEnvironmentVariableIntValue("QUORBEL_TEST_ZOOM"));
    TApplication app(argc, argv);
    Appearance::RestoreEnvironment();
    // The suites check English texts, whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    Dialogs::InstallTestResponder();
    return RUN_ALL_TESTS();
}
