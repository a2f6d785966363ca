/*
 * Writes one animation entry as an animated GIF. gif parses the entry number, reads the table and
 * checks that the entry is in range, and finds the art library in the folder. It then gathers each
 * frame's art, recolours the frames with a hue from the folder's hues.mul when one is asked for,
 * encodes the GIF, replaces the output file and reports the frame count and size. Every refusal
 * comes before replaceFile, so nothing is written on trouble.
 */
#include "cli/gif_command.h"

#include "cli/command_parts.h"
#include "data/animation_frames.h"
#include "data/art/animation_images.h"
#include "data/art/art_files.h"
#include "data/art/art_library.h"
#include "data/art/hue_rule.h"
#include "data/art/hue_table.h"
#include "platform/ansi_text.h"
#include "platform/int_text.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"

namespace cadrelle::cli {
namespace {

Hue requestedHue(const GifRequest& request)
{
    // hues.mul is read from the art folder. A hue number the table lacks becomes a UserFacingError
    // that names the file and the range it holds, and guarded turns it into trouble.
    const std::filesystem::path path = fileInFolder(request.artFolder, HuesFileName);
    const HueTable hues = HueTable::read(path);
    std::optional<Hue> hue = hues.hue(request.hue);
    if (!hue)
        throw UserFacingError(utf8Text(path) + " has no hue " + std::to_string(request.hue) + ": it holds hues 1 to " +
                              std::to_string(hues.count()));
    return *hue;
}

} // namespace

Outcome gif(const GifRequest& request)
{
    return guarded([&]() -> Outcome {
        const std::optional<int> entry = entryNumberOf(request.entry);
        if (!entry)
            return trouble("'" + request.entry + "' is not an entry number: 1 to 4 hexadecimal digits");
        const auto table = readTable(request.animData, request.tileData);
        // An entry number from 0 to the last entry is accepted. Past the last entry, the message
        // names that last entry in hex.
        if (*entry >= table->entryCount())
            return trouble("entry " + hex4(*entry) + " is past the last entry of " + utf8Text(request.animData) + ", " +
                           hex4(table->entryCount() - 1));
        std::optional<ArtLibrary> art = ArtLibrary::find({request.artFolder});
        if (!art)
            return trouble("no art in " + utf8Text(request.artFolder) + ": neither " + std::string(UopArtFileName) +
                           " nor " + std::string(MulArtIndexFileName) + " with " + std::string(MulArtFileName));

        const AnimEntry& animEntry = table->entry(*entry);
        std::vector<FrameArt> frames = framesWithArt(animationFrames(*entry, animEntry).items, &*art);
        // Hue 0 means none, so hues.mul is read only when a hue is asked for. partialHueItemsOf
        // takes the table's names, which hold tiledata's names only when tiledata was given.
        if (request.hue != 0)
            frames = huedFrames(frames, requestedHue(request), partialHueItemsOf(table->names()));
        // Only with tiledata does the entry have a name for the GIF's comment. Otherwise the name
        // is empty.
        const std::string name = request.tileData ? ansiToUtf8(table->names().name(*entry)) : std::string();
        const std::vector<std::uint8_t> file =
            animationGif(frames, animEntry.FrameInterval, request.choices, gifComment(*entry, name));
        // The file is replaced only after the whole GIF has been built in memory.
        replaceFile(request.output, file);

        const PictureSize box = framesBox(frames);
        Outcome outcome;
        // The reported size is the frames' box times zoom. For example, a 44 x 52 box at zoom 2
        // prints "88 x 104 pixels".
        outcome.output = utf8Text(request.output) + ": " + std::to_string(frames.size()) + " frames of " +
                         std::to_string(box.width * request.choices.zoom) + " x " +
                         std::to_string(box.height * request.choices.zoom) + " pixels\n";
        return outcome;
    });
}

} // namespace cadrelle::cli
