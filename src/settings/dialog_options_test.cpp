/*
 * Checks the dialog options through whole settings files in a temporary folder: defaults, round
 * trips, the exact bytes saved, values edited by hand and the walk that follows from the options.
 * Candidates, history and the preview setting share that file, so the tests also check that saving
 * one part leaves the others readable. Expected values use designated initialisers, where a field
 * left out takes its default.
 */
#include "settings/dialog_options.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "settings/candidates.h"
#include "settings/history.h"
#include "settings/preview_settings.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

class DialogOptionsTest : public ::testing::Test {
  protected:
    // Must be declared before settings, whose initialiser calls it: members are constructed in
    // declaration order.
    TempFolder folder;
    const std::u16string settings = folder.path(u"yolt.ini");
};

// A settings file of a version without options: the candidates, the history and the preview's
// setting, and nothing else.
constexpr std::string_view kOlderFile =
    "[3]\r\nfnd=\"a\"\r\nrep=\"b\"\r\n[fnd]\r\nn=1\r\n00=\"x\"\r\n[rep]\r\nn=1\r\n00=\"y\"\r\n"
    "[preview]\r\nshown=0\r\n";

TEST_F(DialogOptionsTest, AFileWithoutTheSectionReadsAsEverythingOff) {
    // No file exists yet, so this covers the missing file; the next load covers a file that lacks
    // only the section.
    EXPECT_EQ(loadDialogOptions(settings), DialogOptions{});
    folder.write(u"yolt.ini", std::string(kOlderFile));
    const DialogOptions options = loadDialogOptions(settings);
    EXPECT_EQ(options, DialogOptions{});
    EXPECT_EQ(options.targets, TargetKind::Files);
    EXPECT_TRUE(options.subfolders);
    EXPECT_FALSE(options.keepOpen);
    const WalkOptions walk = walkOptions(options);
    EXPECT_EQ(walk.targets, TargetKind::Files);
    // No depth limit, which follows from subfolders being on by default.
    EXPECT_EQ(walk.depth, std::nullopt);
    EXPECT_TRUE(walk.include.empty());
    EXPECT_TRUE(walk.exclude.empty());
}

TEST_F(DialogOptionsTest, WhatThisVersionWritesReadsBack) {
    // The cases are saved into the same file one after another, so each must also replace what the
    // one before it stored: the keepOpen of the second has to be gone when the third is loaded.
    const DialogOptions cases[] = {
        {},
        {.targets = TargetKind::FilesAndFolders, .keepOpen = true},
        {.targets = TargetKind::FoldersOnly, .subfolders = false},
        {.include = u"*.jpg;*.png", .exclude = u".git;node_modules"},
        {.include = u" 写真*.JPG ", .exclude = u"a=b;\"c\""},
    };
    // The patterns contain blanks at both ends, non-ASCII characters, "=", ";" and inner quotes,
    // all of which have to come back unchanged.
    for (const DialogOptions& options : cases) {
        ASSERT_TRUE(saveDialogOptions(settings, options));
        EXPECT_EQ(loadDialogOptions(settings), options) << toUtf8(options.include);
    }
}

TEST_F(DialogOptionsTest, AreKeptInASectionOfTheirOwnThatLeavesTheRestAsItWas) {
    folder.write(u"yolt.ini", std::string(kOlderFile));
    ASSERT_TRUE(saveDialogOptions(settings, {.targets = TargetKind::FilesAndFolders,
                                             .subfolders = false,
                                             .include = u"*.jpg",
                                             .keepOpen = true}));
    // Compared byte for byte, so the older sections must keep their text and order, with the new
    // section after them. The exclude text left out above is still written, as a quoted empty
    // value.
    EXPECT_EQ(folder.read(u"yolt.ini"),
              std::string(kOlderFile) +
                  "[options]\r\ntargets=1\r\nsubfolders=0\r\ninclude=\"*.jpg\"\r\nexclude=\"\"\r\n"
                  "keepopen=1\r\n");
    EXPECT_EQ(loadCandidates(settings).slots[3], (Candidate{u"a", u"b"}));
    EXPECT_EQ(shownSearches(loadHistory(settings)), (std::vector<std::u16string>{u"x"}));
    EXPECT_FALSE(loadPreviewShown(settings));

    // The other direction: a history update changes the same file and must leave the options
    // section in place. keepOpen was saved as true, which differs from its default, so a lost
    // section would show.
    HistoryTable history = loadHistory(settings);
    ASSERT_TRUE(updateHistory(history, u"new", u"z", settings));
    EXPECT_TRUE(loadDialogOptions(settings).keepOpen);
}

