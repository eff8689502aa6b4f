#include "checks/CheckReports.h"

namespace {
std::string TomlString(const std::string& bytes)
{
    return Quoted(bytes, TQuoting::Toml);
}
} // namespace

std::string InitCheckFile(const TProgramImage& model, const std::string& modelName,
                          const TCheckFile* base)
{
    std::vector<TCheckCase> cases;
    if (base) {
        cases = base->cases;
    } else {
        TCheckCase c;
        c.name = "model run";
        cases.push_back(c);
    }
    std::string out = "# Written by vantle-cli check --init from " + modelName +
                      ": the model solution's own results.\n"
                      "# Keep what matters for the assignment and delete the rest.\n";
    out += "title = " + TomlString(base && !base->title.empty() ? base->title : modelName) + "\n";
    for (const TCheckCase& c : cases) {
        const TCaseRun run = RunCase(model, c);
        out += "\n[[case]]\nname = " + TomlString(c.name) + "\npoints = " + PointsText(c.points) +
               "\nstep_limit = " + std::to_string(c.stepLimit) + "\n";
        if (!c.setup.registers.empty() || !c.setup.memory.empty() || c.setup.pc) {
            out += "[case.setup]\n";
            if (c.setup.pc)
                out += "PC = 0x" + Hex2(*c.setup.pc) + "\n";
            for (const auto& [r, v] : c.setup.registers)
                out += RegisterName(r) + " = 0x" + Hex2(v) + "\n";
            for (const auto& [a, v] : c.setup.memory)
                out += Hex2(a) + " = 0x" + Hex2(v) + "\n";
        }
        out += "[case.expect]\n";
        switch (run.stop) {
        case TStop::Halted: out += "result = \"halted\"\n"; break;
        case TStop::Invalid: out += "result = \"invalid\"\n"; break;
        default: out += "# the model did not stop: " + StopText(run, c) + "\nresult = \"any\"\n";
        }
        out += "output = " + TomlString(run.output) + "\n";
        if (run.stop == TStop::Halted || run.stop == TStop::Invalid)
            out += "steps_at_most = " + std::to_string(run.steps) + "\n";
        for (int r = 0; r < 16; ++r) {
            const int v = run.registers[static_cast<size_t>(r)];
            if ((v != 0 || c.setup.registers.count(r)) && v >= 0 && v <= 0xFF)
                out += RegisterName(r) + " = 0x" + Hex2(v) + "\n";
        }
        for (int a = 0; a < 256; ++a) {
            const auto it = c.setup.memory.find(a);
            const int before =
                it != c.setup.memory.end() ? it->second : model[static_cast<size_t>(a)];
            const int v = run.memory[static_cast<size_t>(a)];
            if (v != before && v >= 0 && v <= 0xFF)
                out += Hex2(a) + " = 0x" + Hex2(v) + "\n";
        }
    }
    return out;
}
