/*
 * Exercises reading, replacing and appending on real files, each test in a TempFolder of its own.
 * A hard link made beforehand shows whether a file was changed in place or swapped for a new one,
 * and folder listings show whether a scratch file was left behind. Tests that depend on permission
 * bits or symbolic links skip themselves on Windows.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

TEST(FileIo, AMissingFileIsToldFromOneThatCannotBeRead) {
    TempFolder folder;
    EXPECT_EQ(readWholeFile(folder.path(u"missing.ini")).status, FileRead::Status::Missing);
    // Here the folder is missing as well as the file, which still counts as Missing.
    EXPECT_EQ(readWholeFile(folder.path(u"no/such.ini")).status, FileRead::Status::Missing);
    // The path is the folder itself: it exists, so it must not pass for a missing file.
    EXPECT_EQ(readWholeFile(folder.path()).status, FileRead::Status::Unreadable);
}

TEST(FileIo, ReadsTheWholeFile) {
    TempFolder folder;
    // At 200000 bytes the file is longer than three of the POSIX reader's 65536-byte buffers
    // (196608), so the loop has to join several reads. The zero byte and the 0xFF catch any
    // handling of the contents as text.
    std::string bytes(200000, 'x');
    bytes[0] = '\0';
    bytes[150000] = '\xFF';
    const FileRead read = readWholeFile(folder.write(u"big.ini", bytes));
    EXPECT_EQ(read.status, FileRead::Status::Read);
    EXPECT_EQ(read.bytes, bytes);
}

// A second name for the file: it stays the same file while the file is only added to, and keeps
// the old contents once the file has been replaced.
std::u16string linkTo(const TempFolder& folder, const std::u16string& path) {
    const std::u16string link = folder.path(u"link");
    fs::create_hard_link(nativePath(path), nativePath(link));
    return link;
}

TEST(FileIo, AppendingAddsToTheSameFileAndCanTakeBackTheLastRecord) {
    TempFolder folder;
    const std::u16string path = folder.path(u"log.ini");
    std::optional<AppendFile> file = AppendFile::open(path);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->append("[0]\r\n"));
    // The link is made after the first record, so it follows the later appends and the cut.
    const std::u16string link = linkTo(folder, path);
    ASSERT_TRUE(file->append("old=a\r\n"));
    // "[0]\r\n" is 5 bytes and "old=a\r\n" is 7.
    EXPECT_EQ(file->size(), 12u);
    ASSERT_TRUE(file->append("[1]\r\n"));
    // The record "[1]\r\n" had brought the size to 17; cutting to 12 removes just that one.
    ASSERT_TRUE(file->truncate(12));
    ASSERT_TRUE(file->append("new=b\r\n"));
    ASSERT_TRUE(file->flush());
    EXPECT_EQ(folder.read(u"log.ini"), "[0]\r\nold=a\r\nnew=b\r\n");
    EXPECT_TRUE(fs::equivalent(nativePath(path), nativePath(link)));

    // The first object is destroyed, and its file closed, before the path is opened again. The
    // size must now come from the file: 12 + 7 = 19.
    file.reset();
    file = AppendFile::open(path);  // an existing file is added to
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 19u);
    ASSERT_TRUE(file->append("x"));
    EXPECT_EQ(folder.read(u"log.ini"), "[0]\r\nold=a\r\nnew=b\r\nx");
}

TEST(FileIo, ReplacingSwapsInANewFileAndLeavesNothingBesideIt) {
    TempFolder folder;
    const std::u16string path = folder.write(u"settings.ini", "old contents");
    linkTo(folder, path);
    ASSERT_TRUE(replaceWholeFile(path, "new"));
    EXPECT_EQ(folder.read(u"settings.ini"), "new");
    // The old contents live on under the second name, which proves that the file was swapped and
    // not overwritten.
    EXPECT_EQ(folder.read(u"link"), "old contents");
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"link", u"settings.ini"}));

    std::optional<AppendFile> log = AppendFile::replace(path, "[0]\r\n");
    ASSERT_TRUE(log);
    // The returned object must go on writing to the file now at the path, after the bytes it was
    // replaced with.
    ASSERT_TRUE(log->append("old=a\r\n"));
    EXPECT_EQ(folder.read(u"settings.ini"), "[0]\r\nold=a\r\n");
    EXPECT_EQ(folder.read(u"link"), "old contents");
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"link", u"settings.ini"}));
}

TEST(FileIo, ReplacingAMissingFileCreatesIt) {
    TempFolder folder;
    const std::u16string path = folder.path(u"new.ini");
    ASSERT_TRUE(replaceWholeFile(path, "[a]\r\n"));
    EXPECT_EQ(folder.read(u"new.ini"), "[a]\r\n");
    // Empty contents are valid: the file stays and has no bytes.
    ASSERT_TRUE(replaceWholeFile(path, ""));
    EXPECT_EQ(folder.read(u"new.ini"), "");
    ASSERT_TRUE(AppendFile::replace(folder.path(u"other.ini"), "x"));
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"new.ini", u"other.ini"}));
}

TEST(FileIo, AFreshFileStartsEmptyWhateverWasThere) {
    TempFolder folder;
    const std::u16string path = folder.write(u"und.ini", "stale records");
    std::optional<AppendFile> file = AppendFile::createFresh(path);
    ASSERT_TRUE(file);
    // The 13 stale bytes must not be counted, or a later cut back to size() would go wrong.
    EXPECT_EQ(file->size(), 0u);
    ASSERT_TRUE(file->append("[0]"));
    EXPECT_EQ(folder.read(u"und.ini"), "[0]");
    // Having nothing to remove is no failure.
    EXPECT_TRUE(AppendFile::createFresh(folder.path(u"missing.ini")));
}

TEST(FileIo, NothingIsWrittenWhereTheFolderIsMissing) {
    TempFolder folder;
    const std::u16string path = folder.path(u"no/such/folder.ini");
    // Opening creates a missing file but not the folders above it.
    EXPECT_FALSE(AppendFile::open(path));
    EXPECT_FALSE(AppendFile::replace(path, "x"));
    EXPECT_FALSE(AppendFile::createFresh(path));
    EXPECT_FALSE(replaceWholeFile(path, "x"));
    // The failed calls must not have left a scratch file either.
    EXPECT_TRUE(folder.files().empty());
}

TEST(FileIo, NamesBeyondAsciiAreUsedAsTheyAre) {
    TempFolder folder;
    // The second name starts with a character that takes two UTF-16 units, a surrogate pair.
    std::vector<std::u16string> names = {u"日本語.ini", u"\U0001F600.log.ini"};
#ifndef _WIN32
    // 0xFF occurs nowhere in UTF-8, and 0xC3 would need a continuation byte where the dot stands.
    // The name must still come through toUtf16 and back unchanged.
    names.push_back(toUtf16("bad\xFF\xC3.ini"));  // a Linux name need not be UTF-8
#endif
    for (const std::u16string& name : names) {
        ASSERT_TRUE(AppendFile::open(folder.path(name)));
        ASSERT_TRUE(replaceWholeFile(folder.path(name), "b"));
        EXPECT_EQ(readWholeFile(folder.path(name)).bytes, "b");
    }
    std::vector<std::u16string> listed = folder.files();
    // Only the expected names are sorted, so the test also relies on files() listing in code unit
    // order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(listed, names);
}

TEST(FileIo, RelativePathsResolveAgainstTheCurrentFolder) {
    TempFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(nativePath(folder.path()));
    // The results are kept in variables so that the process's current folder is restored before
    // any check and before the TempFolder is destroyed.
    const bool appended = AppendFile::open(u"relative.ini").has_value();
    const bool replaced = replaceWholeFile(u"relative.ini", "b");
    fs::current_path(previous);
    EXPECT_TRUE(appended);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(folder.read(u"relative.ini"), "b");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"relative.ini"});
}

TEST(FileIo, ReplacingKeepsThePermissionBits) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits";
#endif
    TempFolder folder;
    const std::u16string path = folder.write(u"private.ini", "a");
    // This is mode 0640. A new file made with 0666 under the common umask 022 would get 0644, so
    // the check fails if the old bits are not copied.
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(nativePath(path), mode);
    ASSERT_TRUE(replaceWholeFile(path, "b"));
    EXPECT_EQ(fs::status(nativePath(path)).permissions(), mode);
}

// Counts what lies directly in the folder: a link or a subfolder is one entry, whatever is inside
// it.
std::ptrdiff_t entryCount(const std::u16string& folder) {
    const auto entries = fs::directory_iterator(nativePath(folder));
    return std::distance(fs::begin(entries), fs::end(entries));
}

TEST(FileIo, ReplacingThroughASymbolicLinkReplacesTheFileItNames) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need privileges on Windows";
#endif
    TempFolder folder;
    const std::u16string target = folder.write(u"elsewhere/settings.ini", "old");
    const std::u16string link = folder.path(u"settings.ini");
    fs::create_symlink(nativePath(target), nativePath(link));
    ASSERT_TRUE(replaceWholeFile(link, "new"));
    // Had the rename landed on the link, a regular file would stand here and the target would
    // still say "old".
    EXPECT_TRUE(fs::is_symlink(nativePath(link)));
    EXPECT_EQ(folder.read(u"elsewhere/settings.ini"), "new");
    // Nothing is left beside either: the link and the folder "elsewhere", and in it the file.
    EXPECT_EQ(entryCount(folder.path()), 2);
    EXPECT_EQ(entryCount(folder.path(u"elsewhere")), 1);
}

// A log is never written through a link planted in its place: the link itself gives way.
TEST(FileIo, LogFilesReplaceALinkInsteadOfWritingThroughIt) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need privileges on Windows";
#endif
    TempFolder folder;
    const std::u16string victim = folder.write(u"victim.txt", "precious");
    // Both ways of starting a log are tried, each against a newly made link.
    for (const bool fresh : {false, true}) {
        const std::u16string link = folder.path(u"und.ini");
        fs::create_symlink(nativePath(victim), nativePath(link));
        std::optional<AppendFile> file =
            fresh ? AppendFile::createFresh(link) : AppendFile::replace(link, "");
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->append("[0]"));
        EXPECT_FALSE(fs::is_symlink(nativePath(link)));
        EXPECT_EQ(folder.read(u"und.ini"), "[0]");
        // Writing through the link would have changed this file.
        EXPECT_EQ(folder.read(u"victim.txt"), "precious");
        // By now this is the log's own regular file. It has to go, because create_symlink fails in
        // the next round if the name is taken.
        fs::remove(nativePath(link));
    }
}

}  // namespace
}  // namespace yolt
