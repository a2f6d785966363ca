// Writes a small animdata.mul and tiledata.mul with a few named, animated
// items, for trying the editor without a game installed, art.mul and
// artidx.mul whose pictures show the animations move, and a hues.mul of a
// few named hues; and in a folder "newer client" beside them the same for a
// newer client, whose files go on up to entry FFFF, with its art in
// artLegacyMUL.uop; and in a folder "a shard's custom files" an animdata.mul
// that differs from the sample in a few animated entries, with a patch of
// those entries. Two items show what the check finds most: one lacks the
// Animation flag, which the others have, and a frame of the other has no
// picture.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/anim_data_file.h"
#include "data/anim_patch.h"
#include "data/anim_transfer.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/hues_writer.h"
#include "data/art/writer/le_bytes.h"
#include "data/art/writer/mul_art_writer.h"
#include "data/art/writer/uop_art_writer.h"
#include "data/item_name_reader.h"
#include "scripts/sample_art.h"

namespace {

using Drawing = cadrelle::ArtPicture (*)(int step, int steps);

constexpr int EveryPicture = 0x100; // no frame value reaches it

struct SampleItem {
    int id;
    const char* name;
    std::vector<int> frames;
    int interval;
    Drawing drawing;
    bool animationFlag = true;              // as the game's animated items have it
    int frameWithoutPicture = EveryPicture; // a frame value whose item the art leaves out
};

const std::vector<SampleItem> ClassicSamples = {
    {0x0A0F, "brazier", {0, 1, 2, 3, 2, 1}, 2, cadrelle::samples::flame},
    {0x0B1A, "lantern", {0, 1}, 5, cadrelle::samples::lamp},
    {0x0DE3, "campfire", {0, 1, 2, 3, 4, 5, 6, 7}, 1, cadrelle::samples::flame},
    {0x0FAC, "fire pit", {0, 1, 2, 1}, 3, cadrelle::samples::flame, false},
    {0x197A, "forge", {0, 1, 2, 3}, 2, cadrelle::samples::flame, true, 3},
    {0x19AB, "magic flame", {0, 1, 2, 3, 4, 3, 2, 1}, 2, cadrelle::samples::greyFlame},
    {0x1A8C, "water wheel", {0, 1, 2, 3}, 3, cadrelle::samples::wheel},
    {0x3FFF, "last light", {0, -1}, 10, cadrelle::samples::lamp},
};

// Items past 3FFF exist only for newer clients.
std::vector<SampleItem> newerSamples()
{
    std::vector<SampleItem> items = ClassicSamples;
    items.push_back({0x4000, "first newer light", {0, 1, 2}, 4, cadrelle::samples::flame});
    items.push_back({0x9D3C, "harbour beacon", {0, 1, 2, 3, 2, 1, 0}, 2, cadrelle::samples::flame});
    items.push_back({0xFFFF, "very last flag", {-3, -2, -1, 0}, 6, cadrelle::samples::flag});
    return items;
}

// A shard's own take on some of the classic items, within the frames that the
// samples' art draws, so that the preview shows them too.
const std::vector<SampleItem> ShardSamples = {
    {0x0A0F, "brazier", {0, 1, 2, 3, 3, 2, 1, 0}, 1, cadrelle::samples::flame},
    {0x0B1A, "lantern", {0, 0, 1, 0, 1, 1}, 3, cadrelle::samples::lamp},
    {0x1A8C, "water wheel", {3, 2, 1, 0}, 2, cadrelle::samples::wheel},
};

cadrelle::AnimEntry entryOf(const SampleItem& item)
{
    cadrelle::AnimEntry entry{};
    entry.FrameCount = static_cast<std::uint8_t>(item.frames.size());
    entry.FrameInterval = static_cast<std::uint8_t>(item.interval);
    for (std::size_t i = 0; i < item.frames.size(); ++i)
        entry.FrameOffsets[i] = static_cast<std::int8_t>(item.frames[i]);
    return entry;
}

std::unique_ptr<cadrelle::AnimTable> tableOf(const std::vector<SampleItem>& samples, int entries)
{
    auto table = std::make_unique<cadrelle::AnimTable>();
    table->ensureEntries();
    table->setEntryCount(entries);
    for (const SampleItem& item : samples)
        table->entry(item.id) = entryOf(item);
    return table;
}

void writeAnimData(const std::string& path, const std::vector<SampleItem>& samples, int entries)
{
    cadrelle::AnimDataFile().write(path, *tableOf(samples, entries));
}

void writeFile(const std::filesystem::path& path, const void* bytes, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// The shard's animdata.mul is the classic sample with the patch applied.
void writeShardFiles(const std::filesystem::path& folder)
{
    cadrelle::AnimPatch patch;
    for (const SampleItem& item : ShardSamples)
        patch.entries.push_back({item.id, entryOf(item), item.name});
    const auto table = tableOf(ClassicSamples, cadrelle::ClassicEntryCount);
    cadrelle::applyPatch(patch, *table);
    cadrelle::AnimDataFile().write((folder / "animdata.mul").string(), *table);
    const std::string text = cadrelle::writeAnimPatch(patch);
    writeFile(folder / "custom animations.json", text.data(), text.size());
}

// The pictures of every item that the samples' frames show: the items of
// a sample, from its lowest frame value up, are the steps of its drawing.
std::map<int, cadrelle::Bytes> sampleArt(const std::vector<SampleItem>& samples)
{
    std::map<int, cadrelle::Bytes> art;
    for (const SampleItem& item : samples) {
        const auto [lowest, highest] = std::minmax_element(item.frames.begin(), item.frames.end());
        const int steps = *highest - *lowest + 1;
        for (int step = 0; step < steps; ++step)
            if (*lowest + step != item.frameWithoutPicture)
                art[item.id + *lowest + step] = cadrelle::encodeArtPicture(item.drawing(step, steps));
    }
    return art;
}

void writeTileData(const std::filesystem::path& path, const std::vector<SampleItem>& samples,
                   const cadrelle::TileDataLayout& layout)
{
    const int blocks = layout.itemCount / layout.recordsPerBlock;
    cadrelle::Bytes bytes(layout.itemAreaOffset + layout.blockBytes() * blocks, 0);
    for (const SampleItem& item : samples) {
        const std::uint64_t record = layout.recordOffset(item.id);
        if (item.animationFlag)
            cadrelle::putLe(bytes, record, cadrelle::ItemFlag::Animation, layout.flagBytes);
        std::memcpy(bytes.data() + record + layout.nameOffsetInRecord, item.name, std::strlen(item.name));
    }
    writeFile(path, bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const std::filesystem::path newer = folder / "newer client";
        const std::filesystem::path shard = folder / "a shard's custom files";
        std::filesystem::create_directories(newer);
        std::filesystem::create_directories(shard);
        writeAnimData((folder / "animdata.mul").string(), ClassicSamples, cadrelle::ClassicEntryCount);
        writeTileData(folder / "tiledata.mul", ClassicSamples, cadrelle::ClassicTileData);
        writeAnimData((newer / "animdata.mul").string(), newerSamples(), cadrelle::MaxEntryCount);
        writeTileData(newer / "tiledata.mul", newerSamples(), cadrelle::NewerTileData);
        cadrelle::writeMulArt(folder, sampleArt(ClassicSamples));
        cadrelle::writeUopArt(newer, sampleArt(newerSamples()));
        cadrelle::writeHues(folder, cadrelle::samples::hues());
        cadrelle::writeHues(newer, cadrelle::samples::hues());
        writeShardFiles(shard);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_samples: %s\n", error.what());
        return 1;
    }
    return 0;
}
