/*
 * Checks that a preview foretells exactly what the run then does. Each case builds a small folder,
 * runs the program with -n and then without it on the same files, and compares exit status, JSON
 * lines and the files left behind. The preview has to come first and leave the folder untouched,
 * or the run would start from something else. A separate test does the same for a number of files
 * above the dialog's limit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "batch/file_list.h"
#include "batch/rename_run.h"
#include "cli/cli_test_support.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

#ifdef _WIN32
// Chooses the expected result where names differ in letter case only: with X.TXT present, renaming
// abc.txt to X.txt fails if case is ignored and succeeds otherwise.
constexpr bool kNamesIgnoreCase = true;
#else
constexpr bool kNamesIgnoreCase = false;
#endif

// One folder, one command line and the result that both the preview and the run must give.
struct FolderCase {
    std::string name;
    std::vector<std::u16string> files;  // created, relative to the folder
    std::vector<std::u16string> paths;  // given to the program, relative to the folder
    std::u16string search;
    std::u16string replace;
    // Expected of the preview and the run alike: 1 as soon as one file fails, even if others are
    // renamed, and 3 if no file was a target.
    int status = 0;
    std::vector<std::u16string> after;  // the files once the run is done
    std::u16string linkToD = {};        // when given: a link of this name to the folder "d"
    std::u16string base = {};           // when given: --base, relative to the folder
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const FolderCase& test, std::ostream* out) {
    *out << test.name;
}

// The order of the given paths matters in several cases. In EarlierFileTakesTheName both abc_1 and
// abd_1 would become Z_1: the first gets it, the second fails and keeps its name. In
// NameNotYetVacatedIsTaken a1 fails because xa1 is still there, and only afterwards does xa1
// become xxa1.
std::vector<FolderCase> folderCases() {
    std::vector<FolderCase> cases = {
        {"EarlierFileTakesTheName",
         {u"d/abc_1", u"d/abd_1"},
         {u"d/abc_1", u"d/abd_1"},
         u"\\1-3",
         u"Z",
         1,
         {u"d/Z_1", u"d/abd_1"}},
        {"TargetExists",
         {u"d/abc.txt", u"d/X.txt"},
         {u"d"},
         u"abc",
         u"X",
         1,
         {u"d/X.txt", u"d/abc.txt"}},
        {"SomeFailSomeRename",
         {u"d/abc1", u"d/abc2", u"d/X1", u"d/q"},
         {u"d"},
         u"abc",
         u"X",
         1,
         {u"d/X1", u"d/X2", u"d/abc1", u"d/q"}},
        {"UnchangedByText", {u"d/abc.txt"}, {u"d"}, u"abc", u"abc", 0, {u"d/abc.txt"}},
        {"UnchangedByMove", {u"d/abcdef"}, {u"d"}, u"\\2-3", u"\\4", 0, {u"d/abcdef"}},
        {"FileGivenTwice",
         {u"d/abc.txt"},
         {u"d/abc.txt", u"d/abc.txt"},
         u"abc",
         u"X",
         1,
         {u"d/X.txt"}},
        {"FolderGivenTwiceSpelledTwoWays",
         {u"d/abc.txt"},
         {u"d", u"d/"},
         u"abc",
         u"X",
         1,
         {u"d/X.txt"}},
        // The command line renames in natural order: "ab" gives its name up before "b" takes it.
        {"VacatedNameIsFree",
         {u"d/b", u"d/ab"},
         {u"d/b", u"d/ab"},
         u"",
         u"a",
         0,
         {u"d/aab", u"d/ab"}},
        {"NameNotYetVacatedIsTaken",
         {u"d/a1", u"d/xa1"},
         {u"d/a1", u"d/xa1"},
         u"",
         u"x",
         1,
         {u"d/a1", u"d/xxa1"}},
        {"EmptyName", {u"d/abc"}, {u"d"}, u"abc", u"", 1, {u"d/abc"}},
        {"DotName", {u"d/abc"}, {u"d"}, u"abc", u".", 1, {u"d/abc"}},
        {"DotDotName", {u"d/abc"}, {u"d"}, u"abc", u"..", 1, {u"d/abc"}},
        {"NothingIsATarget", {u"d/zzz"}, {u"d"}, u"abc", u"X", 3, {u"d/zzz"}},
        {"LogsOfAnEarlierRunInTheFolder",
         {u"d/abc", u"d/yolt.log.ini", u"d/yolt.err.ini"},
         {u"d"},
         u"abc",
         u"X",
         0,
         {u"d/X", u"d/yolt.ini", u"d/yolt.log.ini"},
         {},
         u"d/yolt"},
        {"LetterCaseOnly", {u"d/abc.txt"}, {u"d"}, u"abc", u"ABC", 0, {u"d/ABC.txt"}},
        {"TargetDiffersInCaseOnly",
         {u"d/abc.txt", u"d/X.TXT"},
         {u"d/abc.txt"},
         u"abc",
         u"X",
         kNamesIgnoreCase ? 1 : 0,
         kNamesIgnoreCase ? std::vector<std::u16string>{u"d/X.TXT", u"d/abc.txt"}
                          : std::vector<std::u16string>{u"d/X.TXT", u"d/X.txt"}},
    };
#ifndef _WIN32
    // 243 characters, which fits the usual Linux limit of 255 bytes for a name; replacing the 3 of
    // "abc" by 20 makes it 260, which does not.
    const std::u16string longName = u"abc" + std::u16string(240, u'n');
    // Each folder name has 130 characters and so is allowed, while the path down to abc has 267
    // even before the temporary folder's own path is put in front.
    const std::u16string deep =
        u"d/" + std::u16string(130, u'f') + u"/" + std::u16string(130, u'g');
    cases.push_back({"NameTooLong",
                     {u"d/" + longName},
                     {u"d"},
                     u"abc",
                     std::u16string(20, u'X'),
                     1,
                     {u"d/" + longName}});
    // Paths have no limit of their own on Linux: only each name has.
    cases.push_back({"LongPath", {deep + u"/abc"}, {u"d"}, u"abc", u"X", 0, {deep + u"/X"}});
    // Only the name with the line break fails; abc beside it is still renamed to xbc, so one
    // refused file does not stop the others.
    cases.push_back(
        {"LineBreak", {u"d/ab\nc", u"d/abc"}, {u"d"}, u"a", u"x", 1, {u"d/ab\nc", u"d/xbc"}});
    // The bytes FF and FE never occur in valid UTF-8. They and the trailing blank must come
    // through the conversion to UTF-16 and back unchanged, or the file would not be found or would
    // end up with another name.
    const std::u16string odd = toUtf16("abc\xFF\xFE ");
    cases.push_back({"NotUtf8AndTrailingBlank",
                     {u"d/" + odd},
                     {u"d"},
                     u"abc",
                     u"X",
                     0,
                     {u"d/" + toUtf16("X\xFF\xFE ")}});
    // The same file is reached as d/abc and as link/abc. The first rename succeeds and the second
    // fails, hence status 1 with a single d/X left.
    cases.push_back(
        {"FolderThroughALink", {u"d/abc"}, {u"d", u"link"}, u"abc", u"X", 1, {u"d/X"}, u"link"});
#endif
    return cases;
}

// Windows names that differ in letter case only are the same (and Wine may keep either case).
std::vector<std::u16string> asNamesCompare(std::vector<std::u16string> names) {
    if (kNamesIgnoreCase) {
        for (std::u16string& name : names) {
            // Subtracting 32 turns a to z into capitals, so abc.txt and ABC.txt both become
            // ABC.TXT; other units stay as they are. The list is not sorted again, so expected
            // names must be given in the order in which files() lists them.
            std::transform(name.begin(), name.end(), name.begin(), [](char16_t unit) {
                return unit >= u'a' && unit <= u'z' ? unit - 32 : unit;
            });
        }
    }
    return names;
}

class PreviewPredictsRun : public ::testing::TestWithParam<FolderCase> {};

// The lines as the run gives them: a preview says what would happen where the run says what did.
std::vector<nlohmann::json> asRun(std::vector<nlohmann::json> lines, bool preview) {
    for (nlohmann::json& line : lines) {
        // File lines have no "command", so the default makes the check pass for them; the
        // summary's value is really compared. It is then erased because it differs between preview
        // and run by design.
        EXPECT_EQ(line.value("command", preview ? "preview" : "run"), preview ? "preview" : "run");
        line.erase("command");
        // Only the wording of the outcome is evened out. Paths, reasons and counts stay, so a
        // difference in them still fails the comparison.
        if (preview && line.contains("outcome")) {
            EXPECT_TRUE(line["outcome"] == "would_rename" || line["outcome"] == "would_fail");
            line["outcome"] = line["outcome"] == "would_rename" ? "renamed" : "failed";
        }
    }
    return lines;
}

// The run's message; a preview's summary says what would fail, and it prints none.
std::string expectedMessage(int status) {
    switch (status) {
        case 1:
            return "There were errors.\n";
        case 3:
            return "No files to rename were found.\n";
        default:
            return "";
    }
}

// Runs the preview and then the run on one folder, which works only because the preview changes
// nothing.
TEST_P(PreviewPredictsRun, FileByFileAndInItsStatus) {
    const FolderCase& test = GetParam();
    TempFolder folder;
    TempFolder state;
    for (const std::u16string& file : test.files) {
        folder.write(file);
    }
    if (!test.linkToD.empty()) {
        std::filesystem::create_directory_symlink(nativePath(folder.path(u"d")),
                                                  nativePath(folder.path(test.linkToD)));
    }
    // The program's own files normally go to the separate state folder, so they do not show up in
    // the listing of the test's files. A case with its own base puts them among the files on
    // purpose.
    const std::u16string base = test.base.empty() ? state.path(u"yolt") : folder.path(test.base);
    const auto yolt = [&](bool dryRun) {
        std::vector<std::u16string> arguments = {u"--base", base, u"--json"};
        if (dryRun) {
            arguments.push_back(u"-n");
        }
        // After "--" everything is positional, so a search text, replacement or path is not read
        // as an option whatever it starts with.
        arguments.insert(arguments.end(), {u"--", test.search, test.replace});
        for (const std::u16string& path : test.paths) {
            arguments.push_back(folder.path(path));
        }
        return runYolt(arguments);
    };
    const std::vector<std::u16string> before = folder.files();

    const ProgramRun preview = yolt(true);
    EXPECT_EQ(folder.files(), before);
    // With the default base this shows that a preview leaves no log or history behind.
    EXPECT_TRUE(state.files().empty());
    const ProgramRun run = yolt(false);

    EXPECT_EQ(preview.status, test.status);
    EXPECT_EQ(run.status, test.status);
    // Compares line by line and in order, so each file must get the same new path and the same
    // reason in both.
    EXPECT_EQ(asRun(jsonLines(preview.out), true), asRun(jsonLines(run.out), false));
    EXPECT_EQ(preview.err, "");
    EXPECT_EQ(run.err, expectedMessage(test.status));
    EXPECT_EQ(asNamesCompare(folder.files()), asNamesCompare(test.after));
}

// The case's name becomes part of the test's name, so it must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Folders, PreviewPredictsRun, ::testing::ValuesIn(folderCases()),
                         [](const auto& info) { return info.param.name; });

// The dialog's limit of 4999 files is not the command line's: both its preview and its run take
// more.
TEST(PreviewAndRun, TakeMoreFilesThanTheDialog) {
    TempFolder folder;
    TempFolder state;
    // Numbering starts at 0, so 5000 files, one above the limit, end with abc4999; the X4999
    // checked below is the last of them.
    for (int i = 0; i < static_cast<int>(kFirstRefusedFileCount); ++i) {
        folder.write(u"d/abc" + toUtf16(std::to_string(i)));
    }
    const ProgramRun preview =
        runWithBase(state, {u"-n", u"--json", u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(preview.status, 0);
    // The summary comes after the file lines, so it is the last JSON object.
    EXPECT_EQ(jsonLines(preview.out).back()["renamed"], kFirstRefusedFileCount);
    const ProgramRun run = runWithBase(state, {u"abc", u"X", folder.path(u"d")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(folder.exists(u"d/X4999"));
}

}  // namespace
}  // namespace yolt::cli
