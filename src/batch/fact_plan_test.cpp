// Plans whose new names show the files' facts: their times read once per target and only for
// targets, counters by folder and by time taken given before any rename.
#include <gtest/gtest.h>

#include <map>

#include "batch/rename_plan.h"
#include "batch/target_numbers.h"
#include "platform/path_parts.h"
#include "platform/text.h"

namespace yolt {
namespace {

// "|" stands for the platform's separator.
std::u16string path(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& c : result) {
        if (c == u'|') {
            c = kPathSeparator;
        }
    }
    return result;
}

RenameRule rule(std::u16string_view search, std::u16string_view replace) {
    return std::get<RenameRule>(parseRule(search, replace));
}

// Two cameras' photos in two folders, taken at these minutes of 2024-05-06 07:00; `None` has no
// date.
struct Photo {
    std::u16string path;
    std::optional<int> minute;
};

std::vector<Photo> photos() {
    return {
        {path(u"|Trip|Kyoto|IMG_0002.JPG"), 30}, {path(u"|Trip|Kyoto|DSC_0100.JPG"), 10},
        {path(u"|Trip|Kyoto|IMG_0010.JPG"), 10}, {path(u"|Trip|Kyoto|notes.txt"), std::nullopt},
        {path(u"|Trip|Osaka|IMG_0001.JPG"), 5},  {path(u"|Trip|Kyoto|DSC_0099.JPG"), 45},
        {path(u"|Trip|Osaka|DSC_0001.JPG"), 50},
    };
}

std::optional<LocalTime> at(std::optional<int> minute) {
    if (!minute) {
        return std::nullopt;
    }
    return LocalTime{2024, 5, 6, 7, *minute, 0};
}

// The new names of a plan over `photos`, by old name ("" for a failure), and the paths whose
// facts were read.
struct Planned {
    std::map<std::u16string, std::u16string> names;
    std::map<std::u16string, Failure> failures;
    std::vector<std::u16string> read;
};

Planned plan(std::u16string_view search, std::u16string_view replace) {
    const std::vector<Photo> all = photos();
    std::vector<CollectedPath> paths;
    for (const Photo& photo : all) {
        paths.push_back(CollectedPath{photo.path, Failure::None, {}});
    }
    Planned planned;
    const FactsReader reader = [&](const std::u16string& file, const FactNeeds& needs) {
        EXPECT_TRUE(needs.taken);
        planned.read.push_back(file);
        FileFacts facts;
        for (const Photo& photo : all) {
            if (photo.path == file) {
                facts.taken = at(photo.minute);
            }
        }
        return facts;
    };
    const RenamePlans plans = planRenames(rule(search, replace), paths, {}, reader);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (plans.plans[i]) {
            const std::u16string name(namePart(paths[i].path));
            planned.names[name] = std::u16string(namePart(plans.plans[i]->newPath));
            planned.failures[name] = plans.plans[i]->failure;
        }
    }
    return planned;
}

TEST(FactPlan, TwoCamerasMergeIntoOneSequenceByTimeTaken) {
    const Planned planned = plan(u"\\1-:5", u"<taken:yyyy-MM-dd>_<001:taken>");
    // Equal times keep the natural path order: DSC_0100 before IMG_0010 in Kyoto.
    const std::map<std::u16string, std::u16string> expected = {
        {u"IMG_0001.JPG", u"2024-05-06_001.JPG"},
        {u"DSC_0100.JPG", u"2024-05-06_002.JPG"},
        {u"IMG_0010.JPG", u"2024-05-06_003.JPG"},
        {u"IMG_0002.JPG", u"2024-05-06_004.JPG"},
        {u"DSC_0099.JPG", u"2024-05-06_005.JPG"},
        {u"DSC_0001.JPG", u"2024-05-06_006.JPG"},
        {u"notes.txt", u"notes.txt"},
    };
    EXPECT_EQ(planned.names, expected);
    EXPECT_EQ(planned.failures.at(u"notes.txt"), Failure::NoDateTaken);
    EXPECT_EQ(planned.failures.at(u"IMG_0001.JPG"), Failure::None);
    EXPECT_EQ(planned.read.size(), 7u);  // each file once
}

