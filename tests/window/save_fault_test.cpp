// Save when the disk, the system or another program works against it.
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_ops_posix.h"
#include "support/bound_by_permissions.h"
#include "support/child_process.h"
#include "support/injected_file_ops.h"
#include "support/read_only_bind.h"
#include "support/scoped_mount.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

namespace fs = std::filesystem;
using detail::PosixFileOps;

// Whatever keeps a fault in place; the fault ends when it goes.
using FaultHold = std::shared_ptr<void>;

// Every file under folder by size and a hash of its bytes, and every folder,
// so that a stray temporary file or a touched byte shows as a difference.
std::map<std::string, std::string> folderImage(const fs::path& folder)
{
    std::map<std::string, std::string> image;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            image[name] = "folder";
            continue;
        }
        if (!entry.is_regular_file()) {
            image[name] = "neither file nor folder";
            continue;
        }
        const Bytes bytes = readBytes(entry.path().string());
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        image[name] =
            std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string_view>{}(text));
    }
    return image;
}

ssize_t writeAPageThenFail(int fd, const void* data, size_t count, off_t offset)
{
    if (offset >= 4096) {
        errno = EIO;
        return -1;
    }
    return ::pwrite(fd, data, std::min<size_t>(count, 4096), offset);
}

int failToSync(int)
{
    errno = EIO;
    return -1;
}

int failToRename(const char*, const char*)
{
    errno = EXDEV;
    return -1;
}

FaultHold noFault(const std::string&)
{
    return nullptr;
}

FaultHold failingWrite(const std::string&)
{
    return std::make_shared<InjectedFileOps>([](PosixFileOps& ops) { ops.pwrite = writeAPageThenFail; });
}

FaultHold failingSync(const std::string&)
{
    return std::make_shared<InjectedFileOps>([](PosixFileOps& ops) { ops.fsync = failToSync; });
}

FaultHold failingRename(const std::string&)
{
    return std::make_shared<InjectedFileOps>([](PosixFileOps& ops) { ops.rename = failToRename; });
}

FaultHold replacedByFolder(const std::string& path)
{
    fs::remove(path);
    fs::create_directory(path);
    writeBytes(path + "/kept.txt", {'k', 'e', 'p', 't'});
    return nullptr;
}

FaultHold replacedByAFifo(const std::string& path)
{
    fs::remove(path);
    EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
    return nullptr;
}

FaultHold readOnlyMode(const std::string& path)
{
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return std::make_shared<BoundByPermissions>();
}

FaultHold readOnlyMount(const std::string& path)
{
    auto bind = std::make_shared<ReadOnlyBind>(path);
    EXPECT_TRUE(bind->mounted()) << bind->refusal();
    return bind;
}

FaultHold lockedBy(const std::string& path, int operation)
{
    auto lock = std::make_shared<ForeignLock>(path, operation);
    EXPECT_TRUE(lock->held());
    return lock;
}

FaultHold lockedByAWriter(const std::string& path)
{
    return lockedBy(path, LOCK_EX);
}
FaultHold lockedByAReader(const std::string& path)
{
    return lockedBy(path, LOCK_SH);
}

FaultHold deleted(const std::string& path)
{
    fs::remove(path);
    return nullptr;
}

FaultHold folderClosedToNewFiles(const std::string& path)
{
    fs::permissions(fs::path(path).parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                      fs::perms::group_read | fs::perms::group_exec |
                                                      fs::perms::others_read | fs::perms::others_exec);
    return std::make_shared<BoundByPermissions>();
}

ino_t fileId(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_ino;
}

// Whether mounts can be made here: a refusal for any reason but a want of
// root's rights fails the test.
bool canMount(const fs::path& scratch)
{
    fs::create_directory(scratch);
    const ScopedMount trial(scratch.string(), 4096);
    EXPECT_TRUE(trial.mounted() || trial.needsRoot()) << "cannot mount a tmpfs: " << trial.refusal();
    return trial.mounted();
}

class SaveFault : public WindowTest {
protected:
    static constexpr int Entry = 0x123;

    SaveFault()
    {
        chooseAnimData(path);
        // A case whose Save failed leaves its edit unsaved for the next case's Load.
        dialogs.answerEverySave(SaveChoice::DontSave);
    }

