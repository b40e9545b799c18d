/*
 * Puts a counting reader under KeptFacts and checks, through the reader it hands out, which calls
 * get past the kept times.
 */
#include "operations/kept_facts.h"

#include <gtest/gtest.h>

#include <vector>

namespace yolt::operations {
namespace {

struct Read {
    std::u16string path;
    FactNeeds needs;
    bool operator==(const Read&) const = default;
};

TEST(KeptFacts, EachTimeOfAFileIsReadOnceAndOnlyWhenAsked) {
    std::vector<Read> reads;
    // Logs each call that reaches it and fills in only what was asked, so a time asked for
    // needlessly shows up in the log.
    KeptFacts kept([&](const std::u16string& path, const FactNeeds& needs) {
        reads.push_back({path, needs});
        FileFacts facts;
        if (needs.taken && path == u"/p/a.jpg") {
            facts.taken = LocalTime{2024, 5, 6, 7, 8, 9};
        }
        if (needs.modified) {
            facts.modified = LocalTime{2026, 12, 16, 1, 2, 3};
        }
        return facts;
    });
    const FactNeeds taken{.taken = true};
    const FactNeeds both{.modified = true, .taken = true};
    const FactsReader reader = kept.reader();

    EXPECT_EQ(reader(u"/p/a.jpg", taken).taken, (LocalTime{2024, 5, 6, 7, 8, 9}));
    // This file has no time taken; the same question below must not read it again.
    EXPECT_FALSE(reader(u"/p/notes.txt", taken).taken);
    // Again, and again with one more time: only the time not yet read is read.
    EXPECT_EQ(reader(u"/p/a.jpg", taken).taken, (LocalTime{2024, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(reader(u"/p/notes.txt", taken).taken);
    const FileFacts a = reader(u"/p/a.jpg", both);
    EXPECT_EQ(a.taken, (LocalTime{2024, 5, 6, 7, 8, 9}));
    EXPECT_EQ(a.modified, (LocalTime{2026, 12, 16, 1, 2, 3}));
    // Five requests gave three reads: the last asked for both times, but the one taken was kept,
    // so only modified was passed on.
    EXPECT_EQ(reads, (std::vector<Read>{{u"/p/a.jpg", taken},
                                        {u"/p/notes.txt", taken},
                                        {u"/p/a.jpg", FactNeeds{.modified = true}}}));

    kept.clear();
    reader(u"/p/a.jpg", taken);
    // After clear the same question reaches the reader again, as the fourth read.
    EXPECT_EQ(reads.back(), (Read{u"/p/a.jpg", taken}));
    EXPECT_EQ(reads.size(), 4u);
}

}  // namespace
}  // namespace yolt::operations
