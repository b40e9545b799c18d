/*
 * Runs the command line program with given arguments and checks its exit status, its two output
 * streams and the files left on disk. The fixture keeps the files to rename apart from the
 * program's own files, so successive runs in one test share a log and settings; the undo, history
 * and candidate tests build on that. Tests that need another locale, working directory or base
 * call the runner directly with their own --base. Status 0 means success, 1 failed files or a
 * refusal, 2 a usage or rule error, 3 nothing to do.
 */
#include <gtest/gtest.h>

#include "batch/error_log.h"
#include "cli/cli_test_support.h"
#include "cli/report.h"
#include "engine/rename_rule.h"
#include "operations/renaming.h"
#include "platform/file_lock.h"
#include "platform/interruption.h"
#include "platform/text.h"
#include "store/ini_encoding.h"
#include "store/profile_store.h"
#include "store/program_files.h"
#include "words/reasons.h"

namespace yolt::cli {
namespace {

// Paths are held as UTF-16 here while the program writes UTF-8, so an expected line that holds a
// path goes through this first.
std::string u8(std::u16string_view text) {
    return toUtf8(text);
}

// GoogleTest makes a new fixture object for each test, so both folders start empty every time and
// nothing carries over from one test to the next. Within one test they last, and the order of the
// runs matters.
class CommandLine : public ::testing::Test {
  protected:
    // The base lies in `state`, so the settings, log and lock files stay out of `folder` and do
    // not show up in the file lists the tests compare.
    ProgramRun yolt(std::vector<std::u16string> arguments) {
        return runWithBase(state, std::move(arguments));
    }
    // This must name the same base as yolt() uses, since tests write candidates here before the
    // program reads them.
    std::u16string settingsFile() const { return state.path(u"yolt.ini"); }

