#pragma once
// vantle-cli asm SOURCE.asm [-o IMAGE.prg]
#include <ostream>
#include <string>
#include <vector>

// args are the words after "asm". Assembles SOURCE; every error goes to err
// as "SOURCE:LINE:COLUMN: error: MESSAGE" (1-based line and column) in the
// order found. Without errors the 1024-byte image is written (default name:
// the source's with ".prg") and 0 is returned; otherwise nothing is written
// and the result is 1.
int AsmCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
