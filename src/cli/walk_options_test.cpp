// The walk's options on the command line: folders renamed, levels walked, names picked or left
// out; with a run, a preview, --json, --candidate and the undo.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/cli_test_support.h"
#include "store/profile_store.h"

namespace yolt::cli {
namespace {

// The tree every test starts from: four folders (Photos, .git, Trip, Day) and six files in mixed
// letter case. The counts the tests expect come from it, so a name added to SetUp changes them.
class WalkOptionsCli : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char16_t* name :
             {u"Photos/a.jpg", u"Photos/b.PNG", u"Photos/notes.txt", u"Photos/Trip/c.jpg",
              u"Photos/Trip/Day/d.jpg", u"Photos/.git/HEAD"}) {
            folder.write(name);
        }
    }

    // The Photos path goes last, after the options and the rule. Once a run has renamed Photos
    // itself that path is gone, so later steps call runWithBase directly.
    ProgramRun yolt(std::vector<std::u16string> arguments) {
        arguments.push_back(folder.path(u"Photos"));
        return runWithBase(state, std::move(arguments));
    }

    TempFolder folder;
    // Kept apart from `folder`, so that nothing the program stores here shows up in folder.tree().
    // It lasts the whole test, which lets --undo, given no path, follow on from the run before it.
    TempFolder state;
};

