#include "data/art/art_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "platform/errors.h"

namespace cadrelle {
namespace {

// As UTF-8, which any file name converts to; only ASCII letters match across case.
bool sameIgnoringCase(std::u8string_view found, std::string_view name)
{
    return std::ranges::equal(found, name, [](char8_t x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::filesystem::path fileInFolder(const std::filesystem::path& folder, std::string_view name)
{
    const std::filesystem::path exact = folder / name;
    std::error_code error;
    if (std::filesystem::exists(exact, error))
        return exact;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (sameIgnoringCase(entry->path().filename().u8string(), name))
            return entry->path();
    return exact;
}

std::optional<ReadFile> openArtFile(const std::filesystem::path& path)
{
    try {
        return ReadFile::open(path, ShareMode::DenyWrite);
    } catch (const FileError&) {
        return std::nullopt;
    } catch (const std::system_error&) { // a name that the narrow path text cannot hold
        return std::nullopt;
    }
}

} // namespace cadrelle
