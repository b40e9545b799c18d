// The preview's planner: it works off the caller's thread, delivers only the newest plan, lists
// the files again only when told they changed, and ends while it lists.
#include "ui/preview_planner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "batch/failure.h"
#include "batch/real_disk.h"
#include "facts/photo_fixtures.h"
#include "platform/path_parts.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

using namespace std::chrono_literals;

constexpr UINT kReady = WM_APP + 7;
constexpr UINT kFactsRead = WM_APP + 8;

// Lists nothing until the test opens it.
class Gate {
  public:
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void pass() {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    bool entered() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 60s, [this] { return entered_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool entered_ = false;
};

class GatedDisk : public RealDisk {
  public:
    explicit GatedDisk(Gate& gate) : gate_(gate) {}
    ListResult list(const std::u16string& folder,
                    const std::function<void(FolderEntry)>& visit) override {
        gate_.pass();
        return RealDisk::list(folder, visit);
    }

  private:
    Gate& gate_;
};

class PreviewPlannerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write(u"files/abc1.txt");
        folder.write(u"files/abc2.txt");
    }
    void TearDown() override { DestroyWindow(window); }

    PreviewPlanner::DiskMaker gated() {
        return [this] { return std::make_unique<GatedDisk>(gate); };
    }

    // The next plan the planner delivers to `window`; nullopt when none comes.
    std::optional<PreviewPlanner::Plan> delivered(PreviewPlanner& planner) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < until) {
            MSG message;
            while (PeekMessageW(&message, window, kReady, kReady, PM_REMOVE)) {
                if (std::optional<PreviewPlanner::Plan> plan = planner.take()) {
                    return plan;
                }
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_POSTMESSAGE);
        }
        return std::nullopt;
    }

    static std::vector<std::u16string> newNames(const PreviewPlanner::Plan& plan) {
        std::vector<std::u16string> names;
        for (const FileOutcome& outcome : plan.report.result.outcomes) {
            names.emplace_back(namePart(outcome.newPath));
        }
        return names;
    }

    TempFolder folder;
    const ProgramFiles files = deriveProgramFiles(folder.path(u"yolt.exe"));
    const std::vector<std::u16string> paths = {folder.path(u"files")};
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    Gate gate;
};

// The caller goes on while the files are listed, and a plan asked for meanwhile takes the place of
// the one before.
TEST_F(PreviewPlannerTest, ListsOffTheCallersThreadAndDeliversOnlyTheNewestPlan) {
    PreviewPlanner planner(window, kReady, files, paths, {}, gated());
    planner.plan(RunTexts{u"abc", u"A"});
    ASSERT_TRUE(gate.entered());
    planner.plan(RunTexts{u"abc", u"B"});
    gate.open();
    const std::optional<PreviewPlanner::Plan> plan = delivered(planner);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(plan->texts);
    EXPECT_EQ(plan->texts->replace, u"B");
    EXPECT_EQ(newNames(*plan), (std::vector<std::u16string>{u"B1.txt", u"B2.txt"}));
    EXPECT_FALSE(plan->failed);
}

TEST_F(PreviewPlannerTest, ListsTheFilesAgainOnlyWhenTheyHaveChanged) {
    PreviewPlanner planner(window, kReady, files, paths);
    const RunTexts texts{u"abc", u"X"};
    planner.plan(texts);
    ASSERT_TRUE(delivered(planner));
    folder.write(u"files/abc3.txt");
    planner.plan(texts);
    std::optional<PreviewPlanner::Plan> plan = delivered(planner);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->report.result.renamed, 2);
    planner.filesChanged();
    planner.plan(texts);
    plan = delivered(planner);
    ASSERT_TRUE(plan);
    EXPECT_EQ(newNames(*plan), (std::vector<std::u16string>{u"X1.txt", u"X2.txt", u"X3.txt"}));
}

// In the order the numbers are given, as the dialog renames: a folder's own files before those of
// its subfolders, names as people read them.
TEST_F(PreviewPlannerTest, PlansInTheNaturalOrderOfThePaths) {
    for (const char16_t* name : {u"files/b10", u"files/b9", u"files/B8", u"files/a/b1"}) {
        folder.write(name);
    }
    PreviewPlanner planner(window, kReady, files, paths);
    planner.plan(RunTexts{u"\\", u"<1>_"});
    const std::optional<PreviewPlanner::Plan> plan = delivered(planner);
    ASSERT_TRUE(plan);
    EXPECT_EQ(newNames(*plan), (std::vector<std::u16string>{u"1_abc1.txt", u"2_abc2.txt", u"3_B8",
                                                            u"4_b9", u"5_b10", u"6_b1"}));
}

// Ending it (the dialog closes) stops a listing in hand: nothing waits for a whole walk.
TEST_F(PreviewPlannerTest, EndsWhileItLists) {
    auto planner =
        std::make_unique<PreviewPlanner>(window, kReady, files, paths, WalkOptions{}, gated());
    planner->plan(RunTexts{u"abc", u"X"});
    ASSERT_TRUE(gate.entered());
    std::future<void> ended = std::async(std::launch::async, [&] { planner.reset(); });
    gate.open();
    EXPECT_EQ(ended.wait_for(60s), std::future_status::ready);
}

// Two cameras' photos in one sequence by the time they were taken: read off the caller's thread,
// saying how far the reading has come, and a photo without a date fails there, before any run.
TEST_F(PreviewPlannerTest, ReadsWhenPhotosWereTakenAndSaysHowFarItHasCome) {
    YOLT_NEEDS_PHOTOS();
    const TempFolder photos;
    photos.write(u"IMG_0042.jpg", Photos::get().bytes(u"taken.jpg"));
    photos.write(u"DSC01234.jpg", Photos::get().bytes(u"plain.jpg"));
    PreviewPlanner planner(window, kReady, files, {photos.path()}, {}, {}, kFactsRead);
    planner.plan(RunTexts{u"\\1-:5", u"<taken:yyyy-MM-dd>_<001:taken>"});
    const std::optional<PreviewPlanner::Plan> plan = delivered(planner);
    ASSERT_TRUE(plan);
    EXPECT_EQ(newNames(*plan),
              (std::vector<std::u16string>{u"DSC01234.jpg", u"2024-05-06_001.jpg"}));
    ASSERT_EQ(plan->report.result.outcomes.size(), 2u);
    EXPECT_EQ(plan->report.result.outcomes[0].failure, Failure::NoDateTaken);
    EXPECT_EQ(plan->report.result.renamed, 1);

    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, window, kFactsRead, kFactsRead, PM_REMOVE));
    const std::optional<PreviewPlanner::FactsRead> count = planner.factsRead();
    ASSERT_TRUE(count);
    EXPECT_EQ(count->read, 2u);
    EXPECT_EQ(count->of, 2u);
}

}  // namespace
}  // namespace yolt
