// What the preview says: its status line, the cells of its rows, the folders it shows them from.
#include "ui/preview_text.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/text.h"
#include "words/reasons.h"

namespace yolt {
namespace {

// Passed to judged() by all the helpers below, so that the reports are made in one way and differ
// in their results alone.
const ProgramFiles kFiles = programFilesAt(u"Z:\\yolt");

// Makes the report of a preview with these counts. The message is left to judged(), so the status
// tests cover its choice of message together with previewStatus.
operations::Report counted(int renamed, int failed, int notTarget) {
    RunResult result{.command = RunResult::Command::Preview,
                     .renamed = renamed,
                     .failed = failed,
                     .notTarget = notTarget};
    // One empty outcome for each file renamed or failed; files that are no target have no row.
    // With counts of 0, 0 and 7 the list is therefore empty, and the status is that nothing was
    // found.
    result.outcomes.resize(static_cast<std::size_t>(renamed + failed));
    return operations::judged(std::move(result), kFiles);
}

// Makes the report of a rule that does not parse. The error comes from parseRule itself, and
// std::get throws if the texts parse after all, so a case that has stopped being an error fails
// the test.
operations::Report refusedRule(std::u16string_view search, std::u16string_view replace) {
    return operations::judged({.command = RunResult::Command::Preview,
                               .refusal = RunResult::Refusal::Rule,
                               .ruleError = std::get<RuleError>(parseRule(search, replace))},
                              kFiles);
}

operations::Report tooMany() {
    return operations::judged(
        {.command = RunResult::Command::Preview, .refusal = RunResult::Refusal::TooManyFiles},
        kFiles);
}

// Takes previewStatus through its branches: plain counts, nothing found, too many files and rule
// errors. Candidates 4 and 2 check the prefix before counts and before a refusal. The texts given
// to refusedRule are repeated in RunTexts, because the status quotes the search or replacement
// text from there.
TEST(PreviewText, TheStatusLineCountsOrTellsWhyNothingWouldRun) {
    const struct {
        operations::Report report;
        RunTexts texts;
        std::u16string status;
    } cases[] = {
        {counted(2, 1, 3), {u"s", u"r"}, u"変換 2 件　エラー 1 件　対象外 3 件"},
        {counted(4999, 0, 0),
         {u"s", u"r", 4},
         u"変換候補 4：変換 4999 件　エラー 0 件　対象外 0 件"},
        {counted(0, 0, 7), {u"s", u"r"}, u"対象のファイルが見つかりません（対象外 7 件）"},
        {tooMany(), {u"s", u"r"}, u"処理できるファイル数を超えました（4999 件まで）"},
        {refusedRule(u"\\0", u"X"),
         {u"\\0", u"X"},
         u"文字列フォーマットが不正です（検索する文字列「\\0」の位置が 0 です。位置は 1 "
         u"から数えます）"},
        {refusedRule(u"\\2-", u"X"),
         {u"\\2-", u"X", 2},
         u"変換候補 2：文字列フォーマットが不正です（検索する文字列「\\2-」に範囲の終わりがありま"
         u"せん）"},
        {refusedRule(u"\\2-4", u":x"),
         {u"\\2-4", u":x"},
         u"文字列フォーマットが不正です（置換後の文字列「:x」の移動先の位置に数字でない「x」があり"
         u"ます）"},
        {refusedRule(u"abc", u"a:b"),
         {u"abc", u"a:b"},
         u"ファイル名に使用できない文字が含まれています"
         u"（置換後の文字列「a:b」に、ファイル名に使えない「:」があります）"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(previewStatus(test.report, test.texts), test.status) << toUtf8(test.status);
    }
}

// A pattern that does not compile: the same reason and position as the command line gives.
TEST(PreviewText, ABadPatternIsToldWithItsReasonAndPosition) {
    const operations::Report report = refusedRule(u"/a(b/", u"X");
    // The reason is taken from the report and not written out, so the test fixes the words around
    // it and the position, 4, but not the wording of the reason.
    const std::u16string reason = report.result.ruleError->reason;
    // An empty reason would let the comparison below pass with nothing between its brackets.
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(previewStatus(report, {u"/a(b/", u"X", -1}),
              u"正規表現が不正です（検索する文字列「/a(b/」の正規表現は 4 "
              u"文字目でコンパイルできません: " +
                  reason + u"）");
}

// The cells of each case stand in the order of PreviewColumn: old name, new name, reason, folder.
// The row on Y: lies outside the base and keeps its whole folder. The system's own words come from
// systemErrorText, since they depend on the language of the system.
TEST(PreviewText, EachRowNamesTheFileItsNewNameWhyItWouldFailAndItsFolder) {
    const std::u16string base = u"Z:\\photos";
    const struct {
        FileOutcome outcome;
        std::vector<std::u16string> cells;
    } cases[] = {
        {{u"Z:\\photos\\trip\\abc.jpg", u"Z:\\photos\\trip\\X.jpg", Failure::None, {}},
         {u"abc.jpg", u"X.jpg", u"", u"trip"}},
        {{u"Z:\\photos\\trip\\sub\\abc.jpg",
          u"Z:\\photos\\trip\\sub\\X.jpg",
          Failure::TargetExists,
          {}},
         {u"abc.jpg", u"X.jpg", u"同名のファイルがあります", u"trip\\sub"}},
        {{u"Z:\\photos\\trip\\locked", u"Z:\\photos\\trip\\locked", Failure::UnreadableFolder, {5}},
         {u"locked", u"", u"フォルダーを読めません：" + systemErrorText({5}), u"trip"}},
        {{u"Y:\\else\\abc.jpg", u"Y:\\else\\X.jpg", Failure::TakenByEarlier, {}},
         {u"abc.jpg", u"X.jpg", u"先のファイルが同じ名前になります", u"Y:\\else"}},
        // A rule that leaves a name as it was is passed on all the same, and the row says so.
        {{u"Z:\\photos\\trip\\abc.jpg", u"Z:\\photos\\trip\\abc.jpg", Failure::None, {}},
         {u"abc.jpg", u"abc.jpg", u"変更なし", u"trip"}},
        {{u"Z:\\photos\\trip\\abc.jpg", u"Z:\\photos\\trip\\ABC.jpg", Failure::None, {}},
         {u"abc.jpg", u"ABC.jpg", u"", u"trip"}},
    };
    for (const auto& test : cases) {
        std::vector<std::u16string> cells;
        // The numbers are cast to PreviewColumn, so its values must run from 0 without gaps. A
        // column added to the count makes each case fail until it lists the new cell.
        for (int column = 0; column < kPreviewColumnCount; ++column) {
            cells.push_back(previewCell(test.outcome, static_cast<PreviewColumn>(column), base));
        }
        EXPECT_EQ(cells, test.cells) << toUtf8(test.outcome.path);
    }
}

// The status names the files renamed and leaves the failures out: 40 renamed and 2 failed reads as
// 40. With none renamed it is empty, even where 3 failed.
TEST(PreviewText, AnUndoSaysWhatItDidAndWhatTheButtonDoesNext) {
    const auto undone = [](UndoDirection direction, int renamed, int failed) {
        return operations::judged({.command = RunResult::Command::Undo,
                                   .renamed = renamed,
                                   .failed = failed,
                                   .direction = direction},
                                  kFiles);
    };
    const struct {
        operations::Report report;
        std::u16string status;
    } cases[] = {
        {undone(UndoDirection::Undo, 40, 0), u"元に戻しました 40 件。もう一度押すとやり直します"},
        {undone(UndoDirection::Redo, 40, 2), u"やり直しました 40 件。もう一度押すと元に戻します"},
        // A log that does not say which way it goes is a run's.
        {undone(UndoDirection::Unknown, 1, 0), u"元に戻しました 1 件。もう一度押すとやり直します"},
        {undone(UndoDirection::Undo, 0, 3), u""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(undoStatus(test.report), test.status) << toUtf8(test.status);
    }
}

// A row that would fail always says why, in the words the command line uses, with the system's
// own after them where it gave them.
TEST(PreviewText, EveryFailureIsToldAsTheCommandLineTellsIt) {
    // Goes through the values by number, both ends included. A failure added to the enum is
    // covered only if it stands between these two.
    for (int number = static_cast<int>(Failure::TargetExists);
         number <= static_cast<int>(Failure::RegexGaveUp); ++number) {
        const auto failure = static_cast<Failure>(number);
        // Each failure is tried without a system error and with one, as the reason may be worded
        // with or without the system's text.
        for (const SystemError system : {SystemError{}, SystemError{5}}) {
            const FileOutcome outcome{u"Z:\\p\\abc", u"Z:\\p\\X", failure, system};
            const std::u16string reason = previewCell(outcome, PreviewColumn::Reason, u"Z:\\");
            EXPECT_FALSE(reason.empty()) << number;
            // The language is named here and not taken from kDialogLanguage, so a change of the
            // dialog's language shows up as a failure.
            EXPECT_EQ(reason, toUtf16(failureReason(Language::Japanese, failure, system)));
        }
    }
}

// Each row shows at least the folder it is in, and no more of the path than the rows share.
TEST(PreviewText, FoldersAreShownBelowTheFolderAboveTheRowsCommonOne) {
    // Puts one file in each folder. The new path plays no part, since the base is worked out from
    // the old paths.
    const auto rowsIn = [](std::vector<std::u16string> folders) {
        std::vector<FileOutcome> rows;
        for (const std::u16string& folder : folders) {
            rows.push_back({folder + u"\\a.txt", folder + u"\\b.txt", Failure::None, {}});
        }
        return rows;
    };
    // In the first case the common folder is "Z:\p\files" and the base the one above it, so the
    // rows show "files" and "files\sub". In the third, "files" and "files2" share letters but no
    // folder, so the common folder is "Z:\p" and the base one higher. Two drives share nothing,
    // and no rows give "" as well.
    const struct {
        std::vector<std::u16string> folders;
        std::u16string base;
    } cases[] = {
        {{u"Z:\\p\\files", u"Z:\\p\\files\\sub"}, u"Z:\\p"},
        {{u"Z:\\p\\files"}, u"Z:\\p"},
        {{u"Z:\\p\\files", u"Z:\\p\\files2"}, u"Z:\\"},
        {{u"C:\\x", u"D:\\y"}, u""},
        {{}, u""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(previewFolderBase(rowsIn(test.folders)), test.base) << toUtf8(test.base);
    }
}

}  // namespace
}  // namespace yolt
