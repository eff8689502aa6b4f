/*
 * Sorts the arguments in one pass from left to right into files, an action to take and Qt options
 * that are stepped over. Help, version and the first error end the pass at once, so the earliest
 * of them decides and later arguments are not looked at. The option tables are spelled with one
 * dash, and an argument is brought to that form before it is looked up. Nothing is printed or
 * opened here; the caller acts on the result.
 */
#include "simulator/CommandLine.h"

#include <QLatin1StringView>
#include <algorithm>
#include <iterator>

namespace {

// Options the Qt application object reads itself, written with one dash
// (Qt takes two dashes as well).
constexpr QLatin1StringView QtOptionsWithValue[] = {
    QLatin1StringView("-platform"),
    QLatin1StringView("-platformpluginpath"),
    QLatin1StringView("-platformtheme"),
    QLatin1StringView("-plugin"),
    QLatin1StringView("-qwindowgeometry"),
    QLatin1StringView("-qwindowicon"),
    QLatin1StringView("-qwindowtitle"),
    QLatin1StringView("-session"),
    QLatin1StringView("-style"),
    QLatin1StringView("-stylesheet"),
    QLatin1StringView("-display"),
    QLatin1StringView("-geometry"),
    QLatin1StringView("-name"),
    QLatin1StringView("-visual"),
};
// These stand alone: the argument after one is parsed in its own right, while a name in the table
// above also uses up its follower.
constexpr QLatin1StringView QtFlags[] = {
    QLatin1StringView("-reverse"), QLatin1StringView("-widgetcount"), QLatin1StringView("-nograb"),
    QLatin1StringView("-dograb"),  QLatin1StringView("-sync"),
};
// Written as "-option=value".
constexpr QLatin1StringView QtOptionsJoined[] = {
    QLatin1StringView("-style="),
    QLatin1StringView("-stylesheet="),
    QLatin1StringView("-qmljsdebugger="),
};

// Whole-word, case-sensitive comparison, so "-style=fusion" is not found through "-style" and
// needs the prefix table.
template <size_t N> bool Among(const QLatin1StringView (&table)[N], const QString& option)
{
    return std::any_of(std::begin(table), std::end(table),
                       [&](QLatin1StringView o) { return option == o; });
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& args)
{
    TCommandLine result;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An empty argument or a lone "-" counts as a file. After "--" everything does, so "--
        // -x.asm" yields the file "-x.asm".
        if (optionsEnded || arg.size() < 2 || !arg.startsWith(QLatin1Char('-'))) {
            result.files.append(arg);
            continue;
        }
        // Has to come before a dash is dropped below, which would turn "--" into "-" and report it
        // as unknown.
        if (arg == QLatin1StringView("--")) {
            optionsEnded = true;
            continue;
        }
        if (arg == QLatin1StringView("--help") || arg == QLatin1StringView("-h")) {
            result.action = TCommandLine::Action::Help;
            return result;
        }
        if (arg == QLatin1StringView("--version")) {
            result.action = TCommandLine::Action::Version;
            return result;
        }
        // Only the lookup uses this form ("--style" becomes "-style"); the error messages quote
        // the argument as it was typed.
        const QString single = arg.startsWith(QLatin1StringView("--")) ? arg.mid(1) : arg;
        if (Among(QtFlags, single))
            continue;
        if (std::any_of(std::begin(QtOptionsJoined), std::end(QtOptionsJoined),
                        [&](QLatin1StringView o) { return single.startsWith(o); }))
            continue;
        // The value is skipped whatever it looks like: "-style fusion a.prg" leaves a.prg as the
        // only file. As the last argument the option has no value to skip, which is an error.
        if (Among(QtOptionsWithValue, single)) {
            if (i + 1 >= args.size()) {
                result.action = TCommandLine::Action::UsageError;
                result.error = QStringLiteral("option '%1' needs a value").arg(arg);
                return result;
            }
            ++i;
            continue;
        }
        result.action = TCommandLine::Action::UsageError;
        result.error = QStringLiteral("unknown option '%1'").arg(arg);
        return result;
    }
    return result;
}

QString CommandLineHelpText()
{
    return QStringLiteral(
        "Usage: Vantle [OPTION...] [FILE...]\n"
        "Quorbel Trainer, the teaching simulator of the Quorbel 8-bit computer.\n"
        "\n"
        "Each FILE is opened as File > Open opens it: a memory image (.prg) is\n"
        "loaded into memory, an assembler source (.asm) opens in an editor window\n"
        "of its own.\n"
        "\n"
        "Options:\n"
        "  -h, --help  Shows this text.\n"
        "  --version   Shows the version of Vantle.\n"
        "  --          Ends the options: every later argument is a file.\n"
        "Qt's standard options (-platform, -style, -display, ...) are accepted too.\n");
}