// A value this version does not know, or one edited by hand, reads as near to what it says as it
// can, and otherwise as the default.
TEST_F(DialogOptionsTest, ReadsStoredValues) {
    // Each case puts its lines under the section header and names the options they should load as.
    // Text without a number ("targets=one") and an empty value ("subfolders=") both give the
    // default. The include pattern is read without quotes, while the quoted exclude pattern keeps
    // its outer blanks.
    const struct {
        const char* lines;
        DialogOptions options;
    } cases[] = {
        {"targets=2", {.targets = TargetKind::FoldersOnly}},
        {"targets=7", {}},
        {"targets=-1", {}},
        {"targets=one", {}},
        {"subfolders=0", {.subfolders = false}},
        {"subfolders=", {}},
        {"keepopen=1", {.keepOpen = true}},
        {"keepopen=0", {}},
        {"include=*.jpg\r\nexclude=\" .git \"", {.include = u"*.jpg", .exclude = u" .git "}},
    };
    for (const auto& test : cases) {
        folder.write(u"yolt.ini", std::string("[options]\r\n") + test.lines + "\r\n");
        EXPECT_EQ(loadDialogOptions(settings), test.options) << test.lines;
    }
}

TEST_F(DialogOptionsTest, PatternListsAreSplitAtSemicolons) {
    // Blanks around a pattern go, blanks inside it stay, and pieces left empty are dropped, so ";;
    // ;" gives no patterns. The ideographic space U+3000 is trimmed like an ordinary blank: its
    // two occurrences around "c?" disappear.
    const struct {
        std::u16string_view typed;
        std::vector<std::u16string> patterns;
    } cases[] = {
        {u"", {}},
        {u"*.jpg", {u"*.jpg"}},
        {u"*.jpg;*.png", {u"*.jpg", u"*.png"}},
        {u"*.jpg; *.png ;", {u"*.jpg", u"*.png"}},
        {u";;  ;", {}},
        {u"a b;\u3000c?\u3000", {u"a b", u"c?"}},
    };
    for (const auto& test : cases) {
        // The same text goes into both fields, so include and exclude are shown to split alike.
        const DialogOptions options{.include = std::u16string(test.typed),
                                    .exclude = std::u16string(test.typed)};
        const WalkOptions walk = walkOptions(options);
        EXPECT_EQ(walk.include, test.patterns) << toUtf8(test.typed);
        EXPECT_EQ(walk.exclude, test.patterns) << toUtf8(test.typed);
    }
}

TEST_F(DialogOptionsTest, SubfoldersOffWalksTheGivenFoldersOwnEntriesOnly) {
    // The kind of target and the depth are independent: targets passes through as given, and
    // subfolders alone decides the depth.
    const WalkOptions walk = walkOptions({.targets = TargetKind::FoldersOnly,
                                          .subfolders = false,
                                          .include = u"*.jpg;*.png",
                                          .exclude = u".git"});
    EXPECT_EQ(walk.targets, TargetKind::FoldersOnly);
    EXPECT_EQ(walk.depth, 1);
    EXPECT_EQ(walk.include, (std::vector<std::u16string>{u"*.jpg", u"*.png"}));
    EXPECT_EQ(walk.exclude, (std::vector<std::u16string>{u".git"}));
}

}  // namespace
}  // namespace yolt
