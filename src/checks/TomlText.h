#pragma once
// toml++ behind the check files: the parser with its one hazard worked
// around, and texts given back as the file wrote them. Only the checks
// room's own sources include this.
#include <string>
#include <string_view>

#define TOML_HEADER_ONLY 1
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

// The whole file; throws ECheckFileError (CheckFile.h) with the first
// syntax error, said in words a teacher can act on.
toml::table ParseToml(const std::string& text, const std::string& fileName);
// A text the parser gave back (a key, a string, a message), as written.
std::string Restored(std::string_view text);
