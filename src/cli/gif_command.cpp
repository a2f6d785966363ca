#include "cli/gif_command.h"

#include <CLI/CLI.hpp>

#include "cli/command_support.h"
#include "data/animation_frames.h"
#include "data/art/animation_images.h"
#include "data/art/art_files.h"
#include "data/art/art_library.h"
#include "data/art/hue_table.h"
#include "platform/ansi_text.h"
#include "platform/int_text.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"

namespace cadrelle::cli {
namespace {

const std::map<std::string, Ground> Grounds = {
    {"transparent", Ground::Transparent}, {"light", Ground::Light}, {"dark", Ground::Dark}};

std::string hex4(int number)
{
    return intToHex4(static_cast<std::uint32_t>(number));
}

Hue requestedHue(const GifRequest& request)
{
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
        const std::optional<int> entry = entryNumberOfText(request.entry);
        if (!entry)
            return trouble("'" + request.entry + "' is not an entry number: 1 to 4 hexadecimal digits");
        const auto table = readTable(request.animData, request.tileData);
        if (*entry >= table->entryCount())
            return trouble("entry " + hex4(*entry) + " is past the last entry of " + utf8Text(request.animData) + ", " +
                           hex4(table->entryCount() - 1));
        std::optional<ArtLibrary> art = ArtLibrary::find({request.artFolder});
        if (!art)
            return trouble("no art in " + utf8Text(request.artFolder) + ": neither " + std::string(UopArtFileName) +
                           " nor " + std::string(MulArtIndexFileName) + " with " + std::string(MulArtFileName));

        const AnimEntry& animEntry = table->entry(*entry);
        std::vector<FrameArt> frames = framesWithArt(animationFrames(*entry, animEntry).items, &*art);
        if (request.hue != 0)
            frames = huedFrames(frames, requestedHue(request), request.partialHue);
        const std::string name = request.tileData ? ansiToUtf8(table->names().name(*entry)) : std::string();
        const std::vector<std::uint8_t> file =
            animationGif(frames, animEntry.FrameInterval, request.choices, gifComment(*entry, name));
        replaceFile(request.output, file);

        const PictureSize box = framesBox(frames);
        Outcome outcome;
        outcome.output = utf8Text(request.output) + ": " + std::to_string(frames.size()) + " frames of " +
                         std::to_string(box.width * request.choices.zoom) + " x " +
                         std::to_string(box.height * request.choices.zoom) + " pixels\n";
        return outcome;
    });
}

GifCommand::GifCommand(CLI::App& app)
    : command_(app.add_subcommand("gif", "write an entry's animation as an animated GIF, as the preview shows it"))
{
    command_->footer("Each frame stands on the box of the entry's largest picture, one image per frame, shown for\n"
                     "FrameInterval x 50 ms. Writes nothing and exits 2 on any trouble.");
    command_->add_option("ANIMDATA", animData_, "the animdata.mul to read")->required()->type_name("");
    command_->add_option("ENTRY", entry_, "the entry's number, 1 to 4 hexadecimal digits")->required()->type_name("");
    command_
        ->add_option("--art", artFolder_,
                     "the folder of the art (artLegacyMUL.uop, or art.mul and artidx.mul) "
                     "and of hues.mul")
        ->required()
        ->type_name("FOLDER");
    command_->add_option("--names", tileData_, "the tiledata.mul that names the entry in the GIF's comment")
        ->type_name("TILEDATA");
    command_->add_option("--hue", hue_, "the hue from the folder's hues.mul, 0 for none (the default)")
        ->check(CLI::NonNegativeNumber)
        ->type_name("N");
    command_->add_option("--zoom", zoom_, "whole pixels, 1 (the default) to 4")
        ->check(CLI::Range(1, MaxExportZoom))
        ->type_name("K");
    command_->add_option("--background", background_, "transparent (the default), light or dark")
        ->check(CLI::IsMember({"transparent", "light", "dark"}))
        ->type_name("GROUND");
    command_->add_flag("--once", once_, "play once; without it the GIF loops forever");
    command_->add_option("-o", output_, "the GIF file to write")->required()->type_name("FILE.gif");
}

bool GifCommand::parsed() const
{
    return command_->parsed();
}

GifRequest GifCommand::request() const
{
    GifRequest request{pathOfUtf8Text(animData_),
                       entry_,
                       pathOfUtf8Text(artFolder_),
                       std::nullopt,
                       hue_,
                       {zoom_, Grounds.at(background_), !once_},
                       pathOfUtf8Text(output_),
                       {}};
    if (!tileData_.empty())
        request.tileData = pathOfUtf8Text(tileData_);
    return request;
}

} // namespace cadrelle::cli
