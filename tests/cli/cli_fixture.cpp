#include "cli/cli_fixture.h"

#include <cstring>

#ifdef _WIN32
#include "platform/system_reason_win.h"
#else
#include "platform/unusable_file_posix.h"
#include <cerrno>
#endif

namespace cadrelle::test {

namespace fs = std::filesystem;

std::string utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

fs::path pathOf(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string missingFileReason()
{
#ifdef _WIN32
    return detail::systemReason(ERROR_FILE_NOT_FOUND);
#else
    return detail::systemReason(ENOENT);
#endif
}

void setByte(Bytes& file, int entry, std::size_t byte, int value)
{
    file.at(AnimLayout::entryOffset(static_cast<std::size_t>(entry)) + byte) = static_cast<std::uint8_t>(value);
}

void setFrames(Bytes& file, int entry, int count, int interval, const std::vector<int>& frames)
{
    for (std::size_t i = 0; i < frames.size(); ++i)
        setByte(file, entry, i, frames[i]);
    setByte(file, entry, AnimLayout::FrameCountAt, count);
    setByte(file, entry, AnimLayout::FrameIntervalAt, interval);
}

Bytes tileDataWithNames(const std::vector<std::pair<int, std::string>>& names)
{
    Bytes file(ClassicTiles.classicAreaSize(), 0);
    for (const auto& [item, name] : names)
        std::memcpy(&file[ClassicTiles.nameOffset(static_cast<std::size_t>(item))], name.data(), name.size());
    return file;
}

Bytes shardFile(std::size_t blocks)
{
    Bytes file(blocks * AnimLayout::BlockBytes, 0);
    file[0] = 0xAA;
    file[5 * AnimLayout::BlockBytes + 2] = 0x55;
    setByte(file, 0x0000, 67, 9);
    setFrames(file, 0x0E31, 3, 4, {0, 1, 2});
    setFrames(file, 0x0E32, 1, 0, {5});
    setByte(file, 0x0E32, 63, -7);
    setByte(file, 0x0E32, 64, 200);
    setFrames(file, 0x3FFF, 2, 10, {0, -1});
    return file;
}

ProgramRun Cli::run(const std::vector<std::string>& arguments, const fs::path& input)
{
    return runProgram(cliProgram(), arguments, dir_.path(), {}, input);
}

std::string Cli::file(const std::string& name, const Bytes& bytes)
{
    const fs::path path = dir_.path() / pathOf(name);
    writeBytes(path, bytes);
    return utf8Of(path);
}

std::string Cli::textFile(const std::string& name, const std::string& text)
{
    return file(name, Bytes(text.begin(), text.end()));
}

} // namespace cadrelle::test
