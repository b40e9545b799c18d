#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

TEST(FileIo, AMissingFileHasNoStampAndNoContents) {
    TempFolder folder;
    EXPECT_FALSE(fileStamp(folder.path(u"missing.ini")));
    EXPECT_FALSE(readWholeFile(folder.path(u"missing.ini")));
    EXPECT_FALSE(fileStamp(folder.path()));  // a folder is not a file
    EXPECT_FALSE(readWholeFile(folder.path()));
}

TEST(FileIo, ReadsTheWholeFileWithTheStampOfWhatItRead) {
    TempFolder folder;
    std::string bytes(200000, 'x');
    bytes[0] = '\0';
    bytes[150000] = '\xFF';
    const std::u16string path = folder.write(u"big.ini", bytes);
    const std::optional<FileContents> contents = readWholeFile(path);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->bytes, bytes);
    EXPECT_EQ(contents->stamp.size, bytes.size());
    EXPECT_EQ(fileStamp(path), contents->stamp);
}

// A second name for the file: it stays the same file while the file is only added to, and keeps
// the old contents once the file has been replaced.
std::u16string linkTo(const TempFolder& folder, const std::u16string& path) {
    const std::u16string link = folder.path(u"link");
    fs::create_hard_link(nativePath(path), nativePath(link));
    return link;
}

TEST(FileIo, AppendingCreatesTheFileThenAddsToTheSameFile) {
    TempFolder folder;
    const std::u16string path = folder.path(u"log.ini");
    const std::optional<FileStamp> first = appendToFile(path, "[0]\r\n");
    ASSERT_TRUE(first);
    EXPECT_EQ(fileStamp(path), first);
    const std::u16string link = linkTo(folder, path);

    const std::optional<FileStamp> second = appendToFile(path, "old=a\r\n");
    ASSERT_TRUE(second);
    EXPECT_EQ(fileStamp(path), second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->size, 12u);
    EXPECT_EQ(folder.read(u"log.ini"), "[0]\r\nold=a\r\n");
    EXPECT_TRUE(fs::equivalent(nativePath(path), nativePath(link)));
}

TEST(FileIo, ReplacingSwapsInANewFileAndLeavesNothingBesideIt) {
    TempFolder folder;
    const std::u16string path = folder.write(u"settings.ini", "old contents");
    const std::optional<FileStamp> old = fileStamp(path);
    ASSERT_TRUE(old);
    const std::u16string link = linkTo(folder, path);

    const std::optional<FileStamp> replaced = replaceWholeFile(path, "new");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(fileStamp(path), replaced);
    EXPECT_NE(replaced, old);
    EXPECT_EQ(folder.read(u"settings.ini"), "new");
    EXPECT_FALSE(fs::equivalent(nativePath(path), nativePath(link)));
    EXPECT_EQ(folder.read(u"link"), "old contents");
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"link", u"settings.ini"}));
}

TEST(FileIo, ReplacingAMissingFileCreatesIt) {
    TempFolder folder;
    const std::u16string path = folder.path(u"new.ini");
    ASSERT_TRUE(replaceWholeFile(path, "[a]\r\n"));
    EXPECT_EQ(folder.read(u"new.ini"), "[a]\r\n");
    ASSERT_TRUE(replaceWholeFile(path, ""));
    EXPECT_EQ(folder.read(u"new.ini"), "");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"new.ini"});
}

TEST(FileIo, TheStampChangesWhenSomeoneElseWritesTheFile) {
    TempFolder folder;
    const std::u16string path = folder.write(u"a.ini", "k=1\r\n");
    const std::optional<FileStamp> before = fileStamp(path);
    ASSERT_TRUE(before);

    // Same size, written in place: only the time tells.
    folder.write(u"a.ini", "k=2\r\n");
    const fs::path native = nativePath(path);
    fs::last_write_time(native, fs::last_write_time(native) + std::chrono::seconds(5));
    const std::optional<FileStamp> rewritten = fileStamp(path);
    ASSERT_TRUE(rewritten);
    EXPECT_NE(rewritten, before);

    folder.write(u"a.ini", "k=22\r\n");
    const std::optional<FileStamp> grown = fileStamp(path);
    ASSERT_TRUE(grown);
    EXPECT_NE(grown->size, rewritten->size);
}

TEST(FileIo, NothingIsWrittenWhereTheFolderIsMissing) {
    TempFolder folder;
    const std::u16string path = folder.path(u"no/such/folder.ini");
    EXPECT_FALSE(appendToFile(path, "x"));
    EXPECT_FALSE(replaceWholeFile(path, "x"));
    EXPECT_TRUE(folder.files().empty());
}

TEST(FileIo, NamesBeyondAsciiAreUsedAsTheyAre) {
    TempFolder folder;
    std::vector<std::u16string> names = {u"日本語.ini", u"\U0001F600.log.ini"};
#ifndef _WIN32
    names.push_back(toUtf16("bad\xFF\xC3.ini"));  // a Linux name need not be UTF-8
#endif
    for (const std::u16string& name : names) {
        ASSERT_TRUE(appendToFile(folder.path(name), "a"));
        ASSERT_TRUE(replaceWholeFile(folder.path(name), "b"));
        const std::optional<FileContents> contents = readWholeFile(folder.path(name));
        ASSERT_TRUE(contents);
        EXPECT_EQ(contents->bytes, "b");
    }
    std::vector<std::u16string> listed = folder.files();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(listed, names);
}

TEST(FileIo, RelativePathsResolveAgainstTheCurrentFolder) {
    TempFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(nativePath(folder.path()));
    const bool appended = appendToFile(u"relative.ini", "a").has_value();
    const bool replaced = replaceWholeFile(u"relative.ini", "b").has_value();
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
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(nativePath(path), mode);
    ASSERT_TRUE(replaceWholeFile(path, "b"));
    EXPECT_EQ(fs::status(nativePath(path)).permissions(), mode);
}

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
    EXPECT_TRUE(fs::is_symlink(nativePath(link)));
    EXPECT_EQ(folder.read(u"elsewhere/settings.ini"), "new");
    // Nothing is left beside either: the link and the folder "elsewhere", and in it the file.
    EXPECT_EQ(entryCount(folder.path()), 2);
    EXPECT_EQ(entryCount(folder.path(u"elsewhere")), 1);
}

}  // namespace
}  // namespace yolt
