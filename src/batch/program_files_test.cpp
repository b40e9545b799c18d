/*
 * Compares the derived names with a table of program paths, then shows a warning after
 * setProgramFiles and looks at the caption it carries.
 */
#include "batch/program_files.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "testing/warning_capture.h"

namespace yolt {
namespace {

TEST(ProgramFiles, AreNamedAfterTheProgramPathWithoutItsLastFourCharacters) {
    struct Case {
        std::u16string program;
        ProgramFiles expected;
    };
    // The last three rows hold the unchecked cut: "/usr/bin/yolt" loses its whole name and keeps
    // the folder, while "a.ex", exactly four characters, and "ab", fewer, both leave an empty
    // base.
    const Case cases[] = {
        {u"D:\\tools\\x.exe",
         {u"D:\\tools\\x", u"D:\\tools\\x.ini", u"D:\\tools\\x.log.ini", u"D:\\tools\\x.err.ini",
          u"D:\\tools\\x.und.ini"}},
        {u"x.exe", {u"x", u"x.ini", u"x.log.ini", u"x.err.ini", u"x.und.ini"}},
        {u"/usr/bin/yolt",
         {u"/usr/bin/", u"/usr/bin/.ini", u"/usr/bin/.log.ini", u"/usr/bin/.err.ini",
          u"/usr/bin/.und.ini"}},  // unchecked
        {u"a.ex", {u"", u".ini", u".log.ini", u".err.ini", u".und.ini"}},
        {u"ab", {u"", u".ini", u".log.ini", u".err.ini", u".und.ini"}},
    };
    for (const Case& c : cases) {
        const ProgramFiles files = deriveProgramFiles(c.program);
        EXPECT_EQ(files.basePath, c.expected.basePath) << toUtf8(c.program);
        EXPECT_EQ(files.settings, c.expected.settings);
        EXPECT_EQ(files.renameLog, c.expected.renameLog);
        EXPECT_EQ(files.errorLog, c.expected.errorLog);
        EXPECT_EQ(files.undoScratch, c.expected.undoScratch);
    }
}

TEST(ProgramFiles, TheBasePathCaptionsEveryWarning) {
    setProgramFiles(deriveProgramFiles(u"C:\\y\\yolt.exe"));
    WarningCapture capture;
    showWarning(nullptr, u"x");
    // ASSERT ends the test on a wrong count, so the index below stays in range.
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].caption, u"C:\\y\\yolt");
    // Files and caption outlive the test, so they are emptied for whatever runs next in this
    // process.
    setProgramFiles({});
}

}  // namespace
}  // namespace yolt