TEST_F(WalkOptionsCli, AFoldersRunIsUndoneAndRedoneToExactlyTheNames) {
    const std::vector<std::u16string> before = folder.tree();
    const ProgramRun run = yolt({u"--folders", u"/^/", u"x_"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The folder given on the command line is renamed too, not just what it holds: four folders
    // and six files make the 10 of the summary.
    const std::vector<std::u16string> after = {u"x_Photos/",
                                               u"x_Photos/x_.git/",
                                               u"x_Photos/x_.git/x_HEAD",
                                               u"x_Photos/x_Trip/",
                                               u"x_Photos/x_Trip/x_Day/",
                                               u"x_Photos/x_Trip/x_Day/x_d.jpg",
                                               u"x_Photos/x_Trip/x_c.jpg",
                                               u"x_Photos/x_a.jpg",
                                               u"x_Photos/x_b.PNG",
                                               u"x_Photos/x_notes.txt"};
    EXPECT_EQ(folder.tree(), after);
    EXPECT_EQ(outputLines(run.out).back(), "renamed 10, failed 0, not a target 0");
    EXPECT_EQ(runWithBase(state, {u"--undo"}).status, 0);
    EXPECT_EQ(folder.tree(), before);
    // An undo can itself be undone: the second --undo brings the new names back, the third removes
    // them again.
    EXPECT_EQ(runWithBase(state, {u"--undo"}).status, 0);
    EXPECT_EQ(folder.tree(), after);
    EXPECT_EQ(runWithBase(state, {u"--undo"}).status, 0);
    EXPECT_EQ(folder.tree(), before);
}

TEST_F(WalkOptionsCli, PreviewsSayWhatEachChoiceTakes) {
    // Patterns ignore case (day leaves out Day) and a semicolon separates several. Depth 0 is the
    // given folder alone; depth 1 adds what lies directly in it. In the last case that makes six
    // entries, Photos, .git, Trip and three files, of which t* takes one and leaves 5 excluded. A
    // folder is listed after what it holds, so Photos/Trip comes before Photos.
    const struct {
        std::vector<std::u16string> options;
        std::vector<std::string> renamed;  // relative to the folder
        std::string summary;
    } cases[] = {
        {{u"--only-folders", u"--depth", u"0"},
         {"Photos"},
         "would rename 1, would fail 0, not a target 0 (preview: nothing was changed)"},
        {{u"--only-folders", u"--exclude", u".git", u"--exclude", u"day"},
         {"Photos/Trip", "Photos"},
         "would rename 2, would fail 0, not a target 0, excluded 2 (preview: nothing was "
         "changed)"},
        {{u"--depth=1", u"--include", u"*.JPG;*.png"},
         {"Photos/a.jpg", "Photos/b.PNG"},
         "would rename 2, would fail 0, not a target 0, excluded 1 (preview: nothing was "
         "changed)"},
        {{u"--folders", u"--depth", u"1", u"--include", u"t*"},
         {"Photos/Trip"},
         "would rename 1, would fail 0, not a target 0, excluded 5 (preview: nothing was "
         "changed)"},
    };
    const std::string root = toUtf8(folder.path()) + "/";
    for (const auto& test : cases) {
        std::vector<std::u16string> arguments = {u"-n"};
        arguments.insert(arguments.end(), test.options.begin(), test.options.end());
        arguments.insert(arguments.end(), {u"/^/", u"x_"});
        const ProgramRun preview = yolt(arguments);
        std::vector<std::string> lines = outputLines(preview.out);
        ASSERT_FALSE(lines.empty()) << preview.err;
        EXPECT_EQ(lines.back(), test.summary);
        lines.pop_back();
        std::vector<std::string> renamed;
        for (const std::string& line : lines) {
            std::string path = line.substr(0, line.find(" → "));
            std::replace(path.begin(), path.end(), '\\', '/');
            // substr throws when it starts past the end; min turns a line shorter than the root
            // into an empty string, which fails the comparison instead.
            renamed.push_back(path.substr(std::min(root.size(), path.size())));
        }
        EXPECT_EQ(renamed, test.renamed);
    }
}

TEST_F(WalkOptionsCli, JsonAndACandidateTakeTheOptionsToo) {
    // Candidate 2 is the section named 2, with the search in fnd and the replacement in rep, so
    // the command lines below carry no rule.
    ASSERT_TRUE(writeText(state.path(u"yolt.ini"), u"2", u"fnd", u"/^/", ValueForm::Quoted));
    ASSERT_TRUE(writeText(state.path(u"yolt.ini"), u"2", u"rep", u"x_", ValueForm::Quoted));
    const ProgramRun preview =
        yolt({u"-n", u"--json", u"--exclude", u"*.txt;.git;Trip", u"--candidate", u"2"});
    const std::vector<nlohmann::json> lines = jsonLines(preview.out);
    ASSERT_EQ(lines.size(), 3u) << preview.out;
    // These are notes.txt, .git and Trip. What lies in an excluded folder is not counted, so HEAD,
    // c.jpg and d.jpg add nothing.
    EXPECT_EQ(lines.back()["excluded"], 3);
    EXPECT_EQ(lines.back()["renamed"], 2);

    const ProgramRun run =
        yolt({u"--json", u"--only-folders", u"--exclude", u".git", u"--candidate", u"2"});
    EXPECT_EQ(run.status, 0);
    // One path shows both halves: the three folders have new names, while the file in them keeps
    // its own.
    EXPECT_TRUE(folder.exists(u"x_Photos/x_Trip/x_Day/d.jpg"));
    EXPECT_TRUE(folder.exists(u"x_Photos/.git/HEAD"));
    EXPECT_EQ(jsonLines(run.out).back()["excluded"], 1);
}

// Brackets are no wildcards, and the option's parser must not take them for a list.
TEST_F(WalkOptionsCli, APatternIsTakenAsItIsGiven) {
    folder.write(u"Photos/[1] a.jpg");
    // Read as a character class, [1]* would want a name beginning with 1 and miss this file.
    const ProgramRun preview = yolt({u"-n", u"--json", u"--include", u"[1]*", u"/^/", u"x_"});
    const std::vector<nlohmann::json> lines = jsonLines(preview.out);
    ASSERT_EQ(lines.size(), 2u) << preview.out << preview.err;
    EXPECT_EQ(lines.front()["path"], toUtf8(folder.path(u"Photos/[1] a.jpg")));
}

#ifdef _WIN32
// cmd.exe hands the program "*.JPG" as it is: the program expands it itself.
TEST_F(WalkOptionsCli, WildcardsInAPathAreExpandedOnWindows) {
    const ProgramRun run = runWithBase(state, {u"-n", u"/^/", u"x_", folder.path(u"Photos\\*.JPG"),
                                               folder.path(u"Photos\\?.png")});
    EXPECT_EQ(run.status, 0) << run.err;
    // Two files and the summary: c.jpg lies in Trip, where the pattern does not reach.
    EXPECT_EQ(outputLines(run.out).size(), 3u) << run.out;
    const ProgramRun none =
        runWithBase(state, {u"-n", u"/^/", u"x_", folder.path(u"Photos\\*.gif")});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("no such file or folder"), std::string::npos) << none.err;
}
#endif

}  // namespace
}  // namespace yolt::cli
