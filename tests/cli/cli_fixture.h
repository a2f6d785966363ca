#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "support/game_file_layouts.h"
#include "support/temp_dir.h"

// What the tests of cadrelle-cli run as a process share: its files in a
// folder of the test's own, laid out from the file formats alone.
namespace cadrelle::test {

inline std::string utf8Of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

inline std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A byte of an entry in an animdata.mul.
inline void setByte(Bytes& file, int entry, std::size_t byte, int value)
{
    file[AnimLayout::entryOffset(static_cast<std::size_t>(entry)) + byte] = static_cast<std::uint8_t>(value);
}

inline void setFrames(Bytes& file, int entry, int count, int interval, const std::vector<int>& frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i)
        setByte(file, entry, i, frames[i]);
    setByte(file, entry, AnimLayout::FrameCountAt, count);
    setByte(file, entry, AnimLayout::FrameIntervalAt, interval);
}

class Cli : public ::testing::Test {
protected:
    ProgramRun run(const std::vector<std::string>& arguments)
    {
        return runProgram(cliProgram(), arguments, dir_.path());
    }

    // The path as UTF-8 text, the form in which the program takes it and names it.
    std::string file(const std::string& name, const Bytes& bytes)
    {
        const std::filesystem::path path = dir_.path() / pathOf(name);
        writeBytes(path, bytes);
        return utf8Of(path);
    }

    std::string textFile(const std::string& name, const std::string& text)
    {
        return file(name, Bytes(text.begin(), text.end()));
    }

    TempDir dir_;
};

} // namespace cadrelle::test
