/*
 * Writes small logs byte for byte into a temporary folder, reads them back with readRenameLog and
 * compares status, records, count and direction. A table covers whole, cut and damaged logs; two
 * further tests cover a huge section number and a log that cannot be read.
 */
#include "batch/rename_log.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace yolt {
namespace {

// The defaults describe a log without a count, with no gap and no direction, so a row names only
// what differs.
struct LogCase {
    const char* name;
    std::string bytes;
    RenameLog::Status status;
    std::vector<RenameRecord> records;
    bool finished = false;
    int missing = 0;
    LogDirection direction = LogDirection::Unknown;
};

TEST(ReadRenameLog, ReadsWhatTheLogHoldsAndTellsWhatItLacks) {
    // `missing` is the number of records named less those held: a count of 5 with one record gives
    // 4, and sections 0 and 2 without a count name three, giving 1. Damaged logs return before
    // that sum and keep 0, yet are `finished` if a count was there, even "n=0". Of the two
    // sections "0", the first in the file wins.
    const LogCase cases[] = {
        {"a finished run",
         "[0]\r\nold=a\r\nnew=b\r\n[1]\r\nold=c\r\nnew=d\r\n[n]\r\nn=2\r\ndirection=forward\r\n",
         RenameLog::Status::Read,
         {{u"a", u"b"}, {u"c", u"d"}},
         true,
         0,
         LogDirection::Forward},
        {"an undo's, out of order, with a duplicate",
         "[1]\r\nold=c\r\nnew=d\r\n[0]\r\nold=a\r\nnew=b\r\n[0]\r\nold=x\r\nnew=y\r\n[n]\r\n"
         "n=2\r\ndirection=back\r\n",
         RenameLog::Status::Read,
         {{u"a", u"b"}, {u"c", u"d"}},
         true,
         0,
         LogDirection::Back},
        {"cut short by a kill",
         "[0]\r\nold=a\r\nnew=b\r\n[1]\r\nold=c\r\nne",
         RenameLog::Status::Read,
         {{u"a", u"b"}, {u"c", u""}}},
        {"a count beyond its records",
         "[0]\r\nold=a\r\nnew=b\r\n[n]\r\nn=5\r\n",
         RenameLog::Status::Read,
         {{u"a", u"b"}},
         true,
         4},
        {"a hole",
         "[0]\r\nold=a\r\nnew=b\r\n[2]\r\nold=c\r\nnew=d\r\n",
         RenameLog::Status::Read,
         {{u"a", u"b"}, {u"c", u"d"}},
         false,
         1},
        {"records beyond the count",
         "[0]\r\nold=a\r\nnew=b\r\n[1]\r\nold=c\r\nnew=d\r\n[n]\r\nn=1\r\n",
         RenameLog::Status::Read,
         {{u"a", u"b"}},
         true},
        {"no record", "[n]\r\nn=1\r\n", RenameLog::Status::Damaged, {}, true},
        {"junk", "\xEF\xBB\xBFjunk", RenameLog::Status::Damaged, {}},
        {"a count of none",
         "[0]\r\nold=a\r\nnew=b\r\n[n]\r\nn=0\r\n",
         RenameLog::Status::Damaged,
         {},
         true},
    };
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const RenameLog log = readRenameLog(folder.write(u"log.ini", c.bytes));
        EXPECT_EQ(log.status, c.status);
        EXPECT_EQ(log.records, c.records);
        EXPECT_EQ(log.finished, c.finished);
        EXPECT_EQ(log.missing, c.missing);
        EXPECT_EQ(log.direction, c.direction);
    }
}

TEST(ReadRenameLog, ANumberFarBeyondTheRecordsCostsNothing) {
    TempFolder folder;
    const RenameLog log = readRenameLog(
        folder.write(u"log.ini", "[0]\r\nold=a\r\nnew=b\r\n[999999999]\r\nold=c\r\nnew=d\r\n"));
    EXPECT_EQ(log.records.size(), 2u);
    // The highest number plus one, 1000000000, less the two records held; nothing is allocated for
    // the gap.
    EXPECT_EQ(log.missing, 999999998);
}

TEST(ReadRenameLog, AMissingOrUnreadableLogIsToldApart) {
    TempFolder folder;
    EXPECT_EQ(readRenameLog(folder.path(u"none")).status, RenameLog::Status::Missing);
    // A folder in the log's place exists but cannot be read as a file, which gives Unreadable, not
    // Missing.
    const RenameLog folderLog = readRenameLog(folder.makeFolder(u"a folder"));
    EXPECT_EQ(folderLog.status, RenameLog::Status::Unreadable);
    EXPECT_TRUE(folderLog.error);
}

}  // namespace
}  // namespace yolt
