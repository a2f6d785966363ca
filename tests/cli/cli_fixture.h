#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cli/run_program.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

namespace cadrelle::test {

// Paths as UTF-8 text, the form in which the program takes them and names them.
std::string utf8Of(const std::filesystem::path& path);
std::filesystem::path pathOf(const std::string& utf8);

// The system's words for a file that does not exist, as messages quote them.
std::string missingFileReason();

// A byte of an entry in a file laid out from the format alone.
void setByte(Bytes& file, int entry, std::size_t byte, int value);
void setFrames(Bytes& file, int entry, int count, int interval, const std::vector<int>& frames);

// A classic tiledata.mul whose item records hold these names and no flags.
Bytes tileDataWithNames(const std::vector<std::pair<int, std::string>>& names);

// A shard's file: a few entries, one of them with values in frame slots past
// its count and in both unnamed bytes, and headers that are not zero.
Bytes shardFile(std::size_t blocks = AnimLayout::ClassicBlocks);

// cadrelle-cli run in a folder of its own, on files made there.
class Cli : public ::testing::Test {
protected:
    // With input, the file that standard input reads.
    ProgramRun run(const std::vector<std::string>& arguments, const std::filesystem::path& input = {});
    std::string file(const std::string& name, const Bytes& bytes);
    std::string textFile(const std::string& name, const std::string& text);

    TempDir dir_;
};

} // namespace cadrelle::test