    TempFolder folder;
    TempFolder state;
};

TEST_F(CommandLine, TextOutputShowsEveryTargetThenASummary) {
    folder.write(u"d/abc1");
    folder.write(u"d/abc2");
    // X2 is there only to stand in the way of abc2. It is not among the operands, so it does not
    // add to the "not a target" count, which is 1 for q alone.
    folder.write(u"d/X2");
    folder.write(u"d/q");
    const std::vector<std::u16string> paths = {folder.path(u"d/abc1"), folder.path(u"d/abc2"),
                                               folder.path(u"d/q")};
    const std::string first = u8(folder.path(u"d/abc1")) + " → X1";
    // The two spaces at the end part the new name from the reason that follows. Preview and run
    // share this beginning and differ only in "would fail: " or "failed: ".
    const std::string second = u8(folder.path(u"d/abc2")) + " → X2  ";

    std::vector<std::u16string> arguments = {u"-n", u"abc", u"X"};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    const ProgramRun preview = yolt(arguments);
    EXPECT_EQ(outputLines(preview.out),
              (std::vector<std::string>{
                  first, second + "would fail: a file of that name already exists",
                  "would rename 1, would fail 1, not a target 1 (preview: nothing was changed)"}));

    // Dropping the leading -n turns the same arguments into the real run. It can give the same
    // outcomes only if the preview left abc1 and abc2 where they were.
    arguments.erase(arguments.begin());
    const ProgramRun run = yolt(arguments);
    EXPECT_EQ(
        outputLines(run.out),
        (std::vector<std::string>{first, second + "failed: a file of that name already exists",
                                  "renamed 1, failed 1, not a target 1"}));
    EXPECT_EQ(run.err, "There were errors.\n");
}

TEST_F(CommandLine, JsonGivesEachFileAndASummary) {
    folder.write(u"d/abc1");
    folder.write(u"d/abc2");
    folder.write(u"d/X2");
    // Unlike in the text test, X2 is an operand here. It holds no "abc", so it is counted in
    // not_target but gets no line of its own: three operands give two file lines and the summary.
    const ProgramRun run = yolt({u"--json", u"abc", u"X", folder.path(u"d/abc1"),
                                 folder.path(u"d/abc2"), folder.path(u"d/X2")});
    // One failed file is enough for status 1, even though abc1 was renamed.
    EXPECT_EQ(run.status, 1);
    // The lines are compared as parsed JSON objects, so the order of the keys does not matter, but
    // a key too many or too few does: "reason" must be missing where the outcome is "renamed".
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

// Each usage error is one line that says what is wrong.
TEST_F(CommandLine, UsageErrorsSayWhatIsWrongAndChangeNothing) {
    folder.write(u"d/abc");
    const std::u16string d = folder.path(u"d");
    // One character over the limit, so 260 where the message names 259. The last check of this
    // test uses exactly the limit.
    const std::u16string tooLong(kMaxTextLength + 1, u'a');
    // The error is compared whole. Some cases pin how arguments are split: in "--depth -1" the -1
    // is taken as the value and not as an option, and 99999999999, which does not fit in 32 bits,
    // gets the same message as a value that is no number. A short option is reported by its long
    // name, so "-n --undo" complains of --dry-run.
    const struct {
        std::vector<std::u16string> arguments;
        std::string error;
    } cases[] = {
        {{}, "expected SEARCH REPLACEMENT PATH..."},
        {{u"abc"}, "expected SEARCH REPLACEMENT PATH..."},
        {{u"abc", u"X"}, "expected SEARCH REPLACEMENT PATH..."},
        {{u"", u"", d}, "the search and replacement texts are both empty"},
        {{tooLong, u"X", d}, "the search text is longer than 259 characters"},
        {{u"abc", tooLong, d}, "the replacement text is longer than 259 characters"},
        {{u"-x", u"X", d}, "unknown option: -x"},
        {{u"abc", u"X", d, u"--frob=[a]"}, "unknown option: --frob=[a]"},
        {{u"--undo", d}, "--undo takes no operands"},
        {{u"--list", u"abc"}, "--list takes no operands"},
        {{u"--undo", u"--list"}, "--undo cannot be used with --list"},
        {{u"-n", u"--undo"}, "--dry-run cannot be used with --undo"},
        {{u"--json=no", u"abc", u"X", d}, "--json takes no value"},
        {{u"--dry-run=yes", u"abc", u"X", d}, "--dry-run takes no value"},
        {{u"--candidate", u"10", d}, "--candidate takes a number from 0 to 9"},
        {{u"--candidate", u"x", d}, "--candidate takes a number from 0 to 9"},
        {{u"--candidate", u"3"}, "--candidate needs at least one PATH"},
        {{u"--candidate"}, "--candidate needs a value"},
        {{u"--candidate", u"1", u"--candidate", u"2", d}, "--candidate is given more than once"},
        {{u"abc", u"X", d, u"--base"}, "--base needs a value"},
        // Not "--base" with the next argument for its value.
        {{u"--base=", u"-n", u"abc", u"X", d}, "--base needs a value"},
        {{u"--depth", u"-1", u"abc", u"X", d}, "--depth takes a whole number of 0 or more"},
        {{u"--depth", u"1.5", u"abc", u"X", d}, "--depth takes a whole number of 0 or more"},
        {{u"--depth=x", u"abc", u"X", d}, "--depth takes a whole number of 0 or more"},
        {{u"--depth", u"99999999999", u"abc", u"X", d},
         "--depth takes a whole number of 0 or more"},
        {{u"--depth=", u"abc", u"X", d}, "--depth needs a value"},
        {{u"abc", u"X", d, u"--depth"}, "--depth needs a value"},
        {{u"--depth", u"1", u"--depth", u"2", u"abc", u"X", d}, "--depth is given more than once"},
        {{u"--include=", u"abc", u"X", d}, "--include needs a value"},
        {{u"abc", u"X", d, u"--exclude"}, "--exclude needs a value"},
        {{u"--folders", u"--only-folders", u"abc", u"X", d},
         "--folders cannot be used with --only-folders"},
        {{u"--folders=yes", u"abc", u"X", d}, "--folders takes no value"},
        {{u"--undo", u"--folders"}, "--undo cannot be used with --folders"},
        {{u"--list", u"--exclude", u".git"}, "--list cannot be used with --exclude"},
        {{u"--undo-to", u"0"}, "--undo-to takes the number of a run of --history (1 is the last)"},
        {{u"--redo-to", u"x"}, "--redo-to takes the number of a run of --history (1 is the last)"},
        {{u"--undo-to"}, "--undo-to needs a value"},
        {{u"--undo-to", u"1", d}, "--undo-to takes no operands"},
        {{u"--history", d}, "--history takes no operands"},
        {{u"--history=yes"}, "--history takes no value"},
        {{u"--undo-to", u"1", u"--redo-to", u"1"}, "--undo-to cannot be used with --redo-to"},
        {{u"--undo", u"--history"}, "--undo cannot be used with --history"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.error);
        const ProgramRun run = yolt(test.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "yolt: " + test.error + "\n");
    }
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
    // The arguments are refused before the program creates any of its own files, so not even a log
    // or a lock file is left in `state`.
    EXPECT_TRUE(state.files().empty());
    // The longest texts the dialog holds are accepted.
    EXPECT_EQ(yolt({std::u16string(kMaxTextLength, u'a'), u"X", d}).status, 3);
}

// A rule error is the program's message, then a line that says which text is wrong, and why.
TEST_F(CommandLine, RuleErrorsGiveTheMessageThenSayWhichTextIsWrongAndWhy) {
    folder.write(u"d/abc");
    const std::string format = "The text is not in a valid format.\n";
    const std::string character = "The text holds a character that cannot stand in a file name.\n";
    // The backslashes are doubled for C++ only: "\\2+\\3" reaches the program as \2+\3, whose
    // length part begins with a backslash where a digit is due. The first four cases break the
    // format of a position or range, the last three put a character in the new name that it cannot
    // hold.
    const struct {
        std::u16string search;
        std::u16string replace;
        std::string message;
        std::string problem;
    } cases[] = {
        {u"\\0", u"X", format,
         "the position in the search text \"\\0\" is 0; positions count from 1"},
        {u"\\2-", u"X", format, "the end of the range is missing in the search text \"\\2-\""},
        {u"\\2+\\3", u"X", format,
         "the length in the search text \"\\2+\\3\" holds \"\\\", which is not a digit"},
        {u"\\2-4", u":0", format,
         "the position to move to in the replacement text \":0\" is 0; positions count from 1"},
        {u"abc", u"a/b", character,
         "the replacement text \"a/b\" holds \"/\", which a file name cannot hold"},
        {u":3", u"\\", character,
         "the replacement text \"\\\" holds \"\\\", which a file name cannot hold"},
        {u"abc", u"<foo>", character,
         "the replacement text \"<foo>\" holds \"<foo>\", which is none of <1> <001> <&> <upper> "
         "<lower> <title> <name> <ext> <folder> <modified> <created> <taken>"},
    };
    for (const auto& test : cases) {
        // An error in the rule is told as plain text on the error stream even with --json, and the
        // output stream stays empty. The --json pass is no preview, so the check of the files
        // after the loops shows that a bad rule stops a real run too.
        for (const char16_t* mode : {u"-n", u"--json"}) {
            const ProgramRun run = yolt({mode, test.search, test.replace, folder.path(u"d")});
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, test.message + "yolt: " + test.problem + "\n");
        }
    }
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

// Every reason a file fails: the text output says it as the words have it (as the preview does), in
// both languages and with the system's own words after it; the error log keeps its one word, as
// the JSON gives it.
TEST(FileLines, EveryFailureIsToldInBothLanguagesAndLoggedByItsWord) {
    const TempFolder folder;
    const std::u16string errorLog = folder.path(u"yolt.err.ini");
    ErrorLog log(errorLog);
    const std::u16string path = folder.path(u"d/abc.txt");
    const std::u16string newPath = folder.path(u"d/X.txt");
    // The test needs only a code that counts as an error. The default SystemError converts to
    // false and stands for a failure without a system code.
    const SystemError denied{13};
    // The error log names its sections by number, from 0 upwards, one for each outcome added. Each
    // failure adds two outcomes, without and with a system error, so the first failure has
    // sections 0 and 1 and the next 2 and 3.
    int record = 0;
    // The loop walks the enum by its numbers, so it relies on the values between these two having
    // no gaps. A new reason placed outside them would go untested until the bounds are moved.
    for (int number = static_cast<int>(Failure::TargetExists);
         number <= static_cast<int>(Failure::RegexGaveUp); ++number) {
        const auto failure = static_cast<Failure>(number);
        SCOPED_TRACE(failureName(failure));
        for (const SystemError system : {SystemError{}, denied}) {
            const FileOutcome outcome{path, newPath, failure, system};
            for (const Language language : {Language::English, Language::Japanese}) {
                const std::string reason = failureReason(language, failure, system);
                const Output output{.language = language};
                // Only the end of the line is compared: the two spaces, the word for the outcome
                // and the reason. The paths before it are the concern of other tests.
                EXPECT_TRUE(fileLine(output, RunResult::Command::Run, outcome)
                                .ends_with("  " + say(language, Word::Failed) + reason));
                EXPECT_TRUE(fileLine(output, RunResult::Command::Preview, outcome)
                                .ends_with("  " + say(language, Word::WouldFail) + reason));
            }
            // This stands outside the language loop because the log keeps the same word for both
            // languages; inside it, every outcome would be logged twice and `record` would fall
            // behind. ASSERT stops here on failure, as the reads below would have no section to
            // look at.
            ASSERT_TRUE(log.add(outcome));
            // The log is opened anew after each addition, so the check reads what has reached the
            // disk.
            const ProfileFile logged(errorLog);
            const std::u16string section = toUtf16(std::to_string(record++));
            EXPECT_EQ(logged.text(section, u"reason"), toUtf16(failureName(failure)));
            // The detail holds the system's own text and must be empty when no system error came
            // with the failure.
            EXPECT_EQ(logged.text(section, u"detail"), system ? systemErrorText(system) : u"");
        }
    }
}

// An operand, and an option's value, is taken as it is given: CLI11 alone would read "[a,b]" as
// a list of two.
TEST_F(CommandLine, OperandsAreTakenAsTheyAreGiven) {
    // Where a bracketed name could be read as a list or a pattern, decoy files show the
    // difference: "[photos]" must not touch photos/abc1, and "[a" must not touch the file in d.
    // Spaces count as well: " b " replaced by two spaces turns "a b c" into "a  c". After the
    // first "--" a second one is an ordinary text, so "[-n]1" becomes "--1".
    const struct {
        std::vector<std::u16string> arguments;  // run in `folder`
        std::vector<std::u16string> before;
        std::vector<std::u16string> after;
    } cases[] = {
        {{u"abc", u"X", u"[photos]"},
         {u"[photos]/abc1", u"photos/abc1"},
         {u"[photos]/X1", u"photos/abc1"}},
        {{u"abc", u"[x,y]", u"abc.txt"},
         {u"abc.txt", u"x/abc", u"y/abc"},
         {u"[x,y].txt", u"x/abc", u"y/abc"}},
        {{u"[x,y]", u"[]", u"d"}, {u"d/[x,y]1", u"d/x"}, {u"d/[]1", u"d/x"}},
        {{u"[a", u"b]", u"[d]", u"[e],[f]"},
         {u"[d]/[a1", u"[e],[f]/[a2", u"d/[a3"},
         {u"[d]/b]1", u"[e],[f]/b]2", u"d/[a3"}},
        {{u"a,b", u"'c'", u"d"}, {u"d/a,b"}, {u"d/'c'"}},
        {{u" b ", u"  ", u"d"}, {u"d/a b c"}, {u"d/a  c"}},
        {{u"--", u"[-n]", u"--", u"[d]"}, {u"[d]/[-n]1"}, {u"[d]/--1"}},
        {{u"--base", u"[s,t]", u"abc", u"X", u"d"},
         {u"d/abc"},
         {u"[s,t].ini", u"[s,t].log.ini", u"d/X"}},
        {{u"--base=[u]", u"abc", u"X", u"d"}, {u"d/abc"}, {u"[u].ini", u"[u].log.ini", u"d/X"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(u8(test.arguments.front() + u" " + test.arguments[1]));
        // Each case gets a folder of its own, because the whole list of files is compared
        // afterwards and several cases use the same names.
        TempFolder here;
        for (const std::u16string& file : test.before) {
            here.write(file);
        }
        std::vector<std::u16string> arguments = test.arguments;
        // A case that gives --base itself expects its files next to the operands, as "[s,t].ini"
        // and "[s,t].log.ini". The others get a base in `state`, which keeps those files out of
        // the list in `after`.
        if (arguments.front() != u"--base" && !arguments.front().starts_with(u"--base=")) {
            arguments.insert(arguments.begin(), {u"--base", state.path(u"yolt")});
        }
        // The operands are relative, so the program must be started with this folder as its
        // working directory.
        const ProgramRun run = runYolt(arguments, {}, here.path());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(here.files(), test.after);
    }
}

// Where the locale names Japanese, the program's messages are the dialog's own, and the command
// line's own sentences are Japanese too.
TEST_F(CommandLine, AJapaneseLocaleGetsTheDialogsMessagesAndJapaneseText) {
    folder.write(u"d/abc1");
    folder.write(u"d/abc2");
    folder.write(u"d/X2");
    // yolt() has no way to pass environment changes, so this calls the runner itself and has to
    // add the same base. The locale can be replaced to test the order of the variables.
    const auto japanese = [&](std::vector<std::u16string> arguments,
                              const std::vector<EnvironmentChange>& locale = kJapanese) {
        arguments.insert(arguments.begin(), {u"--base", state.path(u"yolt")});
        return runYolt(arguments, locale);
    };
    const ProgramRun rule = japanese({u"\\0", u"X", folder.path(u"d")});
    EXPECT_EQ(rule.err,
              "文字列フォーマットが不正です　\n"
              "yolt: 検索する文字列「\\0」の位置が 0 です。位置は 1 から数えます\n");
    const ProgramRun character = japanese({u"abc", u"a:b", folder.path(u"d")});
    EXPECT_EQ(character.err,
              "ファイル名に使用できない文字が含まれています　\n"
              "yolt: 置換後の文字列「a:b」に、ファイル名に使えない「:」があります\n");

    // The earlier calls failed on their rules and renamed nothing, so abc1, abc2 and X2 are still
    // in place. Here abc1 becomes X1, abc2 is blocked by X2, and X2 itself is the one file that is
    // not a target.
    const ProgramRun run = japanese({u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "エラーがありました　\n");
    EXPECT_EQ(outputLines(run.out),
              (std::vector<std::string>{
                  u8(folder.path(u"d/abc1")) + " → X1",
                  u8(folder.path(u"d/abc2")) + " → X2  失敗: 同名のファイルがあります",
                  "変換 1、失敗 1、対象外 1"}));
    EXPECT_EQ(japanese({u"zzz", u"X", folder.path(u"d")}).err,
              "対象のファイルが見つかりません　\n");
    {
        // The test itself holds the lock while the program runs, which makes the program report
        // another run in progress. The braces end the lock's life before the runs further down
        // need it.
        const FileLock other = FileLock::tryAcquire(state.path(u"yolt.lock"));
        EXPECT_EQ(japanese({u"--undo"}).err, u8(u"別の変換が実行中です　") + "\n");
    }
    EXPECT_EQ(japanese({u"--list", u"x"}).err, "yolt: --list には引数を付けられません\n");
    const std::string help = japanese({u"--help"}).out;
    EXPECT_NE(help.find("直前の変換を元に戻す"), std::string::npos);
    EXPECT_NE(help.find("使い方:"), std::string::npos);
    EXPECT_NE(help.find("オプション:"), std::string::npos);
    // CLI11 writes English headings by default, so their absence shows that the headings were
    // replaced and not just added to.
    EXPECT_EQ(help.find("Usage"), std::string::npos);
    EXPECT_EQ(help.find("Options"), std::string::npos);

    // LC_ALL comes first, then LC_MESSAGES, then LANG; an empty one does not count.
    const std::vector<EnvironmentChange> englishFirst = {{"LC_ALL", "en_US.UTF-8"},
                                                         {"LANG", "ja_JP.UTF-8"}};
    // LANG asks for Japanese here, but LC_ALL names English and wins.
    EXPECT_EQ(japanese({u"zzz", u"X", folder.path(u"d")}, englishFirst).err,
              "No files to rename were found.\n");
    const std::vector<EnvironmentChange> emptyFirst = {
        {"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}};
    // The empty LC_ALL is passed over, so LC_MESSAGES decides and gives Japanese although LANG is
    // "C".
    EXPECT_EQ(japanese({u"zzz", u"X", folder.path(u"d")}, emptyFirst).err,
              "対象のファイルが見つかりません　\n");
}

TEST_F(CommandLine, APathThatDoesNotExistIsAUsageErrorNamingIt) {
    folder.write(u"d/abc");
    for (const char16_t* mode : {u"-n", u"--json"}) {
        // The missing path comes before a good one. The run is refused as a whole, so the abc in d
        // stays as it is even in the --json pass, which is a real run.
        const ProgramRun run = yolt({mode, u"abc", u"X", folder.path(u"gone"), folder.path(u"d")});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "yolt: no such file or folder: " + u8(folder.path(u"gone")) + "\n");
    }
    // An empty operand is refused as well; it is not taken for the working directory.
    EXPECT_EQ(yolt({u"abc", u"X", u"", folder.path(u"d")}).status, 2);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
    EXPECT_TRUE(state.files().empty());
}

TEST_F(CommandLine, HelpAndVersion) {
    const ProgramRun help = yolt({u"--help"});
    EXPECT_EQ(help.status, 0);
    // The macro must be a string literal, since it is joined to the text after it at compile time.
    EXPECT_NE(help.out.find(YOLT_CLI_NAME " --candidate N PATH..."), std::string::npos);
    // Its exit statuses name the interruptions the system has: signals, or the console's keys.
    const bool signals = interruptionSource() == InterruptionSource::Signals;
    // Comparing "was found" with `signals` checks both ways: the text must be there on a system
    // with signals and absent on one without.
    EXPECT_EQ(help.out.find("SIGINT, SIGTERM, SIGHUP") != std::string::npos, signals);
    EXPECT_EQ(help.out.find("130 interrupted by Ctrl+C or Ctrl+Break") != std::string::npos,
              !signals);
    const ProgramRun version = yolt({u"--version"});
    EXPECT_EQ(version.status, 0);
    // The version is pinned here, so this line has to change together with the program's version.
    EXPECT_EQ(version.out, "1.40\n");
}

// A settings file there but unreadable is not taken for an empty one.
TEST_F(CommandLine, ASettingsFileThatCannotBeReadIsNamed) {
    folder.write(u"d/abc");
    // Writing a file below "yolt.ini" makes yolt.ini a folder, so it exists but cannot be read as
    // a file.
    state.write(u"yolt.ini/in the way");
    const std::string note = "yolt: cannot read the settings file " + u8(settingsFile()) + ": ";
    // Both commands depend on the settings: --list to show them, --candidate to get its texts.
    // Neither may go on as if there were no candidates.
    for (const std::vector<std::u16string>& arguments :
         {std::vector<std::u16string>{u"--list"},
          std::vector<std::u16string>{u"--candidate", u"1", folder.path(u"d")}}) {
        const ProgramRun run = yolt(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // Only the beginning is compared, because the reason after it is the system's and differs
        // between platforms.
        EXPECT_TRUE(run.err.starts_with(note)) << run.err;
    }
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

// Only the default place for the program's files is made; a folder the user names must be there.
TEST_F(CommandLine, ABaseInAFolderThatIsNotThereIsAUsageError) {
    folder.write(u"d/abc");
    const ProgramRun run =
        runYolt({u"--base", state.path(u"no such/yolt"), u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "yolt: no such folder for --base: " + u8(state.path(u"no such")) + "\n");
    // The missing folder is not made on the way to the error.
    EXPECT_FALSE(state.exists(u"no such"));
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

// A numbered run lists and numbers in natural order, its preview says exactly what it does, and
// its undo and redo put every name back and forth.
TEST_F(CommandLine, ANumberedRunIsPreviewedUndoneAndRedone) {
    for (const char16_t* name : {u"d/img10.jpg", u"d/img2.jpg", u"d/IMG1.JPG", u"d/sub/img1.jpg"}) {
        // Each file holds its own old name, so its content tells later which file ended up under
        // which new name.
        folder.write(name, toUtf8(name));
    }
    // The i flag lets IMG1.JPG match, $1 is the number captured from the old name and <01> counts
    // the files with two digits. In natural order img2 comes before img10, so they become 02-2.jpg
    // and 03-10.jpg; plain text order would swap them. The count goes on into the subfolder, whose
    // file gets 04.
    const std::vector<std::u16string> arguments = {u"/^img(\\d+)/i", u"<01>-$1", folder.path(u"d")};
    std::vector<std::u16string> preview = {u"-n", u"--json"};
    preview.insert(preview.end(), arguments.begin(), arguments.end());
    const ProgramRun previewed = yolt(preview);
    EXPECT_EQ(previewed.status, 0);
    std::vector<std::string> planned;
    for (const nlohmann::json& line : jsonLines(previewed.out)) {
        // The summary line has no new path and is left out.
        if (line["type"] == "file") {
            planned.push_back(line["new_path"]);
        }
    }
    const std::vector<std::string> expected = {
        u8(folder.path(u"d/01-1.JPG")), u8(folder.path(u"d/02-2.jpg")),
        u8(folder.path(u"d/03-10.jpg")), u8(folder.path(u"d/sub/04-1.jpg"))};
    EXPECT_EQ(planned, expected);

    const auto original = folder.files();
    EXPECT_EQ(yolt(arguments).status, 0);
    const std::vector<std::u16string> renamed = {u"d/01-1.JPG", u"d/02-2.jpg", u"d/03-10.jpg",
                                                 u"d/sub/04-1.jpg"};
    EXPECT_EQ(folder.files(), renamed);
    // The content shows that number 03 went to the former img10.jpg and that no two files were
    // mixed up.
    EXPECT_EQ(folder.read(u"d/03-10.jpg"), "d/img10.jpg");
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), original);
    // A second --undo takes back the first one, so it redoes the run.
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), renamed);
}

// Where names ignore letter case (Windows, and Wine, which takes such a rename for done), a
// rename of case alone still changes the name.
TEST_F(CommandLine, ALetterCaseRenameChangesTheNameEverywhere) {
    folder.write(u"d/A.JPG", "a");
    folder.write(u"d/b.Jpg", "b");
    // Only the matched part is put in lower case: "JPG" in A.JPG becomes "jpg", while the capital
    // A before it stays.
    EXPECT_EQ(yolt({u"/jpg$/i", u"<lower>", folder.path(u"d")}).status, 0);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"d/A.jpg", u"d/b.jpg"}));
    EXPECT_EQ(folder.read(u"d/A.jpg"), "a");
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), (std::vector<std::u16string>{u"d/A.JPG", u"d/b.Jpg"}));
}

TEST_F(CommandLine, ABadPatternSaysWhyAndWhere) {
    folder.write(u"d/abc");
    // The group opened by "(" is not closed, so the expression cannot compile. The explanation at
    // the end of the line is not compared; the count of lines below makes sure that it adds no
    // line of its own.
    const ProgramRun run = yolt({u"/a(b/", u"X", folder.path(u"d")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(
        run.err.starts_with("The regular expression is not valid.\n"
                            "yolt: the regular expression in the search text \"/a(b/\" "
                            "does not compile at character 4: "))
        << run.err;
    EXPECT_EQ(outputLines(run.err).size(), 2u) << run.err;
    // Without a closing slash the text is refused as a faulty expression; it is not searched for
    // literally as "/abc".
    const ProgramRun japanese =
        runYolt({u"--base", state.path(u"yolt"), u"/abc", u"x", folder.path(u"d")}, kJapanese);
    EXPECT_EQ(japanese.err,
              "正規表現が不正です　\n"
              "yolt: 検索する文字列「/abc」が、正規表現を閉じる / で終わっていません\n");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

// A new name the rule cannot give fails the file with a reason of its own, in the text, the JSON
// and the error log, and the file stays as it was.
TEST_F(CommandLine, ANameTheRuleCannotGiveFailsWithItsOwnReason) {
    // (b+)+ can split 40 letters b in 2^39 ways, and each fails at the "!", so the matcher has to
    // give up. In the first case the "a" at the start has already matched by then, yet the file
    // fails as a whole instead of being half replaced. No new name exists in these cases, so no
    // arrow is shown; the empty name has one and is shown as "".
    const struct {
        std::u16string search;
        std::u16string replace;
        std::u16string name;
        std::string shown;  // what the text shows after the path
        std::string reason;
    } cases[] = {
        {u"/a|(b+)+$/g", u"X", u"a" + std::u16string(40, u'b') + u"!a",
         "  failed: the regular expression gave up on this name", "regex_gave_up"},
        {u"/(b+)+$/", u"X", std::u16string(40, u'b') + u"!",
         "  failed: the regular expression gave up on this name", "regex_gave_up"},
        {u"/.*/", u"", u"abc", " → \"\"  failed: the new name would be empty", "empty_name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason + " " + u8(c.name));
        const TempFolder files;
        const std::u16string path = files.write(u"d/" + c.name);
        const ProgramRun text = yolt({c.search, c.replace, path});
        EXPECT_EQ(text.status, 1);
        EXPECT_EQ(outputLines(text.out).front(), u8(path) + c.shown);
        // The log is read as raw bytes, so the text to look for must first be put in the encoding
        // that new files get.
        EXPECT_NE(state.read(u"yolt.err.ini")
                      .find(encodeIni(newIniEncoding(), u"reason=" + toUtf16(c.reason))),
                  std::string::npos);
        const ProgramRun json = yolt({u"--json", c.search, c.replace, path});
        EXPECT_EQ(jsonLines(json.out).front()["reason"], c.reason);
        EXPECT_EQ(files.files(), std::vector<std::u16string>{u"d/" + c.name});
    }
}

// A path beyond the classic limit of 259 characters (on Windows through the "\\?\" form) is
// renamed, and logged, undone and redone whole.
TEST_F(CommandLine, ALongPathIsRenamedUndoneAndRedone) {
    // Seven folder names of 60 letters, each with a slash, after "d" give 1 + 7 * 61 = 428
    // characters. Each name alone is well within what file systems allow, so only the length of
    // the whole path is put to the test.
    std::u16string deep = u"d";
    for (int i = 0; i < 7; ++i) {
        deep += u"/" + std::u16string(60, static_cast<char16_t>(u'a' + i));
    }
    folder.write(deep + u"/abc.txt", "x");
    // Makes sure that the path is really beyond the limit; otherwise the rest would pass without
    // testing anything.
    ASSERT_GT(folder.path(deep).size(), 400u);
    // The operand is the short path of d, so the program builds the long path itself as it goes
    // down the folders.
    const ProgramRun run = yolt({u"--json", u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(jsonLines(run.out).front()["new_path"], u8(folder.path(deep + u"/X.txt")));
    EXPECT_TRUE(folder.exists(deep + u"/X.txt"));
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_TRUE(folder.exists(deep + u"/abc.txt"));
    EXPECT_FALSE(folder.exists(deep + u"/X.txt"));
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.read(deep + u"/X.txt"), "x");
}

TEST_F(CommandLine, DoubleDashLetsTextsBeginWithADash) {
    folder.write(u"d/a-n-b");
    // Without the "--" the -n would ask for a preview. Here it is the search text: "-n" in "a-n-b"
    // becomes "_" and leaves "a_-b", in which the next run turns the remaining "-" into "+".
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
    // The operand was just "d", but the full path is reported. The log needs full paths too, or
    // the undo below, started in another folder, would not find the file.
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

    // The undo prints a line for each of the two files and then its summary, which names the
    // direction and has no count of files that are not targets.
    const ProgramRun undo = yolt({u"--json", u"--undo"});
    EXPECT_EQ(undo.status, 0);
    EXPECT_EQ(folder.files(), original);
    const auto lines = jsonLines(undo.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], (nlohmann::json{{"type", "summary"},
                                        {"command", "undo"},
                                        {"renamed", 2},
                                        {"failed", 0},
                                        {"direction", "undo"}}));

    const ProgramRun redo = yolt({u"--undo"});
    EXPECT_EQ(redo.status, 0);
    EXPECT_EQ(outputLines(redo.out).back(), "redid the run: renamed again 2, failed 0");
    EXPECT_EQ(folder.files(), renamed);

    // With X2 gone, one of the two renames cannot be taken back. The other must still be, and the
    // failure gives status 1.
    std::filesystem::remove(nativePath(folder.path(u"d/X2")));
    const ProgramRun partial = yolt({u"--undo"});
    EXPECT_EQ(partial.status, 1);
    EXPECT_EQ(partial.err, "There were errors.\n");
    EXPECT_EQ(
        outputLines(partial.out),
        (std::vector<std::string>{u8(folder.path(u"d/X2")) + " → abc2  failed: the file is gone",
                                  u8(folder.path(u"d/X1")) + " → abc1",
                                  "undid the run: renamed back 1, failed 1"}));
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc1"});
}

// A run or an undo that cannot start says why in one line, and renames nothing.
TEST_F(CommandLine, ARefusalSaysWhyInOneLine) {
    folder.write(u"d/abc");
    const std::u16string d = folder.path(u"d");
    const std::string lock = u8(state.path(u"yolt.lock"));
    const std::string log = u8(state.path(u"yolt.log.ini"));
    const std::string scratch = u8(state.path(u"yolt.und.ini"));
    // The system's own error text stands between the two parts and varies, so only the beginning
    // and the end are compared.
    const auto expectRefusal = [&](const std::vector<std::u16string>& arguments,
                                   const std::string& begins, const std::string& ends) {
        const ProgramRun run = yolt(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(outputLines(run.err).size(), 1u) << run.err;
        EXPECT_TRUE(run.err.starts_with(begins) && run.err.ends_with(ends)) << run.err;
    };
    // Each obstacle must be gone before the next is set up, or the earlier refusal would hide the
    // later one. Some are folders and one is a file; remove_all takes both.
    const auto remove = [&](std::u16string_view name) {
        std::filesystem::remove_all(nativePath(state.path(name)));
    };

    // A folder of that name keeps the program from creating its lock file.
    state.makeFolder(u"yolt.lock");
    expectRefusal({u"abc", u"X", d}, "yolt: cannot create the lock file " + lock + ": ",
                  "; nothing was renamed\n");
    remove(u"yolt.lock");

    state.makeFolder(u"yolt.log.ini");
    // A run has to read the log as well as an undo does, so both are refused before any file is
    // renamed.
    for (const std::vector<std::u16string>& arguments :
         {std::vector<std::u16string>{u"abc", u"X", d}, std::vector<std::u16string>{u"--undo"}}) {
        expectRefusal(arguments, "yolt: cannot read " + log + ": ", "; nothing was renamed\n");
    }
    remove(u"yolt.log.ini");

    state.write(u"yolt.log.ini", "garbage\r\n[n]\r\nn=3\r\n");
    expectRefusal({u"--undo"}, "yolt: the rename log " + log + " is damaged",
                  "; it was kept as it is\n");
    remove(u"yolt.log.ini");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});

    // A finished run is needed here: without one the undo would end with "nothing to undo" and not
    // get as far as its record, whose name is then blocked by a folder.
    ASSERT_EQ(yolt({u"abc", u"X", d}).status, 0);
    state.makeFolder(u"yolt.und.ini");
    expectRefusal({u"--undo"}, "yolt: cannot create the undo's record " + scratch + ": ",
                  "; nothing was renamed back\n");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/X"});
}

// Three runs over the same files, listed the last first, undone back to the first and redone;
// a run beyond the history is refused and touches nothing.
TEST_F(CommandLine, TheHistoryListsTheRunsAndGoesBackAndForthAcrossThem) {
    folder.write(u"d/abc1");
    const std::u16string d = folder.path(u"d");
    ASSERT_EQ(yolt({u"--history"}).out, "no runs yet\n");
    // Each run renames what the one before it left: abc1 becomes X1, then Y1, then Z1.
    for (const auto& [search, replace] :
         {std::pair{u"abc", u"X"}, std::pair{u"X", u"Y"}, std::pair{u"Y", u"Z"}}) {
        ASSERT_EQ(yolt({search, replace, d}).status, 0);
    }
    const std::vector<std::string> lines = outputLines(yolt({u"--history"}).out);
    ASSERT_EQ(lines.size(), 3u);
    // Numbers count back from the latest run, so 1 is Y → Z and the oldest, abc → X, stands last
    // as 3.
    EXPECT_TRUE(lines[0].starts_with("  1  ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("  Y → Z  1 files  done")) << lines[0];
    EXPECT_TRUE(lines[2].ends_with("  abc → X  1 files  done")) << lines[2];

    const ProgramRun beyond = yolt({u"--undo-to", u"4"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.err, "yolt: there is no such run: the history holds 3\n");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/Z1"});

    // Undoing to 3 takes back runs 1, 2 and 3. The summary counts renames and not files, so the
    // single file counts three times.
    const ProgramRun back = yolt({u"--json", u"--undo-to", u"3"});
    EXPECT_EQ(back.status, 0) << back.err;
    const nlohmann::json summary = jsonLines(back.out).back();
    EXPECT_EQ(summary["renamed"], 3);
    EXPECT_EQ(summary["direction"], "undo");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc1"});
    // Undone runs stay in the history under the same numbers and are only marked, which is what
    // lets them be redone.
    const std::vector<nlohmann::json> runs = jsonLines(yolt({u"--json", u"--history"}).out);
    ASSERT_EQ(runs.size(), 3u);
    for (const nlohmann::json& run : runs) {
        EXPECT_EQ(run["type"], "run");
        EXPECT_EQ(run["state"], "undone");
        EXPECT_EQ(run["renamed"], 1);
    }
    EXPECT_EQ(runs[2]["search"], "abc");
    EXPECT_EQ(runs[2]["number"], 3);

    // One call brings back all three runs, from abc1 to Z1, and not just the one listed as 3.
    EXPECT_EQ(yolt({u"--redo-to", u"3"}).status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/Z1"});
    EXPECT_EQ(yolt({u"--redo-to", u"3"}).status, 3);  // nothing more to redo
}

TEST_F(CommandLine, NothingToUndo) {
    const ProgramRun run = yolt({u"--undo"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "yolt: nothing to undo\n");
    // Finding nothing to undo leaves no files behind, neither a log nor a lock.
    EXPECT_TRUE(state.files().empty());
}

TEST_F(CommandLine, CandidateRunsItsStoredTexts) {
    folder.write(u"d/abc");
    // A candidate is kept in the section named by its number, with the search text under "fnd" and
    // the replacement under "rep".
    ASSERT_TRUE(writeText(settingsFile(), u"3", u"fnd", u"abc", ValueForm::Quoted));
    ASSERT_TRUE(writeText(settingsFile(), u"3", u"rep", u"X", ValueForm::Quoted));

    const ProgramRun preview = yolt({u"-n", u"--json", u"--candidate", u"3", folder.path(u"d")});
    EXPECT_EQ(preview.status, 0);
    EXPECT_EQ(jsonLines(preview.out).front()["new_path"], u8(folder.path(u"d/X")));
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});

    EXPECT_EQ(yolt({u"--candidate", u"3", folder.path(u"d")}).status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/X"});

    // Candidate 4 was not stored. Its two empty texts are a usage error, with a message that names
    // the candidate.
    const ProgramRun empty = yolt({u"--candidate", u"4", folder.path(u"d")});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "yolt: candidate 4 is empty\n");
}

TEST_F(CommandLine, ListShowsCandidatesAndTheHistoryOfRuns) {
    folder.write(u"d/abc");
    // The search text ends in a space on purpose: the space must survive the settings file, and
    // the brackets in the listing make it visible.
    ASSERT_TRUE(writeText(settingsFile(), u"0", u"fnd", u"a b ", ValueForm::Quoted));
    ASSERT_TRUE(writeText(settingsFile(), u"0", u"rep", u"c", ValueForm::Quoted));
    ASSERT_EQ(yolt({u"abc", u"X", folder.path(u"d")}).status, 0);
    ASSERT_EQ(yolt({u"X", u"Y", folder.path(u"d")}).status, 0);

    const ProgramRun text = yolt({u"--list"});
    EXPECT_EQ(text.status, 0);
    const std::vector<std::string> lines = outputLines(text.out);
    // One heading and ten candidates make 11 lines; the two histories add a heading and two texts
    // each, so 17 in all. The JSON below has no headings and comes to 10 + 2 + 2 = 14.
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "candidates");
    EXPECT_EQ(lines[1], "  0 :  [a b ] -> [c]");
    EXPECT_EQ(lines[10], "  9 :  [] -> []");
    // The latest text comes first in both lists, so X is the first search text but the second
    // replacement.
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

    // This base must be the one yolt() uses, or the two sides would keep separate logs and find
    // nothing of each other's to undo.
    const ProgramFiles files = programFilesAt(state.path(u"yolt"));
    EXPECT_EQ(operations::undo({.files = files}).message, std::nullopt);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});

    // The search text \1 names the first position in the name, and the replacement goes in there:
    // abc becomes Zabc.
    const operations::Report run = operations::run(
        {.search = u"\\1", .replace = u"Z", .paths = {folder.path(u"d")}, .files = files});
    EXPECT_EQ(run.result.renamed, 1);
    EXPECT_EQ(run.message, std::nullopt);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/Zabc"});
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

}  // namespace
}  // namespace yolt::cli
