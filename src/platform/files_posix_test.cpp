/*
 * Checks behaviour particular to Linux: names kept byte for byte, symbolic links, the fallback
 * rename, and a listing that breaks off. Paths that a healthy file system would seldom reach are
 * driven directly, by calling renameByLink with AT_FDCWD and by giving listOpenFolder a reader
 * that fails. Each test works in a TempFolder of its own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/files_posix.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

TEST(FilesPosix, NamesThatAreNotUtf8SurviveExactly) {
    TempFolder folder;
    const std::string rawName = "bad\xFF\xFEname \x80 ";  // invalid UTF-8 and a trailing blank
    const std::u16string name = toUtf16(rawName);
    folder.write(name, "x");
    std::vector<std::u16string> names;
    EXPECT_FALSE(
        forEachEntry(folder.path(), [&](FolderEntry entry) { names.push_back(entry.name); }));
    EXPECT_EQ(names, std::vector<std::u16string>{name});
    EXPECT_EQ(renameFile(folder.path(name), folder.path(name + u"2")).error, RenameError::None);
    // Looks for the raw bytes through std::filesystem, so a wrong conversion that is undone on the
    // way back cannot pass unnoticed.
    EXPECT_TRUE(fs::exists(nativePath(folder.path()) / (rawName + "2")));
}

TEST(FilesPosix, LinksToFoldersAreFoldersAndDanglingLinksAreFiles) {
    TempFolder folder;
    folder.makeFolder(u"real");
    fs::create_directory_symlink(nativePath(folder.path(u"real")),
                                 nativePath(folder.path(u"link")));
    fs::create_symlink(nativePath(folder.path(u"gone")), nativePath(folder.path(u"dangling")));
    EXPECT_EQ(pathKind(folder.path(u"link")), PathKind::Folder);
    EXPECT_EQ(folderIdentity(folder.path(u"link")), folderIdentity(folder.path(u"real")));
    EXPECT_EQ(pathKind(folder.path(u"dangling")), PathKind::File);
    EXPECT_TRUE(fileExists(folder.path(u"dangling")));
    // Succeeds only if the rename acts on the link itself, as its target does not exist.
    EXPECT_EQ(renameFile(folder.path(u"dangling"), folder.path(u"moved")).error, RenameError::None);
    EXPECT_TRUE(fs::is_symlink(nativePath(folder.path(u"moved"))));
}

TEST(FilesPosix, TheLinkFallbackNeverReplacesAndLeavesNoSecondName) {
    TempFolder folder;
    const std::string a = toUtf8(folder.write(u"a", "A"));
    const std::string b = toUtf8(folder.write(u"b", "B"));
    const auto link = [](const std::string& from, const std::string& to) {
        return renameByLink(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str());
    };
    EXPECT_FALSE(link(a, b));
    EXPECT_EQ(folder.read(u"b"), "B");
    EXPECT_TRUE(link(a, toUtf8(folder.path(u"c"))));
    // With a gone from the list, the old name was removed after linking.
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"b", u"c"}));
    folder.makeFolder(u"dir");
    EXPECT_FALSE(link(toUtf8(folder.path(u"dir")), toUtf8(folder.path(u"dir2"))));
    EXPECT_TRUE(folder.exists(u"dir"));
}

// A listing the system fails part-way is an error, never the folder's end.
TEST(FilesPosix, AListingThatFailsPartWayIsAnError) {
    TempFolder folder;
    for (const char16_t* name : {u"a", u"b", u"c", u"d"}) {
        folder.write(name);
    }
    // ReadEntry is a plain function pointer, so the lambda cannot capture, and the counter has to
    // be static. It is set separately so that a repeated run starts afresh.
    static int entriesLeft;
    entriesLeft = 3;  // of the six with "." and ".."
    const ReadEntry failing = [](DIR* listing) -> dirent* {
        if (entriesLeft-- > 0) {
            return readdir(listing);
        }
        errno = EIO;
        return nullptr;
    };
    std::vector<std::u16string> names;
    const SystemError error = listOpenFolder(
        openFolder(toUtf8(folder.path())), [&](FolderEntry entry) { names.push_back(entry.name); },
        failing);
    EXPECT_EQ(error, SystemError{EIO});
    // The fourth read fails. "." and ".." may be among the three entries before it, so the number
    // of names is only bounded.
    EXPECT_LE(names.size(), 3u);
}

}  // namespace
}  // namespace yolt
