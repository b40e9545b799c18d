#include "batch/undo.h"

#include <gtest/gtest.h>

#include "batch/log_viewing.h"
#include "batch/program_files.h"
#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "platform/resource.h"
#include "platform/shell.h"
#include "testing/program_in_folder.h"
#include "testing/temp_folder.h"
#include "testing/test_dialog.h"
#include "testing/warning_capture.h"

namespace yolt {
namespace {

class Undo : public ::testing::Test {
  protected:
    void runOnFiles(std::u16string_view search, std::u16string_view replace) {
        setArgumentPaths({folder.path(u"files")});
        runConversion(dialog.handle(), search, replace);
    }

    std::vector<bool> buttons() const {
        return {dialog.enabled(IDC_SHOW_LOG), dialog.enabled(IDC_SHOW_ERRORS),
                dialog.enabled(IDC_UNDO)};
    }

    std::vector<std::u16string> records(const std::u16string& log) const {
        std::vector<std::u16string> lines;
        for (int i = 0; i < readRecordCount(log); ++i) {
            const RenameRecord record = readRenameRecord(log, i);
            lines.push_back(record.oldPath + u" -> " + record.newPath);
        }
        return lines;
    }

    TempFolder folder;
    ProgramInFolder program{folder};
    TestDialog dialog;
    WarningCapture warnings;
};

TEST_F(Undo, RestoresTheNamesAndUndoingAgainRedoesTheRun) {
    folder.write(u"files/abc1.txt", "1");
    folder.write(u"files/abc2.txt", "2");
    runOnFiles(u"abc", u"X");
    const auto afterRun = folder.files();
    const auto forward = records(programFiles().renameLog);
    ASSERT_EQ(forward.size(), 2u);

    undoLastConversion(dialog.handle());
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/abc1.txt", u"files/abc2.txt",
                                                           u"yolt.ini", u"yolt.log.ini"}));
    EXPECT_EQ(folder.read(u"files/abc1.txt"), "1");
    EXPECT_EQ(records(programFiles().renameLog).size(), 2u);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, true}));

    undoLastConversion(dialog.handle());
    EXPECT_EQ(folder.files(), afterRun);
    EXPECT_EQ(records(programFiles().renameLog), forward);
    EXPECT_TRUE(warnings.warnings().empty());
}

TEST_F(Undo, APartialFailureKeepsTheReversalsThatWorkedAndLogsTheRest) {
    folder.write(u"files/abc1.txt");
    folder.write(u"files/abc2.txt");
    runOnFiles(u"abc", u"X");
    std::filesystem::remove(nativePath(folder.path(u"files/X2.txt")));

    undoLastConversion(dialog.handle());
    EXPECT_EQ(records(programFiles().renameLog),
              (std::vector<std::u16string>{folder.path(u"files/X1.txt") + u" -> " +
                                           folder.path(u"files/abc1.txt")}));
    const RenameRecord failed = readRenameRecord(programFiles().errorLog, 0);
    EXPECT_EQ(failed.oldPath, folder.path(u"files/X2.txt"));
    EXPECT_EQ(failed.newPath, folder.path(u"files/abc2.txt"));
    EXPECT_FALSE(folder.exists(u"yolt.und.ini"));
    EXPECT_EQ(warnings.texts(), (std::vector<std::u16string>{std::u16string(kErrorsMessage)}));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true}));
}

TEST_F(Undo, WhenEveryReversalFailsTheRenameLogIsGone) {
    folder.write(u"files/abc1.txt");
    runOnFiles(u"abc", u"X");
    std::filesystem::remove(nativePath(folder.path(u"files/X1.txt")));
    undoLastConversion(dialog.handle());
    EXPECT_FALSE(folder.exists(u"yolt.log.ini"));
    EXPECT_TRUE(folder.exists(u"yolt.err.ini"));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, true, false}));
}

TEST_F(Undo, WithoutARenameLogDoesNothingButClearTheErrorLog) {
    folder.write(u"yolt.err.ini", "[0]\r\nold=a\r\nnew=b\r\n");
    folder.write(u"files/abc1.txt");
    undoLastConversion(dialog.handle());
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"files/abc1.txt"}));
    EXPECT_TRUE(warnings.warnings().empty());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));
}

TEST_F(Undo, ARecordWithMissingKeysFailsWithTwoEmptyPaths) {
    folder.write(u"yolt.log.ini", "[n]\r\nn=1\r\n");
    undoLastConversion(dialog.handle());
    const RenameRecord failed = readRenameRecord(programFiles().errorLog, 0);
    EXPECT_EQ(failed.oldPath, u"");
    EXPECT_EQ(failed.newPath, u"");
    EXPECT_TRUE(folder.exists(u"yolt.err.ini"));
}

TEST_F(Undo, LogButtonsStartDisabledForMissingLogsAndOpenTheLogsThroughTheShell) {
    initLogButtons(dialog.handle());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false}));

    TestDialog withLogs;
    folder.write(u"yolt.log.ini", "[n]\r\nn=0\r\n");
    initLogButtons(withLogs.handle());
    EXPECT_EQ((std::vector<bool>{withLogs.enabled(IDC_SHOW_LOG), withLogs.enabled(IDC_SHOW_ERRORS),
                                 withLogs.enabled(IDC_UNDO)}),
              (std::vector<bool>{true, false, true}));

    std::vector<ShellOpen> opened;
    const ShellOpenSink previous =
        setShellOpenSink([&](const ShellOpen& open) { opened.push_back(open); });
    showLog(dialog.handle());
    showErrors(dialog.handle());
    setShellOpenSink(previous);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].owner, dialog.handle());
    EXPECT_EQ(opened[0].path, programFiles().renameLog);
    EXPECT_EQ(opened[1].path, programFiles().errorLog);
}

}  // namespace
}  // namespace yolt
