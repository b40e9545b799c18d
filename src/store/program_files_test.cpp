/*
 * Checks how the paths of the program's own files come from the path of the program. The first
 * test runs a table of program paths through deriveProgramFiles and compares the result field by
 * field. The second starts from a base path with programFilesAt and checks the folder and the bare
 * names read back from it.
 */
#include "store/program_files.h"

#include <gtest/gtest.h>

#include "platform/path_parts.h"
#include "platform/text.h"

namespace yolt {
namespace {

// The cut goes by length, not by extension: "/usr/bin/yolt" loses its whole name and leaves
// "/usr/bin/", and "a.ex" leaves nothing. "ab" is shorter than the cut and gives an empty base
// too.
TEST(ProgramFiles, AreNamedAfterTheProgramPathWithoutItsLastFourCharacters) {
    struct Case {
        std::u16string program;
        ProgramFiles expected;
    };
    const Case cases[] = {
        {u"D:\\tools\\x.exe",
         {u"D:\\tools\\x", u"D:\\tools\\x.ini", u"D:\\tools\\x.log.ini", u"D:\\tools\\x.err.ini",
          u"D:\\tools\\x.und.ini", u"D:\\tools\\x.lock", u"D:\\tools\\x.new.ini",
          u"D:\\tools\\x.history"}},
        {u"x.exe",
         {u"x", u"x.ini", u"x.log.ini", u"x.err.ini", u"x.und.ini", u"x.lock", u"x.new.ini",
          u"x.history"}},
        {u"/usr/bin/yolt",
         {u"/usr/bin/", u"/usr/bin/.ini", u"/usr/bin/.log.ini", u"/usr/bin/.err.ini",
          u"/usr/bin/.und.ini", u"/usr/bin/.lock", u"/usr/bin/.new.ini",
          u"/usr/bin/.history"}},  // unchecked
        {u"a.ex",
         {u"", u".ini", u".log.ini", u".err.ini", u".und.ini", u".lock", u".new.ini", u".history"}},
        {u"ab",
         {u"", u".ini", u".log.ini", u".err.ini", u".und.ini", u".lock", u".new.ini", u".history"}},
    };
    for (const Case& c : cases) {
        const ProgramFiles files = deriveProgramFiles(c.program);
        // Only this check prints the program path, so it is the one that tells which case failed.
        EXPECT_EQ(files.basePath, c.expected.basePath) << toUtf8(c.program);
        EXPECT_EQ(files.settings, c.expected.settings);
        EXPECT_EQ(files.renameLog, c.expected.renameLog);
        EXPECT_EQ(files.errorLog, c.expected.errorLog);
        EXPECT_EQ(files.undoScratch, c.expected.undoScratch);
        EXPECT_EQ(files.lock, c.expected.lock);
        EXPECT_EQ(files.pendingLog, c.expected.pendingLog);
        EXPECT_EQ(files.history, c.expected.history);
    }
}

TEST(ProgramFiles, LiveInOneFolderUnderSixNames) {
    const std::u16string folder = u"tools";
    const ProgramFiles files = programFilesAt(folder + kPathSeparator + u"x");
    EXPECT_EQ(programFolder(files), folder);
    // The order counts here, and the history path is not in the list.
    EXPECT_EQ(programFileNames(files),
              (std::vector<std::u16string>{u"x.ini", u"x.log.ini", u"x.err.ini", u"x.und.ini",
                                           u"x.lock", u"x.new.ini"}));
    EXPECT_EQ(programFolder(programFilesAt(u"x")), u".");
}

}  // namespace
}  // namespace yolt