TEST(FactPlan, FactsAreReadOnlyForTargets) {
    const Planned planned = plan(u"IMG", u"<taken:HHmm>");
    EXPECT_EQ(planned.read, (std::vector<std::u16string>{path(u"|Trip|Kyoto|IMG_0002.JPG"),
                                                         path(u"|Trip|Kyoto|IMG_0010.JPG"),
                                                         path(u"|Trip|Osaka|IMG_0001.JPG")}));
    EXPECT_EQ(planned.names.at(u"IMG_0010.JPG"), u"0710_0010.JPG");
    // A rule that shows no time reads nothing.
    EXPECT_TRUE(plan(u"IMG", u"<folder>").read.empty());
}

TEST(FactPlan, FolderCountersStartAgainInEveryFolder) {
    const Planned planned = plan(u"/^(IMG|DSC)_\\d+/", u"<folder>_<01:folder>_<1>");
    const std::map<std::u16string, std::u16string> expected = {
        {u"DSC_0099.JPG", u"Kyoto_01_1.JPG"}, {u"DSC_0100.JPG", u"Kyoto_02_2.JPG"},
        {u"IMG_0002.JPG", u"Kyoto_03_3.JPG"}, {u"IMG_0010.JPG", u"Kyoto_04_4.JPG"},
        {u"DSC_0001.JPG", u"Osaka_01_5.JPG"}, {u"IMG_0001.JPG", u"Osaka_02_6.JPG"},
    };
    EXPECT_EQ(planned.names, expected);
    EXPECT_TRUE(planned.read.empty());
}

TEST(FactPlan, WithoutAReaderATargetHasNoTimes) {
    const std::vector<CollectedPath> paths = {{path(u"|p|a.jpg"), Failure::None, {}},
                                              {path(u"|p|b.txt"), Failure::None, {}}};
    const RenamePlans plans = planRenames(rule(u"jpg", u"<created>"), paths);
    ASSERT_TRUE(plans.plans[0].has_value());
    EXPECT_EQ(plans.plans[0]->failure, Failure::NoCreationTime);
    EXPECT_EQ(plans.plans[0]->newPath, paths[0].path);
    EXPECT_FALSE(plans.plans[1].has_value());
    EXPECT_EQ(planRenames(rule(u"jpg", u"<modified>"), paths).plans[0]->failure, Failure::Missing);
}

TEST(TargetNumbers, EachOrderGivesItsOwnPlaces) {
    const std::vector<std::u16string> owned = {path(u"|b|x2"), path(u"|a|x10"), path(u"|b|x1"),
                                               path(u"|a|x9"), path(u"|a|sub|x1")};
    const std::vector<std::u16string_view> paths(owned.begin(), owned.end());
    const std::vector<std::optional<LocalTime>> taken = {
        LocalTime{2024, 1, 1, 0, 0, 0}, std::nullopt, LocalTime{2023, 1, 1, 0, 0, 0},
        LocalTime{2024, 1, 1, 0, 0, 0}, LocalTime{2025, 1, 1, 0, 0, 0}};
    const std::vector<FileNumbers> numbers = numberTargets(paths, taken);
    // Natural path order: a/x9, a/x10, a/sub/x1, b/x1, b/x2. By time: b/x1, then a/x9 and b/x2
    // (one time: path order), then a/sub/x1; a/x10 has none.
    const std::vector<FileNumbers> expected = {
        {4, 1, 2}, {1, 1, 0}, {3, 0, 0}, {0, 0, 1}, {2, 0, 3},
    };
    EXPECT_EQ(numbers, expected);
    // Without times, the time order is not given.
    for (const FileNumbers& file : numberTargets(paths)) {
        EXPECT_EQ(file.taken, 0u);
    }
}

}  // namespace
}  // namespace yolt
