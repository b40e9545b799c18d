/*
 * Runs whole batches over a temporary folder whose file names hold stray bytes, a trailing blank
 * or a line break, then checks the disk and the logs. Given and expected names are both built from
 * bytes through toUtf16, so a byte lost on the way shows as a mismatch.
 */
#include <gtest/gtest.h>

#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

class RenameRunByteNames : public ::testing::Test {
  protected:
    RunResult run(std::u16string_view search, std::u16string_view replace,
                  const std::u16string& path) {
        return runRename({.search = std::u16string(search),
                          .replace = std::u16string(replace),
                          .paths = {path},
                          .files = files});
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // they are declared.
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
};

TEST_F(RenameRunByteNames, NamesThatAreNotUtf8OrEndInBlanksAreRenamedAndLoggedExactly) {
    const std::u16string odd = toUtf16("abc\xFF\xFE ");
    const auto path = folder.write(u"files/" + odd);
    EXPECT_EQ(run(u"abc", u"日本", folder.path(u"files")).renamed, 1);
    const std::u16string renamed = folder.path(u"files/日本" + toUtf16("\xFF\xFE "));
    EXPECT_TRUE(folder.exists(u"files/日本" + toUtf16("\xFF\xFE ")));
    EXPECT_EQ(readRenameLog(files.renameLog).records, (std::vector<RenameRecord>{{path, renamed}}));
}

// A regular expression sees the whole name, its bytes that are not UTF-8 included: the anchors
// are its start and its end, and every byte stays as it was.
TEST_F(RenameRunByteNames, AnchorsAreTheEndsOfANameThatIsNotUtf8) {
    // In the third case E3 81 begins a three-byte sequence that is never finished, and must move
    // with the name. In the fourth, C3 A9 is one character, FF and z one each: three dashes.
    const struct {
        std::u16string_view search;
        std::u16string_view replace;
        std::string name;
        std::string renamed;
    } cases[] = {
        {u"/^/", u"N_", "\xFFxyz", "N_\xFFxyz"},
        {u"/\\z/", u"_N", "abc\xFF", "abc\xFF_N"},
        {u"/^(.*)\\.(\\w+)$/", u"$2.$1", "\xE3\x81z.txt", "txt.\xE3\x81z"},
        {u"/./g", u"-", "\xC3\xA9\xFFz", "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renamed);
        const std::u16string name = toUtf16(c.name);
        // The content is the expected new name, so reading it back below also tells which case's
        // file stands there.
        const auto path = folder.write(u"files/" + name, c.renamed);
        const RunResult result = run(c.search, c.replace, path);
        EXPECT_EQ(result.renamed, 1);
        const std::u16string renamed = u"files/" + toUtf16(c.renamed);
        EXPECT_EQ(folder.read(renamed), c.renamed);
        EXPECT_EQ(readRenameLog(files.renameLog).records,
                  (std::vector<RenameRecord>{{path, folder.path(renamed)}}));
    }
}

TEST_F(RenameRunByteNames, ANameWithALineBreakIsNeverRenamedAndShowsUpEscaped) {
    const auto path = folder.write(u"files/ab\nc");
    const RunResult result = run(u"a", u"x", path);
    // isLoggable refuses the line feed, and failureFor asks that before its other checks.
    EXPECT_EQ(result.outcomes[0].failure, Failure::NotLoggable);
    EXPECT_TRUE(folder.exists(u"files/ab\nc"));
    EXPECT_FALSE(folder.exists(u"yolt.log.ini"));
    EXPECT_EQ(
        readRenameLog(files.errorLog).records,
        (std::vector<RenameRecord>{{folder.path(u"files/ab␊c"), folder.path(u"files/xb␊c")}}));
}

}  // namespace
}  // namespace yolt
