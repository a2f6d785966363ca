#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cadrelle::test {

struct ProgramRun {
    int exitCode; // -1 when the program did not start or did not end by itself
    std::string out;
    std::string err;
};

// The cadrelle-cli of this build.
std::filesystem::path cliProgram();

// Runs program with these arguments, its input the file input (empty when
// none is named), its output and errors caught in files of scratch;
// environment entries ("NAME=value") are added to this process's own,
// replacing those of the same name.
ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, const std::vector<std::string>& environment = {},
                      const std::filesystem::path& input = {});

} // namespace cadrelle::test
