// What the preview says: its status line, the cells of its rows, the folders it shows them from.
#include "ui/preview_text.h"

#include <gtest/gtest.h>

#include <variant>

#include "platform/text.h"
#include "ui/failure_text.h"

namespace yolt {
namespace {

RunResult counted(int renamed, int failed, int notTarget) {
    RunResult result;
    result.command = RunResult::Command::Preview;
    result.renamed = renamed;
    result.failed = failed;
    result.notTarget = notTarget;
    result.outcomes.resize(static_cast<std::size_t>(renamed + failed));
    return result;
}

RunResult refusedRule(std::u16string_view search, std::u16string_view replace) {
    RunResult result;
    result.refusal = RunResult::Refusal::Rule;
    result.ruleError = std::get<RuleError>(parseRule(search, replace));
    return result;
}

RunResult tooMany() {
    RunResult result;
    result.refusal = RunResult::Refusal::TooManyFiles;
    return result;
}

TEST(PreviewText, TheStatusLineCountsOrTellsWhyNothingWouldRun) {
    const struct {
        RunResult result;
        int candidate;
        std::u16string status;
    } cases[] = {
        {counted(2, 1, 3), -1, u"変換 2 件　エラー 1 件　対象外 3 件"},
        {counted(4999, 0, 0), 4, u"変換候補 4：変換 4999 件　エラー 0 件　対象外 0 件"},
        {counted(0, 0, 7), -1, u"対象のファイルが見つかりません（対象外 7 件）"},
        {tooMany(), -1, u"処理できるファイル数を超えました（4999 件まで）"},
        {refusedRule(u"\\0", u"X"), -1,
         u"文字列フォーマットが不正です（検索する文字列の位置が 0 です。位置は 1 から数えます）"},
        {refusedRule(u"\\2-", u"X"), 2,
         u"変換候補 2：文字列フォーマットが不正です（検索する文字列に範囲の終わりがありません）"},
        {refusedRule(u"\\2-4", u":x"), -1,
         u"文字列フォーマットが不正です（置換後の文字列の移動先の位置に数字でない「x」があります"
         u"）"},
        {refusedRule(u"abc", u"a:b"), -1,
         u"ファイル名に使用できない文字が含まれています"
         u"（置換後の文字列に、ファイル名に使えない「:」があります）"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(previewStatus(test.result, {u"s", u"r", test.candidate}), test.status)
            << toUtf8(test.status);
    }
}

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
        for (int column = 0; column < kPreviewColumnCount; ++column) {
            cells.push_back(previewCell(test.outcome, static_cast<PreviewColumn>(column), base));
        }
        EXPECT_EQ(cells, test.cells) << toUtf8(test.outcome.path);
    }
}

TEST(PreviewText, AnUndoSaysWhatItDidAndWhatTheButtonDoesNext) {
    const auto undone = [](UndoDirection direction, int renamed, int failed) {
        RunResult result = counted(renamed, failed, 0);
        result.command = RunResult::Command::Undo;
        result.direction = direction;
        return result;
    };
    const struct {
        RunResult result;
        std::u16string status;
    } cases[] = {
        {undone(UndoDirection::Undo, 40, 0), u"元に戻しました 40 件。もう一度押すとやり直します"},
        {undone(UndoDirection::Redo, 40, 2), u"やり直しました 40 件。もう一度押すと元に戻します"},
        // A log that does not say which way it goes is a run's.
        {undone(UndoDirection::Unknown, 1, 0), u"元に戻しました 1 件。もう一度押すとやり直します"},
        {undone(UndoDirection::Undo, 0, 3), u""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(undoStatus(test.result), test.status) << toUtf8(test.status);
    }
}

// A row that would fail always says why.
TEST(PreviewText, EveryFailureHasAReason) {
    EXPECT_EQ(failureText(Failure::None), u"");
    for (int failure = static_cast<int>(Failure::TargetExists);
         failure <= static_cast<int>(Failure::RegexGaveUp); ++failure) {
        EXPECT_FALSE(failureText(static_cast<Failure>(failure)).empty()) << failure;
    }
}

// Each row shows at least the folder it is in, and no more of the path than the rows share.
TEST(PreviewText, FoldersAreShownBelowTheFolderAboveTheRowsCommonOne) {
    const auto rowsIn = [](std::vector<std::u16string> folders) {
        std::vector<FileOutcome> rows;
        for (const std::u16string& folder : folders) {
            rows.push_back({folder + u"\\a.txt", folder + u"\\b.txt", Failure::None, {}});
        }
        return rows;
    };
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
