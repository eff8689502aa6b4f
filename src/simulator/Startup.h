#pragma once
// The program's entry: prepares the application, creates the main window,
// loads the settings, runs the message loop and writes the settings back.
#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>

#include "ProgramVersion.h"

class QSettings;

class TMainWin;

namespace Startup {

// Fixed texts of this program.
extern const char* const ProductDescription; // the key's unnamed default value
extern const char* const AuthorName;
extern const char* const ContactEMail;
extern const char* const WebHelpAddress;

// Organisation and application of the settings store.
extern const char* const SettingsOrganization;
extern const char* const SettingsApplication;

// The settings key: the per-user store of the default format (the registry
// on Windows; tests point the default format at a temporary place).
std::unique_ptr<QSettings> OpenSettingsKey();

using ::VersionFlagDebug;
using ::VersionFlagPreRelease;

// "TMP", else "TEMP", followed by one directory separator; where neither is
// set, the system temporary directory with a separator.
QString ComputeTempDir();

// ::VersionText for the window's texts.
QString VersionText(const QString& fileVersion, unsigned versionFlags);

// View > Zoom as stored (read before the application object exists).
int StoredZoom();
// The zoom to start at: wanted, or the largest smaller one whose main window
// fits the primary screen (needs the application object).
int ZoomThatFitsAtStart(int wanted);

// The flags of this build.
unsigned BuildVersionFlags();

// The settings could not be written.
class ESettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Startup

struct TEntryHooks {
    // Called right after the main window exists (tests install observers).
    std::function<void(TMainWin&)> afterCreate;
    // Runs the message loop until the main window has closed; the default
    // is QApplication::exec().
    std::function<void(TMainWin&)> messageLoop;
};

// The entry procedure; a QApplication must exist. The files are opened as
// File > Open opens them, once the window is shown. Any exception is shown in
// the standard exception box. Always returns 0.
int VantleMain(const QStringList& files, const TEntryHooks& hooks);
int VantleMain(const TEntryHooks& hooks = {});

// The program: reads the command line; --help and --version print to out and
// return 0, a usage error is told on err and returns 2, all without a window.
// Otherwise creates the application object (unless one exists) and runs
// VantleMain with the files named.
int VantleStart(int& argc, char** argv, std::ostream& out, std::ostream& err,
                const TEntryHooks& hooks = {});
