/*
 * Builds artidx.mul and art.mul. Every index record is first filled as empty. Then each picture,
 * in map order, has its record overwritten with its offset and length while its bytes are appended
 * to art.mul. writeMulArt writes both results.
 */
#include "data/art/writer/mul_art_writer.h"

#include "data/art/writer/art_file_write.h"
#include "data/art/writer/written_art_index.h"

namespace cadrelle {

MulArtFiles mulArtFiles(const std::map<int, Bytes>& pictures)
{
    // The record count is the art index of the map's last item plus one. With no pictures it is
    // FirstItemArtIndex records, all empty.
    const std::uint64_t records = pictures.empty() ? FirstItemArtIndex : writtenArtIndex(pictures.rbegin()->first) + 1;
    MulArtFiles files;
    for (std::uint64_t record = 0; record < records; ++record) {
        appendLe32(files.index, 0xFFFFFFFF);
        appendLe32(files.index, 0);
        appendLe32(files.index, 0);
    }
    for (const auto& [item, picture] : pictures) {
        // Records are 12 bytes: offset, length, and a third field that is left 0.
        const std::size_t record = static_cast<std::size_t>(writtenArtIndex(item)) * 12;
        putLe32(files.index, record, static_cast<std::uint32_t>(files.art.size()));
        putLe32(files.index, record + 4, static_cast<std::uint32_t>(picture.size()));
        files.art.insert(files.art.end(), picture.begin(), picture.end());
    }
    return files;
}

void writeMulArt(const std::filesystem::path& folder, const std::map<int, Bytes>& pictures)
{
    const MulArtFiles files = mulArtFiles(pictures);
    writeArtFile(folder / "artidx.mul", files.index);
    writeArtFile(folder / "art.mul", files.art);
}

} // namespace cadrelle
