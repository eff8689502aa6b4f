#pragma once
// The version text both programs show: the file version cut before its
// second full stop ("2.4.2.287" gives "2.4"), with "a" for a debug build,
// otherwise "b" for a pre-release build.
#include <string>
#include <string_view>

// Version flags as a version resource would give them.
constexpr unsigned VersionFlagDebug = 1u;
constexpr unsigned VersionFlagPreRelease = 2u;

inline std::string VersionText(std::string_view fileVersion, unsigned versionFlags)
{
    const size_t first = fileVersion.find('.');
    const size_t second =
        first == std::string_view::npos ? first : fileVersion.find('.', first + 1);
    std::string text(fileVersion.substr(0, second));
    if (versionFlags & VersionFlagDebug)
        text += 'a';
    else if (versionFlags & VersionFlagPreRelease)
        text += 'b';
    return text;
}
