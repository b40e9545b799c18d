/*
 * Takes names with stray bytes, a trailing blank or a line break through runConversion, with the
 * paths set beforehand by setArgumentPaths and the outcome read back from the log files. The paths
 * must be set before the call, which is given only the dialog, the search and the replacement.
 */
#include <gtest/gtest.h>

#include "batch/program_files.h"
#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "platform/text.h"
#include "testing/program_in_folder.h"
#include "testing/temp_folder.h"
#include "testing/test_dialog.h"
#include "testing/warning_capture.h"

namespace yolt {
namespace {

class RenameRunPosix : public ::testing::Test {
  protected:
    TempFolder folder;
    // Takes folder by reference, so folder must be declared first.
    ProgramInFolder program{folder};
    TestDialog dialog;
    WarningCapture warnings;
};

TEST_F(RenameRunPosix, NamesThatAreNotUtf8OrEndInBlanksAreRenamedAndLoggedExactly) {
    const std::u16string odd = toUtf16("abc\xFF\xFE ");
    const auto path = folder.write(u"files/" + odd);
    setArgumentPaths({folder.path(u"files")});
    EXPECT_TRUE(runConversion(dialog.handle(), u"abc", u"日本"));
    const std::u16string renamed = folder.path(u"files/日本" + toUtf16("\xFF\xFE "));
    EXPECT_TRUE(folder.exists(u"files/日本" + toUtf16("\xFF\xFE ")));
    const RenameRecord record = readRenameRecord(programFiles().renameLog, 0);
    EXPECT_EQ(record.oldPath, path);
    EXPECT_EQ(record.newPath, renamed);
}

TEST_F(RenameRunPosix, ANameWithALineBreakIsNeverRenamedAndShowsUpEscaped) {
    const auto path = folder.write(u"files/ab\nc");
    setArgumentPaths({path});
    // The only file given cannot be renamed, and the conversion returns false; the error log then
    // shows the line feed as a visible sign in both paths.
    EXPECT_FALSE(runConversion(dialog.handle(), u"a", u"x"));
    EXPECT_TRUE(folder.exists(u"files/ab\nc"));
    const RenameRecord record = readRenameRecord(programFiles().errorLog, 0);
    EXPECT_EQ(record.oldPath, folder.path(u"files/ab␊c"));
    EXPECT_EQ(record.newPath, folder.path(u"files/xb␊c"));
}

}  // namespace
}  // namespace yolt
