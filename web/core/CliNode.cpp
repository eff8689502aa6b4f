// vantle-cli compiled to WebAssembly for node (real files through NODERAWFS):
// the differential test runs it beside the native program on the same
// sources and images and compares every byte they put out.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace {

emscripten::val Cli(const emscripten::val& args)
{
    const std::vector<std::string> words = emscripten::vecFromJSArray<std::string>(args);
    std::ostringstream out, err;
    const int status = RunCli(words, out, err);
    emscripten::val result = emscripten::val::object();
    result.set("status", status);
    result.set("out", out.str());
    result.set("err", err.str());
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(quorbel_cli)
{
    emscripten::function("cli", &Cli);
}
