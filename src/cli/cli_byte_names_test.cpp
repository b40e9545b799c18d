/*
 * Runs the command-line program on files in temporary folders and checks its exit status, text,
 * JSON and logs where a name or the system makes them delicate: bytes that are not UTF-8, line
 * breaks, lone surrogates, a refused rename. Where a rename is followed by an undo, both runs must
 * use the same state, since the undo works from the log the rename left. One test instead checks
 * where that log goes when no base folder is given.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_test_support.h"
#include "cli/json_text.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

TEST(CommandLinePosix, NamesThatAreNotUtf8AreExactInJsonAndReadableInText) {
    TempFolder folder;
    TempFolder state;
    // FF and FE never occur in UTF-8. toUtf16 keeps them as surrogate escapes and toUtf8 turns
    // these back into the same bytes, so the paths below hold the name exactly as it is on disk.
    const std::u16string odd = toUtf16("abc\xFF\xFE ");
    folder.write(u"d/" + odd);
    const std::string path = toUtf8(folder.path(u"d/" + odd));
    const std::string newPath = toUtf8(folder.path(u"d/" + toUtf16("X\xFF\xFE ")));

    const ProgramRun run = runWithBase(state, {u"--json", u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(run.status, 0);
    const nlohmann::json file = jsonLines(run.out).front();
    EXPECT_EQ(file["path_base64"], base64(path));
    EXPECT_EQ(file["new_path_base64"], base64(newPath));
    // JSON text has to be valid Unicode, so the readable field shows U+FFFD for each odd byte. Two
    // different names can look the same there; the base64 fields tell them apart.
    EXPECT_EQ(file["new_path"], toUtf8(folder.path(u"d/X\uFFFD\uFFFD ")));

    const ProgramRun undo = runWithBase(state, {u"--undo"});
    EXPECT_EQ(undo.status, 0);
    // The last three bytes of the new path are FF, FE and the space. They are cut off and written
    // again with the two bytes as escapes. The left side is the whole path, the right side the
    // name alone.
    EXPECT_EQ(outputLines(undo.out).front(),
              "\"" + newPath.substr(0, newPath.size() - 3) + "\\xFF\\xFE \" → \"abc\\xFF\\xFE \"");
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/" + odd});
}

// In a folder the user may not write, the rename is refused, and the system says why: in the
// text, in the JSON and in the error log. As root, the program runs as "nobody" to be refused.
TEST(CommandLinePosix, ARefusedRenameGivesTheSystemsReason) {
    namespace fs = std::filesystem;
    TempFolder folder;
    TempFolder state;
    folder.write(u"d/abc");
    // The program may run as another user here, so both temporary folders are opened to everyone;
    // otherwise it could not reach `d` or write its logs. Only `d` is closed to writing, which is
    // enough: a rename needs write permission on the folder that holds the name, not on the file.
    fs::permissions(nativePath(folder.path()), fs::perms::all);
    fs::permissions(nativePath(state.path()), fs::perms::all);
    fs::permissions(nativePath(folder.path(u"d")),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto yolt = [&](std::vector<std::u16string> arguments) {
        arguments.insert(arguments.begin(), {u"--base", state.path(u"yolt")});
        // Permission bits do not stop root, so the rename would succeed and the test would fail;
        // an ordinary user is refused without further help.
        if (geteuid() != 0) {
            return runYolt(arguments);
        }
        // Inserted after `--base` but at the front, so the order comes out as setpriv's options,
        // the program, `--base` with its folder, then the test's own arguments. The groups are
        // cleared too, so that none of root's still counts.
        arguments.insert(arguments.begin(),
                         {u"--reuid=65534", u"--regid=65534", u"--clear-groups", yoltProgram()});
        return runProgram(u"/usr/bin/setpriv", arguments, testEnvironment());
    };
    const std::string reason = "Permission denied";
    const ProgramRun text = yolt({u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(
        outputLines(text.out).front(),
        toUtf8(folder.path(u"d/abc")) + " → X  failed: the system refused the rename: " + reason);
    EXPECT_NE(state.read(u"yolt.err.ini").find("reason=rename_failed\r\ndetail=" + reason),
              std::string::npos);
    const nlohmann::json json =
        jsonLines(yolt({u"--json", u"abc", u"X", folder.path(u"d")}).out).front();
    EXPECT_EQ(json["reason"], "rename_failed");
    EXPECT_EQ(json["detail"], reason);
    // After two refused runs the file must still have its old name.
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/abc"});
}

TEST(CommandLinePosix, ALineBreakShowsAsAnEscape) {
    TempFolder folder;
    TempFolder state;
    folder.write(u"d/ab\nc");
    // Replacing `a` by `x` keeps the line break in the new name. The log holds each name on a line
    // of its own, so such a rename could not be undone from it and is refused, with status 1.
    const ProgramRun run = runWithBase(state, {u"a", u"x", folder.path(u"d")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(outputLines(run.out).front(),
              "\"" + toUtf8(folder.path(u"d/ab")) +
                  "\\nc\" → \"xb\\nc\"  failed: a name with a line break cannot be logged");
}

TEST(CommandLinePosix, FilesLiveUnderTheStateFolderUnlessGivenABase) {
    TempFolder folder;
    TempFolder home;
    folder.write(u"d/abc");
    const std::string homePath = toUtf8(home.path());
    // An absolute XDG_STATE_HOME decides the folder. When it is unset or relative, `.local/state`
    // under HOME is used, as the XDG base directory rules have it. The log folders here are
    // relative to the temporary home.
    const struct {
        std::vector<EnvironmentChange> environment;
        std::u16string logFolder;
    } cases[] = {
        {{{"XDG_STATE_HOME", homePath + "/state"}}, u"state/yolt"},
        {{{"XDG_STATE_HOME", std::nullopt}, {"HOME", homePath}}, u".local/state/yolt"},
        {{{"XDG_STATE_HOME", "relative"}, {"HOME", homePath}}, u".local/state/yolt"},
    };
    for (const auto& test : cases) {
        const std::u16string d = folder.path(u"d");
        // The run with `-n` must succeed and yet leave no file behind, neither a log nor anything
        // else; so it has to come before the real rename.
        EXPECT_EQ(runYolt({u"-n", u"abc", u"X", d}, test.environment).status, 0);
        EXPECT_TRUE(home.files().empty());
        EXPECT_EQ(runYolt({u"abc", u"X", d}, test.environment).status, 0);
        EXPECT_TRUE(home.exists(test.logFolder + u"/yolt.log.ini"));
        // Gives `d/abc` its old name back, so the next case finds the same file to rename.
        EXPECT_EQ(runYolt({u"--undo"}, test.environment).status, 0);
        // Each case creates only one of the two folders, and remove_all takes a missing one
        // without error. Left in place, their files would fail the next case's check for an empty
        // home.
        std::filesystem::remove_all(nativePath(home.path(u"state")));
        std::filesystem::remove_all(nativePath(home.path(u".local")));
    }
}

// A lone surrogate that is not a byte escape (from a UTF-16 log) shows as itself, \uD83D.
TEST(CommandLineByteNames, ALoneSurrogateShowsAsItsCodeInText) {
    TempFolder state;
    const std::u16string gone = state.path(u"b") + std::u16string(1, 0xD83D);
    const std::u16string back = state.path(u"a") + std::u16string(1, 0xD83D);
    // The log is written by hand, in UTF-16LE with its byte order mark, because the names in it
    // belong to no file. The undo therefore fails with "the file is gone", but still prints both
    // names, and their form is what counts here.
    state.write(u"yolt.log.ini", "\xFF\xFE" + toUtf16Le(u"[0]\r\nold=" + back + u"\r\nnew=" + gone +
                                                        u"\r\n[n]\r\nn=1\r\n"));
    const ProgramRun undo = runWithBase(state, {u"--undo"});
    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(
        outputLines(undo.out).front(),
        "\"" + toUtf8(state.path(u"b")) + "\\uD83D\" → \"a\\uD83D\"  failed: the file is gone");
}

}  // namespace
}  // namespace yolt::cli
