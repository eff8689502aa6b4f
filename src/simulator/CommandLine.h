#pragma once
// Vantle's command line: the files to open, --help and --version. Qt's own
// options (-platform, -style, -display, ...) are left to the application
// object; anything else that looks like an option is a usage error.
#include <QString>
#include <QStringList>

struct TCommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    QStringList files; // in the order given
    QString error;     // for UsageError: what was wrong, without the program name
};

// args[0] is the program's name and is skipped.
TCommandLine ParseCommandLine(const QStringList& args);

// The text --help prints.
QString CommandLineHelpText();