    // A fresh folder holding the old file, loaded, with one entry edited.
    void loadAndEdit()
    {
        writeBytes(path, old);
        click(button("Load"));
        selectEntry(Entry);
        type(field("FrameInterval"), QString::number(edited[animEntryOffset(Entry) + 66]));
        click(button("Button1"));
        dialogs.errors.clear();
        dialogs.notices.clear();
    }

    // The game files in a folder of their own, so that its listing shows any stray file.
    const fs::path folder = dir.path() / "game";
    const std::string path = (folder / "animdata.mul").string();
    const Bytes old = patternBytes(2048 * 548, 3);
    const Bytes edited = [this] {
        Bytes bytes = old;
        ++bytes[animEntryOffset(Entry) + 66];
        return bytes;
    }();
};

TEST_F(SaveFault, FailsWithTheReasonAndLeavesTheFolderAsItWas)
{
    struct Case {
        const char* name;
        FaultHold (*fault)(const std::string& path);
        const char* reason;                   // nullptr: the file cannot be created at all
        std::optional<std::size_t> diskBytes; // a small disk the folder lives on
        bool needsMount;
    };
    const Case cases[] = {
        {"the disk fills while writing", noFault, "No space left on device", 2048 * 548 + 64 * 1024, true},
        {"a write fails", failingWrite, "Input/output error", std::nullopt, false},
        {"the sync fails", failingSync, "Input/output error", std::nullopt, false},
        {"the rename fails", failingRename, "Invalid cross-device link", std::nullopt, false},
        {"the file was replaced by a folder", replacedByFolder, nullptr, std::nullopt, false},
        {"the file was replaced by a FIFO that nobody reads", replacedByAFifo, nullptr, std::nullopt, false},
        {"the file became read-only", readOnlyMode, nullptr, std::nullopt, false},
        {"the file's mount became read-only", readOnlyMount, nullptr, std::nullopt, true},
        {"another program holds the file locked", lockedByAWriter, nullptr, std::nullopt, false},
        {"another program reads the file", lockedByAReader, nullptr, std::nullopt, false},
    };
    const bool mountable = canMount(dir.path() / "probe");
    int notRun = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsMount && !mountable) {
            ++notRun;
            continue;
        }
        fs::remove_all(folder);
        fs::create_directory(folder);
        std::optional<ScopedMount> disk;
        if (c.diskBytes) {
            disk.emplace(folder.string(), *c.diskBytes);
            ASSERT_TRUE(disk->mounted()) << disk->refusal();
        }
        loadAndEdit();
        const FaultHold fault = c.fault(path);
        const auto before = folderImage(folder);
        ASSERT_EQ(before.count("animdata.mul"), 1u);

        click(button("Save"));
        const std::string message =
            c.reason ? "Cannot write file " + path + ": " + c.reason : "Cannot create file " + path;
        EXPECT_EQ(dialogs.errors, std::vector<QString>{QString::fromStdString(message + ".")});
        EXPECT_TRUE(dialogs.notices.empty()) << "no \"file saved!\" after a failure";
        EXPECT_EQ(folderImage(folder), before);
        // Where a file still stands, it is the old one to the byte.
        EXPECT_TRUE(!fs::is_regular_file(path) || readBytes(path) == old);
    }
    if (notRun > 0)
        GTEST_SKIP() << notRun << " cases need mounts, which only root may make";
}

// Neither is a fault of the save: a deleted file is made anew from the whole
// table, and a folder that takes no new file gets the file written in place.
TEST_F(SaveFault, SavesTheWholeTableWhenTheFileWentOrTheFolderClosed)
{
    struct Case {
        const char* name;
        FaultHold (*change)(const std::string& path);
        bool inPlace; // the only way left is to overwrite the file itself
    };
    const Case cases[] = {
        {"the file was deleted", deleted, false},
        {"the folder became unwritable", folderClosedToNewFiles, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directory(folder);
        loadAndEdit();
        const ino_t loadedFile = fileId(path);
        const FaultHold change = c.change(path);

        click(button("Save"));
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_EQ(dialogs.notices, std::vector<QString>{"file saved!"});
        EXPECT_EQ(readBytes(path), edited);
        EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"animdata.mul"});
        if (c.inPlace) {
            EXPECT_EQ(fileId(path), loadedFile);
        }
    }
}

} // namespace
} // namespace cadrelle::test
