#include "platform/game_folder_record.h"
#include "platform/unique_fd_posix.h"

#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cadrelle {
namespace {

std::filesystem::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

bool isRegularFile(int fd)
{
    struct stat status {};
    return fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Anything but a readable regular file (a folder, a pipe that would block) holds no record.
std::string readWholeFile(const std::filesystem::path& path)
{
    const detail::UniqueFd file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    std::string content;
    if (!isRegularFile(file.get()))
        return content;
    char buffer[65536];
    ssize_t count = 0;
    while ((count = read(file.get(), buffer, sizeof buffer)) > 0)
        content.append(buffer, static_cast<std::size_t>(count));
    return content;
}

} // namespace

std::filesystem::path winePrefix()
{
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix)
        return prefix;
    return homeFolder() / ".wine";
}

std::string readGameExePath()
{
    return gameExePathFromWineRegistry(readWholeFile(winePrefix() / "system.reg"));
}

} // namespace cadrelle
