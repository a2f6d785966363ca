// A save changes the content of the file and nothing else of it: owner,
// group, permission bits, extended attributes, ACLs and other names stay.
#include "platform/error_text.h"
#include "support/bind_mount.h"
#include "support/child_process.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace cadrelle {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::TempDir;

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// Everything of a file but its content.
struct Identity {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    std::map<std::string, std::string> attributes;

    bool operator==(const Identity&) const = default;
};

void PrintTo(const Identity& identity, std::ostream* out)
{
    *out << "owner " << identity.owner << ", group " << identity.group << ", mode " << std::oct << identity.mode
         << std::dec << ", " << identity.links << " links, attributes";
    for (const auto& [name, value] : identity.attributes)
        *out << " " << name << " (" << value.size() << " bytes)";
}

std::string attribute(const fs::path& path, const std::string& name)
{
    std::string value(XATTR_SIZE_MAX, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    EXPECT_GE(size, 0) << "cannot read " << name;
    value.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    return value;
}

Identity identityOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    Identity identity{info.st_uid, info.st_gid, info.st_mode & 07777, info.st_nlink, {}};
    std::string names(XATTR_LIST_MAX, '\0');
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    EXPECT_GE(size, 0) << "cannot list the attributes";
    names.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const std::string name = names.c_str() + at;
        identity.attributes[name] = attribute(path, name);
    }
    return identity;
}

void setAttribute(const fs::path& path, const std::string& name, const std::string& value)
{
    ASSERT_EQ(::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0), 0) << name;
}

// An ACL as Linux keeps it in system.posix_acl_access and
// system.posix_acl_default: version 2, then the tag, the permissions and the
// id of each entry, little-endian, in the order of the tags.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id = 0xFFFFFFFF; // for the owner, the group, the mask and others
};
constexpr std::uint16_t OwnerTag = 0x01, UserTag = 0x02, GroupTag = 0x04, MaskTag = 0x10, OthersTag = 0x20;

std::string acl(const std::vector<AclEntry>& entries)
{
    std::string value;
    const auto append = [&](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i)
            value += static_cast<char>(number >> (8 * i) & 0xFF);
    };
    append(2, 4);
    for (const AclEntry& entry : entries) {
        append(entry.tag, 2);
        append(entry.permissions, 2);
        append(entry.id, 4);
    }
    return value;
}

// Who saves.
enum class Saver { Root, PlainUser };

// Other names of the file, and whatever must live as long as the file is saved.
struct Arranged {
    std::vector<fs::path> otherNames;
    std::shared_ptr<void> hold;
};

struct IdentityCase {
    const char* what;
    Saver saver;
    Arranged (*arrange)(const fs::path& file);
    bool inPlace;                  // the file itself is written, not replaced
    const char* savedAs = nullptr; // the name the save goes through, if not the file's own
    std::string fileName = "animdata.mul";
};

void PrintTo(const IdentityCase& c, std::ostream* out)
{
    *out << c.what;
}

