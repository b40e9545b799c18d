/*
 * Tests the file times and ReadOnlyFile on files made in a temporary folder. The modification time
 * is set to a known moment first, so results do not depend on when the test runs. Tests that need
 * a FIFO or a chosen time zone are left out on Windows.
 */
#include "platform/file_times.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/file_reader.h"
#include "platform/native_path.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

constexpr std::int64_t kMoment = 1'715'000'000;  // 2024-05-06 12:53:20 UTC

// The file clock may count from another epoch than 1970, so the moment is converted from system
// time.
void setModified(const std::u16string& path, std::int64_t unixSeconds) {
    using namespace std::chrono;
    std::filesystem::last_write_time(nativePath(path),
                                     file_clock::from_sys(sys_seconds{seconds{unixSeconds}}));
}

TEST(FileTimes, TheModificationTimeIsShownOnTheLocalClock) {
    TempFolder folder;
    const std::u16string photo = folder.write(u"IMG_0042.JPG", "jpeg");
    setModified(photo, kMoment);
    const FileTimes times = readFileTimes(photo);
    EXPECT_FALSE(times.error);
    ASSERT_TRUE(times.modified.has_value());
    // Compared with the converted moment, not a fixed date, so the test holds in whatever zone the
    // machine uses.
    EXPECT_EQ(times.modified, localCalendarTime(kMoment));
    // Where the system keeps a creation time, the file was made now, not in 1970.
    if (times.created) {
        EXPECT_GE(times.created->year, 2024);
    }
}

TEST(FileTimes, AFileThatIsNotThereHasNoTimes) {
    TempFolder folder;
    const FileTimes times = readFileTimes(folder.path(u"missing.jpg"));
    // The error is what tells a missing file from one whose times are just not kept.
    EXPECT_TRUE(times.error);
    EXPECT_FALSE(times.modified.has_value());
    EXPECT_FALSE(times.created.has_value());
}

TEST(FileReader, ReadsWhereAskedAndNeverPastTheEnd) {
    TempFolder folder;
    const std::u16string path = folder.write(u"a.bin", "0123456789");
    std::optional<ReadOnlyFile> file = ReadOnlyFile::open(path);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->size(), 10u);
    char buffer[8] = {};
    // Starts at offset 3, in the middle of the file, where the digits 3456 stand.
    EXPECT_EQ(file->readAt(3, buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "3456");
    // 8 bytes are asked for, but only 2 remain after offset 8.
    EXPECT_EQ(file->readAt(8, buffer, 8), 2u);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(file->readAt(10, buffer, 8), 0u);
    // As a signed 64-bit number this offset is -3, which is no valid position; the read must give
    // 0 rather than wrap round to the start.
    EXPECT_EQ(file->readAt(UINT64_MAX - 2, buffer, 8), 0u);

    SystemError error;
    // A folder is refused although it exists, and the error must say so.
    EXPECT_FALSE(ReadOnlyFile::open(folder.makeFolder(u"sub"), &error).has_value());
    EXPECT_TRUE(error);
    // Cleared, so the check below cannot pass on the error left by the folder.
    error = {};
    EXPECT_FALSE(ReadOnlyFile::open(folder.path(u"missing"), &error).has_value());
    EXPECT_TRUE(error);
}

#ifndef _WIN32
// The zone is the process's own: set for the test, and put back.
class InZone {
  public:
    explicit InZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied, because setenv may invalidate the string that getenv returned.
            old_ = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ; localtime_r need not look at it again by itself.
        tzset();
    }
    ~InZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            // TZ was not set before; an empty value would not be the same as none.
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

TEST(FileReader, AFifoIsRefusedWithoutWaitingForAWriter) {
    TempFolder folder;
    const std::u16string path = folder.path(u"pipe");
    // Nobody opens the pipe for writing, so a blocking open would hang the test here.
    ASSERT_EQ(mkfifo(nativePath(path).c_str(), 0600), 0);
    SystemError error;
    EXPECT_FALSE(ReadOnlyFile::open(path, &error).has_value());
    EXPECT_TRUE(error);
}

TEST(FileTimes, LocalTimeFollowsTheZoneAndItsSummerTimeOnThatDate) {
    {
        const InZone zone("UTC");
        EXPECT_EQ(localCalendarTime(0), (CalendarTime{1970, 1, 1, 0, 0, 0}));
        EXPECT_EQ(localCalendarTime(kMoment), (CalendarTime{2024, 5, 6, 12, 53, 20}));
    }
    {
        const InZone zone("Asia/Tokyo");
        // Nine hours ahead of UTC: 12:53:20 becomes 21:53:20.
        EXPECT_EQ(localCalendarTime(kMoment), (CalendarTime{2024, 5, 6, 21, 53, 20}));
    }
    {
        const InZone zone("Europe/Berlin");
        EXPECT_EQ(localCalendarTime(kMoment), (CalendarTime{2024, 5, 6, 14, 53, 20}));
        // 12:00 UTC in January is 13:00 in Berlin, one hour ahead; the May moment above is two
        // hours ahead. The offset must come from the date shown, not from today.
        EXPECT_EQ(localCalendarTime(1'704'110'400), (CalendarTime{2024, 1, 1, 13, 0, 0}));
    }
}
#endif

}  // namespace
}  // namespace yolt
