#include "bench_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <stdexcept>

#include "data/anim_data_file.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/hues_writer.h"
#include "data/art/writer/mul_art_writer.h"

namespace cadrelle::bench {
namespace {

std::vector<std::uint8_t> previewAnimDataBytes()
{
    std::vector<std::uint8_t> bytes(ClassicFileSize, 0x11);
    const std::size_t at = test::AnimLayout::entryOffset(PreviewEntry);
    for (int frame = 0; frame < PreviewFrames; ++frame)
        bytes[at + static_cast<std::size_t>(frame)] = static_cast<std::uint8_t>(frame);
    bytes[at + test::AnimLayout::FrameCountAt] = PreviewFrames;
    bytes[at + test::AnimLayout::FrameIntervalAt] = 1;
    return bytes;
}

// Pictures of many colours and transparent gaps, as item art has.
std::map<int, cadrelle::Bytes> previewPictures()
{
    std::map<int, cadrelle::Bytes> art;
    for (int frame = 0; frame < PreviewFrames; ++frame) {
        ArtPicture picture{PreviewSide, PreviewSide, {}};
        for (int y = 0; y < PreviewSide; ++y)
            for (int x = 0; x < PreviewSide; ++x)
                picture.pixels.push_back((x + y + frame) % 7 == 0 ? 0 : 0xFF000000u | (x * 0x050301u + y * 0x030507u));
        art[PreviewEntry + frame] = cadrelle::encodeArtPicture(picture);
    }
    return art;
}

// The game's 3000 hues, each a ramp of its own.
std::vector<cadrelle::Hue> previewHues()
{
    std::vector<cadrelle::Hue> hues(cadrelle::ClassicHueCount);
    for (std::size_t number = 0; number < hues.size(); ++number) {
        for (std::uint32_t level = 0; level < cadrelle::HueColourCount; ++level)
            hues[number].colours[level] = 0xFF000000u | (level * 8) << 16 | (number % 256) << 8 | (255 - level * 8);
        hues[number].name = "hue " + std::to_string(number + 1);
    }
    return hues;
}

} // namespace

BenchFiles::BenchFiles()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "cadrelle-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    writeWhole(animData(), std::vector<std::uint8_t>(ClassicFileSize, 0x11));
    writeWhole(tileData(), std::vector<std::uint8_t>(TileDataSize, 0x41));
    std::filesystem::create_directory(folder_ / "newer");
    writeWhole(longAnimData(), std::vector<std::uint8_t>(LongAnimDataSize, 0x11));
    writeWhole(newerTileData(), std::vector<std::uint8_t>(NewerTileDataSize, 0x41));
    std::filesystem::create_directory(folder_ / "other");
    writeWhole(otherAnimData(), std::vector<std::uint8_t>(ClassicFileSize, 0x22));
    std::filesystem::create_directory(folder_ / "other" / "newer");
    writeWhole(otherLongAnimData(), std::vector<std::uint8_t>(LongAnimDataSize, 0x22));
    std::filesystem::create_directory(folder_ / "preview");
    writeWhole(previewAnimData(), previewAnimDataBytes());
    cadrelle::writeMulArt(folder_ / "preview", previewPictures());
    cadrelle::writeHues(folder_ / "preview", previewHues());
}

BenchFiles::~BenchFiles()
{
    std::filesystem::remove_all(folder_);
}

void BenchFiles::writeWhole(const std::string& path, const std::vector<std::uint8_t>& bytes, bool sync)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         (!sync || ::fsync(fd) == 0);
    if (fd >= 0)
        ::close(fd);
    if (!written)
        throw std::runtime_error("cannot write " + path);
}

void BenchFiles::readWhole(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ::read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0)
        ::close(fd);
    if (!read)
        throw std::runtime_error("cannot read " + path);
}

BenchFiles& files()
{
    static BenchFiles instance;
    return instance;
}

} // namespace cadrelle::bench