void own(const fs::path& path, uid_t owner, gid_t group, mode_t mode)
{
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

Arranged givenToAPlainUser(const fs::path& file)
{
    own(file, Nobody, NoGroup, 0640);
    return {};
}

Arranged inAGroupsSetGroupIdFolder(const fs::path& file)
{
    own(file.parent_path(), 0, NoGroup, 02775);
    own(file, 0, 0, 0644);
    return {};
}

Arranged ownInASetGroupIdFolderOfAnotherGroup(const fs::path& file)
{
    own(file.parent_path(), 0, 0, 02777);
    own(file, Nobody, NoGroup, 0644);
    return {};
}

Arranged anotherUsersInAnOpenFolder(const fs::path& file)
{
    own(file.parent_path(), 0, 0, 0777);
    own(file, 0, 0, 0666);
    return {};
}

Arranged anotherUsersInAStickyFolder(const fs::path& file)
{
    own(file.parent_path(), 0, 0, 01777);
    own(file, 0, 0, 0666);
    return {};
}

Arranged ownInAStickyFolder(const fs::path& file)
{
    own(file.parent_path(), 0, 0, 01777);
    own(file, Nobody, NoGroup, 0644);
    return {};
}

Arranged ownOfAGroupNotItsOwn(const fs::path& file)
{
    own(file.parent_path(), Nobody, NoGroup, 0755);
    own(file, Nobody, 0, 0664);
    return {};
}

Arranged ownWithSetGroupId(const fs::path& file)
{
    own(file.parent_path(), Nobody, NoGroup, 0755);
    own(file, Nobody, NoGroup, 02755);
    return {};
}

Arranged ownWithAUserAttribute(const fs::path& file)
{
    own(file.parent_path(), Nobody, NoGroup, 0755);
    own(file, Nobody, NoGroup, 0644);
    setAttribute(file, "user.cadrelle.origin", "kept");
    return {};
}

// Any security. attribute but those an LSM knows takes CAP_SYS_ADMIN to set.
Arranged ownWithAnAttributeOnlyRootSets(const fs::path& file)
{
    own(file.parent_path(), Nobody, NoGroup, 0755);
    own(file, Nobody, NoGroup, 0644);
    setAttribute(file, "security.cadrelle", "kept");
    return {};
}

Arranged withAUserAttribute(const fs::path& file)
{
    setAttribute(file, "user.cadrelle.origin", "kept");
    return {};
}

Arranged withAnAcl(const fs::path& file)
{
    setAttribute(file, "system.posix_acl_access",
                 acl({{OwnerTag, 6}, {UserTag, 6, Nobody}, {GroupTag, 4}, {MaskTag, 6}, {OthersTag, 4}}));
    return {};
}

// New files in the folder get an ACL; the file, older, has none.
Arranged inAFolderWithADefaultAcl(const fs::path& file)
{
    setAttribute(file.parent_path(), "system.posix_acl_default",
                 acl({{OwnerTag, 7}, {UserTag, 7, Nobody}, {GroupTag, 5}, {MaskTag, 7}, {OthersTag, 5}}));
    return {};
}

Arranged withASecondName(const fs::path& file)
{
    const fs::path second = file.parent_path() / "second.mul";
    fs::create_hard_link(file, second);
    return {{second}, nullptr};
}

// As a container gets /etc/hosts: another file bound over the file's name.
Arranged boundOverByAnotherFile(const fs::path& file)
{
    const fs::path source = file.parent_path().parent_path() / "bound.mul";
    fs::copy_file(file, source);
    auto bind = std::make_shared<test::BindMount>(source.string(), file.string());
    EXPECT_TRUE(bind->mounted()) << bind->refusal();
    return {{source}, bind};
}

ino_t fileId(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_ino;
}

class SaveKeepsIdentity : public testing::TestWithParam<IdentityCase> {};

TEST_P(SaveKeepsIdentity, AndChangesOnlyTheContent)
{
    const IdentityCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "not checked, for only root can arrange it: that Save keeps the file's owner, group, mode, "
                        "attributes and other names when "
                     << c.what;
    TempDir dir;
    const fs::path folder = dir.path() / "game";
    fs::create_directory(folder);
    const fs::path file = folder / c.fileName;
    const Bytes content = test::patternBytes(2048 * 548, 2);
    test::writeBytes(file.string(), test::patternBytes(3000, 1));
    const Arranged arranged = c.arrange(file);
    const Identity before = identityOf(file);
    const ino_t fileBefore = fileId(file);
    const std::vector<std::string> entries = test::folderEntries(folder);

    const fs::path savedAs = c.savedAs ? folder / c.savedAs : file;
    const auto save = [&] { return test::saveError(savedAs, content); };
    const test::ChildOutcome outcome = c.saver == Saver::Root ? test::runInChild(save) : test::runAsNobody(save);

    ASSERT_EQ(outcome.exitCode, 0);
    ASSERT_EQ(outcome.text, "");
    EXPECT_EQ(identityOf(file), before);
    EXPECT_TRUE(test::readBytes(file.string()) == content);
    for (const fs::path& name : arranged.otherNames)
        EXPECT_TRUE(test::readBytes(name.string()) == content) << name << " shows the new content too";
    EXPECT_EQ(fileId(file) == fileBefore, c.inPlace) << "written in place";
    EXPECT_EQ(test::folderEntries(folder), entries);
}

INSTANTIATE_TEST_SUITE_P(
    ReplaceFile, SaveKeepsIdentity,
    testing::Values(
        IdentityCase{"root saves a plain user's file", Saver::Root, givenToAPlainUser, false},
        IdentityCase{"root saves in a group's set-group-ID folder", Saver::Root, inAGroupsSetGroupIdFolder, false},
        IdentityCase{"a plain user saves its own file in a set-group-ID folder of another group", Saver::PlainUser,
                     ownInASetGroupIdFolderOfAnotherGroup, false},
        IdentityCase{"a plain user saves another user's file", Saver::PlainUser, anotherUsersInAnOpenFolder, true},
        IdentityCase{"a plain user saves another user's file in a sticky folder", Saver::PlainUser,
                     anotherUsersInAStickyFolder, true},
        IdentityCase{"a plain user saves its own file in a sticky folder", Saver::PlainUser, ownInAStickyFolder, false},
        IdentityCase{"a plain user saves its own file of a group not its own", Saver::PlainUser, ownOfAGroupNotItsOwn,
                     true},
        IdentityCase{"a plain user saves its own set-group-ID file", Saver::PlainUser, ownWithSetGroupId, false},
        IdentityCase{"a plain user saves a file with a user attribute", Saver::PlainUser, ownWithAUserAttribute, false},
        IdentityCase{"a plain user saves a file with an attribute only root sets", Saver::PlainUser,
                     ownWithAnAttributeOnlyRootSets, true},
        IdentityCase{"root saves a file with a user attribute", Saver::Root, withAUserAttribute, false},
        IdentityCase{"root saves a file with an ACL", Saver::Root, withAnAcl, false},
        IdentityCase{"root saves an older file in a folder with a default ACL", Saver::Root, inAFolderWithADefaultAcl,
                     false},
        IdentityCase{"a file of two names saved through the first", Saver::Root, withASecondName, true},
        IdentityCase{"a file of two names saved through the second", Saver::Root, withASecondName, true, "second.mul"},
        IdentityCase{"a file bound over by another", Saver::Root, boundOverByAnotherFile, true},
        IdentityCase{"a file of a 250-byte name", Saver::Root, withAUserAttribute, false, nullptr,
                     std::string(246, 'n') + ".mul"}),
    test::NameFromWhat{});

} // namespace
} // namespace cadrelle
