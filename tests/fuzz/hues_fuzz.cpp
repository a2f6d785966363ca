// Reads any bytes as hues.mul. The table must hold as many hues as the
// file's whole blocks do, each hue exactly the bytes of its place in the
// file, read here from the format alone: 32 colours widened from 1-5-5-5,
// the table's start and end, and the name up to its first zero byte.
#include <algorithm>

#include "data/art/hue_table.h"
#include "fuzz/file_from_input.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace cadrelle::fuzz {
namespace {

using test::Bytes;

constexpr std::size_t BlockBytes = 4 + 8 * 88;
constexpr std::size_t FillerLimit = 400 * BlockBytes;

std::uint32_t wordAt(const Bytes& file, std::size_t at)
{
    return file[at] | static_cast<std::uint32_t>(file[at + 1]) << 8;
}

std::uint32_t widened(std::uint32_t channel)
{
    return (channel << 3) | (channel >> 2);
}

void checkHue(const Hue& hue, const Bytes& file, int number)
{
    const auto index = static_cast<std::size_t>(number - 1);
    const std::size_t at = index / 8 * BlockBytes + 4 + index % 8 * 88;
    for (std::size_t level = 0; level < 32; ++level) {
        const std::uint32_t stored = wordAt(file, at + 2 * level);
        const std::uint32_t argb =
            0xFF000000u | widened(stored >> 10 & 31) << 16 | widened(stored >> 5 & 31) << 8 | widened(stored & 31);
        check(hue.colours[level] == argb, "each colour is the widened 1-5-5-5 colour of its place");
    }
    check(hue.tableStart == wordAt(file, at + 64) && hue.tableEnd == wordAt(file, at + 66),
          "the table's start and end follow the colours");
    const auto name = file.begin() + static_cast<std::ptrdiff_t>(at + 68);
    const std::string expected(name, std::find(name, name + 20, 0));
    check(hue.name == expected, "the name is the bytes up to the first zero of its 20");
}

} // namespace
} // namespace cadrelle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cadrelle;
    using namespace cadrelle::fuzz;
    const test::Bytes file = fileFromInput({data, size}, FillerLimit);
    static const std::string path = scratchFile("hues.mul");
    writeWholeFile(path, file);

    const HueTable table = HueTable::read(path);
    const int wholeBlocks = static_cast<int>(file.size() / BlockBytes);
    check(table.count() == 8 * wholeBlocks, "every whole block holds eight hues, a cut block none");
    const HueFileShape shape = hueFileShape(file.size());
    check(shape.hueCount == table.count() && shape.cutBytes == file.size() % BlockBytes,
          "the shape known from the size alone is the table's");
    check(!table.hue(0) && !table.hue(table.count() + 1) && !table.hue(-1), "no hue 0, none past the last");
    for (int number = 1; number <= table.count(); ++number) {
        const std::optional<Hue> hue = table.hue(number);
        check(hue.has_value(), "every hue up to the count is there");
        checkHue(*hue, file, number);
    }
    return 0;
}
