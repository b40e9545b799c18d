/*
 * Checks readFileFacts on a copy of a photo whose modification time the test sets itself, asking
 * for different sets of facts in turn, then on a path with no file.
 */
#include "facts/file_facts_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "facts/photo_fixtures.h"
#include "platform/file_times.h"
#include "platform/native_path.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

constexpr std::int64_t kWritten = 1'797'000'000;  // 2026-12-12

TEST(FileFactsReader, ReadsWhatIsAskedAndNothingElse) {
    YOLT_NEEDS_PHOTOS();
    TempFolder folder;
    const std::u16string photo = folder.write(u"IMG_0042.JPG", Photos::get().bytes(u"taken.jpg"));
    using namespace std::chrono;
    std::filesystem::last_write_time(nativePath(photo),
                                     file_clock::from_sys(sys_seconds{seconds{kWritten}}));
    // The expected time goes through the machine's own clock conversion, so the test holds in
    // whatever time zone it runs.
    const CalendarTime written = *localCalendarTime(kWritten);
    const LocalTime modified{written.year, written.month,  written.day,
                             written.hour, written.minute, written.second};
    const LocalTime taken{2024, 5, 6, 7, 8, 9};

    FactNeeds needs;
    needs.taken = true;
    FileFacts facts = readFileFacts(photo, needs);
    EXPECT_EQ(facts.taken, taken);
    EXPECT_FALSE(facts.modified || facts.created);

    needs = {true, false, false, true};
    facts = readFileFacts(photo, needs);
    EXPECT_EQ(facts.modified, modified);
    EXPECT_FALSE(facts.taken || facts.created);
    EXPECT_EQ(facts.folderName, u"");  // the caller's, from the path

    needs = {true, true, true, false};
    facts = readFileFacts(photo, needs);
    EXPECT_EQ(facts.modified, modified);
    EXPECT_EQ(facts.taken, taken);
    // Kept by Windows and by Linux file systems that keep a birth time: the file was made now.
    if (facts.created) {
        // The photo's own time is in 2024, so a later year also shows that created was not filled
        // from the time taken.
        EXPECT_GT(facts.created->year, 2024);
    }

    // The needs still ask for all three times here, so their absence comes from the missing file
    // and not from the request.
    const FileFacts missing = readFileFacts(folder.path(u"gone.jpg"), needs);
    EXPECT_FALSE(missing.modified || missing.created || missing.taken);
}

}  // namespace
}  // namespace yolt
