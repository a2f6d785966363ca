/*
 * Builds verdata.mul: a count, then one 20-byte record per patch, then each patch's data in the
 * same order. The data offsets are worked out in advance by summing the sizes. artPatch makes an
 * art patch for an item, keyed by the item's art index.
 */
#include "data/art/writer/verdata_writer.h"

#include "data/art/writer/written_art_index.h"

namespace cadrelle {

VerdataPatch artPatch(int item, Bytes picture)
{
    return {VerdataArtFile, static_cast<std::uint32_t>(writtenArtIndex(item)), std::move(picture)};
}

Bytes verdataFile(const std::vector<VerdataPatch>& patches)
{
    constexpr std::size_t RecordBytes = 20;
    Bytes file;
    appendLe32(file, static_cast<std::uint32_t>(patches.size()));
    // The first patch's data follows the count and every record. Three patches put it at 4 + 60 =
    // 64.
    std::size_t dataAt = file.size() + RecordBytes * patches.size();
    for (const VerdataPatch& patch : patches) {
        appendLe32(file, patch.file);
        appendLe32(file, patch.block);
        appendLe32(file, static_cast<std::uint32_t>(dataAt));
        appendLe32(file, static_cast<std::uint32_t>(patch.data.size()));
        appendLe32(file, 0);
        dataAt += patch.data.size();
    }
    for (const VerdataPatch& patch : patches)
        file.insert(file.end(), patch.data.begin(), patch.data.end());
    return file;
}

} // namespace cadrelle
