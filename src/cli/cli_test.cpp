#include <gtest/gtest.h>

#include "batch/rename_run.h"
#include "batch/undo.h"
#include "cli/cli_test_support.h"
#include "engine/rename_rule.h"
#include "platform/text.h"
#include "store/profile_store.h"
#include "store/program_files.h"

namespace yolt::cli {
namespace {

std::string u8(std::u16string_view text) {
    return toUtf8(text);
}

class CommandLine : public ::testing::Test {
  protected:
    ProgramRun yolt(std::vector<std::u16string> arguments) {
        return runWithBase(state, std::move(arguments));
    }
    std::u16string settingsFile() const { return state.path(u"yolt.ini"); }

    TempFolder folder;
    TempFolder state;
};

TEST_F(CommandLine, TextOutputShowsEveryTargetThenASummary) {
    folder.write(u"d/abc1");
    folder.write(u"d/abc2");
    folder.write(u"d/X2");
    folder.write(u"d/q");
    const std::vector<std::u16string> paths = {folder.path(u"d/abc1"), folder.path(u"d/abc2"),
                                               folder.path(u"d/q")};
    const std::string first = u8(folder.path(u"d/abc1")) + " → X1";
    const std::string second = u8(folder.path(u"d/abc2")) + " → X2  ";

    std::vector<std::u16string> arguments = {u"-n", u"abc", u"X"};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    const ProgramRun preview = yolt(arguments);
    EXPECT_EQ(outputLines(preview.out),
              (std::vector<std::string>{
                  first, second + "would fail: a file of that name already exists",
                  "would rename 1, would fail 1, not a target 1 (preview: nothing was changed)"}));

    arguments.erase(arguments.begin());
    const ProgramRun run = yolt(arguments);
    EXPECT_EQ(
        outputLines(run.out),
        (std::vector<std::string>{first, second + "failed: a file of that name already exists",
                                  "renamed 1, failed 1, not a target 1"}));
    EXPECT_EQ(run.err, u8(kErrorsMessage) + "\n");
}

TEST_F(CommandLine, JsonGivesEachFileAndASummary) {
    folder.write(u"d/abc1");
    folder.write(u"d/abc2");
    folder.write(u"d/X2");
    const ProgramRun run = yolt({u"--json", u"abc", u"X", folder.path(u"d/abc1"),
                                 folder.path(u"d/abc2"), folder.path(u"d/X2")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(jsonLines(run.out), (std::vector<nlohmann::json>{
                                      {{"type", "file"},
                                       {"path", u8(folder.path(u"d/abc1"))},
                                       {"new_path", u8(folder.path(u"d/X1"))},
                                       {"outcome", "renamed"}},
                                      {{"type", "file"},
                                       {"path", u8(folder.path(u"d/abc2"))},
                                       {"new_path", u8(folder.path(u"d/X2"))},
                                       {"outcome", "failed"},
                                       {"reason", "target_exists"}},
                                      {{"type", "summary"},
                                       {"command", "run"},
                                       {"renamed", 1},
                                       {"failed", 1},
                                       {"not_target", 1},
                                       {"too_many_files", false}},
                                  }));
}

TEST_F(CommandLine, UsageErrorsChangeNothing) {
    folder.write(u"d/abc");
    const std::u16string d = folder.path(u"d");
    const std::u16string tooLong(kMaxTextLength + 1, u'a');
    const std::vector<std::vector<std::u16string>> cases = {
        {},
        {u"abc"},
        {u"abc", u"X"},
        {u"", u"", d},
        {tooLong, u"X", d},
        {u"abc", tooLong, d},
        {u"-x", u"X", d},
        {u"--undo", d},
        {u"--list", u"abc"},
        {u"--undo", u"--list"},
        {u"-n", u"--undo"},
        {u"--candidate", u"10", d},
        {u"--candidate", u"3"},
        {u"--candidate", u"x", d},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(u8(arguments.empty() ? u"(none)" : arguments.front()));
        const ProgramRun run = yolt(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("yolt: ")) << run.err;
    }
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
    EXPECT_TRUE(state.files().empty());
    // The longest texts the dialog holds are accepted.
    EXPECT_EQ(yolt({std::u16string(kMaxTextLength, u'a'), u"X", d}).status, 3);
}

TEST_F(CommandLine, RuleErrorsPrintTheRuleLanguagesOwnMessage) {
    folder.write(u"d/abc");
    const struct {
        std::u16string search;
        std::u16string replace;
        std::u16string_view message;
    } cases[] = {
        {u"\\0", u"X", kFormatMessage},
        {u"\\2+\\3", u"X", kFormatMessage},
        {u"abc", u"a/b", kNameCharacterMessage},
        {u":3", u"\\", kNameCharacterMessage},
    };
    for (const auto& test : cases) {
        for (const char16_t* mode : {u"-n", u"--json"}) {
            const ProgramRun run = yolt({mode, test.search, test.replace, folder.path(u"d")});
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, u8(test.message) + "\n");
        }
    }
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

TEST_F(CommandLine, APathThatDoesNotExistIsAUsageErrorNamingIt) {
    folder.write(u"d/abc");
    for (const char16_t* mode : {u"-n", u"--json"}) {
        const ProgramRun run = yolt({mode, u"abc", u"X", folder.path(u"gone"), folder.path(u"d")});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "yolt: no such file or folder: " + u8(folder.path(u"gone")) + "\n");
    }
    EXPECT_EQ(yolt({u"abc", u"X", u"", folder.path(u"d")}).status, 2);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
    EXPECT_TRUE(state.files().empty());
}

TEST_F(CommandLine, HelpAndVersion) {
    const ProgramRun help = yolt({u"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find(YOLT_CLI_NAME " --candidate N PATH..."), std::string::npos);
    const ProgramRun version = yolt({u"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "1.40\n");
}

TEST_F(CommandLine, DoubleDashLetsTextsBeginWithADash) {
    folder.write(u"d/a-n-b");
    const ProgramRun run = yolt({u"--", u"-n", u"_", folder.path(u"d")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/a_-b"});
    EXPECT_EQ(yolt({u"--", u"-", u"+", folder.path(u"d")}).status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/a_+b"});
}

TEST_F(CommandLine, RelativePathsNameTheSameFilesForAnUndoFromElsewhere) {
    folder.write(u"d/abc");
    const ProgramRun run =
        runYolt({u"--json", u"--base", state.path(u"yolt"), u"abc", u"X", u"d"}, {}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(jsonLines(run.out).front()["path"], u8(folder.path(u"d/abc")));
    EXPECT_EQ(runYolt({u"--base", state.path(u"yolt"), u"--undo"}, {}, state.path()).status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

TEST_F(CommandLine, UndoRevertsAgainRedoesAndReportsFailures) {
    folder.write(u"d/abc1");
    folder.write(u"d/abc2");
    const std::vector<std::u16string> renamed = {u"d/X1", u"d/X2"};
    const std::vector<std::u16string> original = {u"d/abc1", u"d/abc2"};
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    EXPECT_EQ(folder.files(), renamed);

    const ProgramRun undo = yolt({u"--json", u"--undo"});
    EXPECT_EQ(undo.status, 0);
    EXPECT_EQ(folder.files(), original);
    const auto lines = jsonLines(undo.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[2],
        (nlohmann::json{{"type", "summary"}, {"command", "undo"}, {"renamed", 2}, {"failed", 0}}));

    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), renamed);

    std::filesystem::remove(nativePath(folder.path(u"d/X2")));
    const ProgramRun partial = yolt({u"--undo"});
    EXPECT_EQ(partial.status, 1);
    EXPECT_EQ(partial.err, u8(kErrorsMessage) + "\n");
    EXPECT_EQ(
        outputLines(partial.out),
        (std::vector<std::string>{u8(folder.path(u"d/X1")) + " → abc1",
                                  u8(folder.path(u"d/X2")) + " → abc2  failed: the file is gone",
                                  "renamed back 1, failed 1"}));
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc1"});
}

TEST_F(CommandLine, NothingToUndo) {
    const ProgramRun run = yolt({u"--undo"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "yolt: nothing to undo\n");
    EXPECT_TRUE(state.files().empty());
}

TEST_F(CommandLine, CandidateRunsItsStoredTexts) {
    folder.write(u"d/abc");
    ASSERT_TRUE(writeText(settingsFile(), u"3", u"fnd", u"abc", ValueForm::Quoted));
    ASSERT_TRUE(writeText(settingsFile(), u"3", u"rep", u"X", ValueForm::Quoted));

    const ProgramRun preview = yolt({u"-n", u"--json", u"--candidate", u"3", folder.path(u"d")});
    EXPECT_EQ(preview.status, 0);
    EXPECT_EQ(jsonLines(preview.out).front()["new_path"], u8(folder.path(u"d/X")));
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});

    EXPECT_EQ(yolt({u"--candidate", u"3", folder.path(u"d")}).status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/X"});

    const ProgramRun empty = yolt({u"--candidate", u"4", folder.path(u"d")});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "yolt: candidate 4 is empty\n");
}

TEST_F(CommandLine, ListShowsCandidatesAndTheHistoryOfRuns) {
    folder.write(u"d/abc");
    ASSERT_TRUE(writeText(settingsFile(), u"0", u"fnd", u"a b ", ValueForm::Quoted));
    ASSERT_TRUE(writeText(settingsFile(), u"0", u"rep", u"c", ValueForm::Quoted));
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    ASSERT_EQ(yolt({u"X", u"Y", folder.path(u"d")}).status, 0);

    const ProgramRun text = yolt({u"--list"});
    EXPECT_EQ(text.status, 0);
    const std::vector<std::string> lines = outputLines(text.out);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "candidates");
    EXPECT_EQ(lines[1], "  0 :  [a b ] -> [c]");
    EXPECT_EQ(lines[10], "  9 :  [] -> []");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()),
              (std::vector<std::string>{"search history", "  X", "  abc", "replacement history",
                                        "  Y", "  X"}));

    const auto json = jsonLines(yolt({u"--list", u"--json"}).out);
    ASSERT_EQ(json.size(), 14u);
    EXPECT_EQ(json[0],
              (nlohmann::json{
                  {"type", "candidate"}, {"index", 0}, {"search", "a b "}, {"replace", "c"}}));
    EXPECT_EQ(
        json[10],
        (nlohmann::json{{"type", "history"}, {"list", "search"}, {"position", 0}, {"text", "X"}}));
    EXPECT_EQ(
        json[13],
        (nlohmann::json{{"type", "history"}, {"list", "replace"}, {"position", 1}, {"text", "X"}}));
}

// The dialog and the command line share their files: each undoes the other's run.
TEST_F(CommandLine, DialogAndCommandLineUndoEachOthersRuns) {
    folder.write(u"d/abc");
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);

    const ProgramFiles files = programFilesAt(state.path(u"yolt"));
    EXPECT_EQ(undoLast({files, {}}).message, RunMessage::None);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});

    const RunResult run = runRename({u"\\1", u"Z", {folder.path(u"d")}, files, {}});
    EXPECT_EQ(run.renamed, 1);
    EXPECT_EQ(run.message, RunMessage::None);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/Zabc"});
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

}  // namespace
}  // namespace yolt::cli
