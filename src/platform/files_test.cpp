/*
 * Pins down the behaviour that the platforms share: renaming, making folders, deleting, telling
 * kinds and identities, and listing. Each test builds what it needs in a TempFolder and acts on
 * paths inside it. Many then look at the disk again, so that a wrong side effect shows as well as
 * a wrong result. Where the platforms report an error differently, the expectation is split by
 * _WIN32.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

TEST(RenameFile, RenamesButNeverReplaces) {
    TempFolder folder;
    const auto a = folder.write(u"a.txt", "A");
    const auto b = folder.write(u"b.txt", "B");
    // Both contents are read back below, because a refused rename must leave source and target
    // alone.
    EXPECT_EQ(renameFile(a, b).error, RenameError::TargetExists);
    EXPECT_EQ(folder.read(u"a.txt"), "A");
    EXPECT_EQ(folder.read(u"b.txt"), "B");

    EXPECT_EQ(renameFile(a, folder.path(u"c.txt")).error, RenameError::None);
    EXPECT_FALSE(folder.exists(u"a.txt"));
    EXPECT_EQ(folder.read(u"c.txt"), "A");

    // a was moved away just above, so its old path is now a missing source, and no target may
    // appear.
    EXPECT_EQ(renameFile(a, folder.path(u"d.txt")).error, RenameError::Missing);
    EXPECT_FALSE(folder.exists(u"d.txt"));
}

// A folder is made, or found there already; a file in its place or no parent folder is an error.
TEST(MakeFolder, MakesTheFolderOrSaysWhyNot) {
    TempFolder folder;
    folder.write(u"file");
    struct Case {
        const char16_t* path;
        bool made;
    };
    // The order matters: the first case makes the folder that the second finds. "missing/new"
    // fails because only the last folder of a path is made, not its parents.
    const Case cases[] = {
        {u"new", true},
        {u"new", true},  // there already
        {u"file", false},
        {u"missing/new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.path));
        const SystemError error = makeFolder(folder.path(c.path));
        // A SystemError tests true when it holds an error, so !error means success.
        EXPECT_EQ(!error, c.made);
        EXPECT_EQ(pathKind(folder.path(c.path)) == PathKind::Folder, c.made);
    }
}

TEST(RenameFile, ToItselfSucceedsWithoutTouchingTheFile) {
    TempFolder folder;
    const auto a = folder.write(u"a.txt", "A");
    const auto before = std::filesystem::last_write_time(nativePath(a));
    EXPECT_EQ(renameFile(a, a).error, RenameError::None);
    EXPECT_EQ(folder.read(u"a.txt"), "A");
    EXPECT_EQ(std::filesystem::last_write_time(nativePath(a)), before);
    // Equal paths alone are not enough for success: the file has to exist.
    EXPECT_EQ(renameFile(folder.path(u"missing"), folder.path(u"missing")).error,
              RenameError::Missing);
}

TEST(RenameFile, MovesFoldersToo) {
    TempFolder folder;
    folder.write(u"sub/x.txt", "X");
    EXPECT_EQ(renameFile(folder.path(u"sub"), folder.path(u"moved")).error, RenameError::None);
    EXPECT_EQ(folder.read(u"moved/x.txt"), "X");
}

TEST(RenameFile, ANameBeyondTheFileSystemsLimitIsTooLong) {
    TempFolder folder;
    const auto a = folder.write(u"a.txt");
    // 'n' is one byte in UTF-8 and one unit in UTF-16, so 255 of them fit and 256 do not on either
    // platform, although the two count differently.
    const std::u16string longName(256, u'n');
    EXPECT_TRUE(fitsNameLimit(std::u16string(255, u'n')));
    EXPECT_FALSE(fitsNameLimit(longName));
#ifdef _WIN32
    // The path is beyond MAX_PATH too, which Windows reports as it likes.
    EXPECT_NE(renameFile(a, folder.path(longName)).error, RenameError::None);
#else
    EXPECT_EQ(renameFile(a, folder.path(longName)).error, RenameError::NameTooLong);
#endif
    EXPECT_TRUE(folder.exists(u"a.txt"));
}

TEST(DeleteFileAndFileExists, FollowTheFileOnDisk) {
    TempFolder folder;
    const auto a = folder.write(u"a.txt");
    EXPECT_TRUE(fileExists(a));
    // A folder counts as existing too.
    EXPECT_TRUE(fileExists(folder.path()));
    EXPECT_FALSE(fileExists(u""));
    EXPECT_TRUE(deleteFile(a));
    EXPECT_FALSE(fileExists(a));
    EXPECT_FALSE(deleteFile(a));
}

TEST(PathKind, TellsFilesFromFolders) {
    TempFolder folder;
    folder.write(u"sub/x.txt");
    EXPECT_EQ(pathKind(folder.path(u"sub")), PathKind::Folder);
    EXPECT_EQ(pathKind(folder.path(u"sub/x.txt")), PathKind::File);
    EXPECT_EQ(pathKind(folder.path(u"nothing")), PathKind::Missing);
    EXPECT_EQ(pathKind(u""), PathKind::Missing);
}

// Turns a failed listing into nullopt, so that an empty folder and one that cannot be listed stay
// distinct. Entries read before the failure are dropped.
std::optional<std::vector<FolderEntry>> listFolder(const std::u16string& path) {
    std::vector<FolderEntry> entries;
    if (forEachEntry(path, [&](FolderEntry entry) { entries.push_back(std::move(entry)); })) {
        return std::nullopt;
    }
    return entries;
}

TEST(ListFolder, ListsEveryEntryButTheDotEntries) {
    TempFolder folder;
    folder.write(u"one.txt");
    folder.write(u".hidden");
    folder.write(u"日本語 ファイル.txt");
    folder.makeFolder(u"sub");
    const auto entries = listFolder(folder.path());
    ASSERT_TRUE(entries.has_value());
    std::vector<std::u16string> names;
    for (const FolderEntry& entry : *entries) {
        names.push_back(entry.name);
        // Where the listing tells what an entry is, it says what a query of its path says.
        if (entry.kind) {
            EXPECT_EQ(*entry.kind, pathKind(folder.path(entry.name))) << toUtf8(entry.name);
        }
    }
    // The order of a listing is the platform's own, so the names are sorted by code unit before
    // they are compared.
    std::sort(names.begin(), names.end());
    const std::vector<std::u16string> expected = {u".hidden", u"one.txt", u"sub",
                                                  u"日本語 ファイル.txt"};
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(listFolder(folder.path(u"nothing")).has_value());
    EXPECT_NE(systemErrorText(forEachEntry(folder.path(u"nothing"), [](FolderEntry) {})), u"");
}

TEST(RenameFile, CarriesTheSystemsOwnReason) {
    TempFolder folder;
    const auto a = folder.write(u"a.txt");
    // Here the source exists and the target's parent folder does not. That is reported as Missing
    // too, with the system's code beside it.
    const RenameResult result = renameFile(a, folder.path(u"no such folder/a.txt"));
    EXPECT_EQ(result.error, RenameError::Missing);
    EXPECT_TRUE(result.system);
    EXPECT_NE(systemErrorText(result.system), u"");
    EXPECT_FALSE(renameFile(a, folder.path(u"b.txt")).system);
}

TEST(FolderIdentity, IsTheSameForTheSameFolderOnly) {
    TempFolder folder;
    folder.makeFolder(u"a");
    folder.makeFolder(u"b");
    const auto a = folderIdentity(folder.path(u"a"));
    // Without this check, two failed queries would compare equal as nullopt, and the next line
    // would pass.
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(folderIdentity(folder.path(u"a")), a);
    EXPECT_NE(folderIdentity(folder.path(u"b")), a);
    EXPECT_FALSE(folderIdentity(folder.path(u"c")).has_value());
}

}  // namespace
}  // namespace yolt
