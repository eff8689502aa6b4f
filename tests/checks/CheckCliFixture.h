#pragma once
// Runs `vantle-cli check` in-process for the command's suites.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

class TCheckCliTest : public testing::Test {
protected:
    // `check ARGS`: the exit status; what it printed stays in Out and Err.
    int Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), "check");
        std::ostringstream o, e;
        const int status = RunCli(args, o, e);
        Out = o.str();
        Err = e.str();
        return status;
    }
    std::string Out, Err;
};
