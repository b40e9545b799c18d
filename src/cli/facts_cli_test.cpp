// The file's own facts in new names, through the command line on real photos.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "cli/cli_test_support.h"
#include "facts/photo_fixtures.h"
#include "platform/file_times.h"
#include "platform/native_path.h"

namespace yolt::cli {
namespace {

constexpr std::int64_t kWritten = 1'797'422'400;  // 2026-12-16 12:00:00 UTC

// Two cameras' photos and a note: Kyoto/IMG_0042.JPG taken 2024-05-06 07:08:09, Kyoto/DSC01234.JPG
// 2023-01-02 03:04:05, Osaka/IMG_0001.JPG 2022-01-02 03:04:05, Kyoto/notes.txt never; each last
// written at kWritten.
class Facts : public ::testing::Test {
  protected:
    // GTEST_SKIP returns from SetUp and keeps the test's body from running, so without the photos
    // each test here is skipped, not failed.
    void SetUp() override {
        if (!Photos::get().unavailable().empty()) {
            GTEST_SKIP() << Photos::get().unavailable();
        }
        put(u"Kyoto/IMG_0042.JPG", u"taken.jpg");
        put(u"Kyoto/DSC01234.JPG", u"digitized.jpg");
        put(u"Osaka/IMG_0001.JPG", u"datetime.jpg");
        put(u"Kyoto/notes.txt", u"");
    }

    // An empty `photo` makes a plain text file holding "notes", which has no date taken. The time
    // is set after the write, since writing would set it to the present.
    void put(std::u16string_view name, std::u16string_view photo) {
        writtenThen(folder.write(name, photo.empty() ? "notes" : Photos::get().bytes(photo)));
    }
    static void writtenThen(const std::u16string& path) {
        using namespace std::chrono;
        // The file clock may count from another epoch than the system clock, so the seconds are
        // converted, not passed as they are.
        std::filesystem::last_write_time(nativePath(path),
                                         file_clock::from_sys(sys_seconds{seconds{kWritten}}));
    }

    // The program's own files go into `state`, apart from the photos, so they never show up in the
    // listings of `folder`. They last for the whole test, which is how a later --undo finds the
    // log of the run before.
    ProgramRun yolt(std::vector<std::u16string> arguments) {
        arguments.insert(arguments.begin(), {u"--base", state.path(u"yolt")});
        return runYolt(arguments);
    }

    TempFolder folder;
    TempFolder state;
};

std::string u8(std::u16string_view text) {
    return toUtf8(text);
}

// The day the files were last written, as the machine's clock shows it.
std::string writtenDay() {
    // Noon UTC is already the next day where the clock is twelve or more hours ahead, so the
    // expected day is worked out here and not fixed as 2026-12-16.
    const CalendarTime day = *localCalendarTime(kWritten);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

TEST_F(Facts, EveryExampleOfTheRuleLanguageRenamesAsShown) {
    const std::u16string day = toUtf16(writtenDay());
    struct Case {
        std::u16string search;
        std::u16string replace;
        std::vector<std::u16string> files;  // after the run, as TempFolder::files lists them
    };
    // A file whose new name needs a date it lacks keeps its name: Kyoto/notes.txt stays in the
    // <taken> cases but becomes Kyoto_03.txt under <folder>. The counter <01:folder> starts again
    // in each folder, so Kyoto runs from 01 to 03 and Osaka has its own 01. The last pattern
    // matches the extension as well, so DSC01234.JPG turns into JPG_DSC01234 with nothing after
    // it.
    const Case cases[] = {
        {u"/^/",
         u"<taken:yyyyMMdd_HHmmss>_",
         {u"Kyoto/20230102_030405_DSC01234.JPG", u"Kyoto/20240506_070809_IMG_0042.JPG",
          u"Kyoto/notes.txt", u"Osaka/20220102_030405_IMG_0001.JPG"}},
        // One sequence by the time taken across both folders and cameras; the note has no date.
        {u"\\1-:5",
         u"<taken> <001:taken>",
         {u"Kyoto/2023-01-02 002.JPG", u"Kyoto/2024-05-06 003.JPG", u"Kyoto/notes.txt",
          u"Osaka/2022-01-02 001.JPG"}},
        {u"\\1-:5",
         u"<folder>_<01:folder>",
         {u"Kyoto/Kyoto_01.JPG", u"Kyoto/Kyoto_02.JPG", u"Kyoto/Kyoto_03.txt",
          u"Osaka/Osaka_01.JPG"}},
        {u"\\1-:5",
         u"<taken:yyyy年MM月dd日>",
         {u"Kyoto/2023年01月02日.JPG", u"Kyoto/2024年05月06日.JPG", u"Kyoto/notes.txt",
          u"Osaka/2022年01月02日.JPG"}},
        {u"\\",
         u"<modified:yyyy-MM-dd>_",
         {u"Kyoto/" + day + u"_DSC01234.JPG", u"Kyoto/" + day + u"_IMG_0042.JPG",
          u"Kyoto/" + day + u"_notes.txt", u"Osaka/" + day + u"_IMG_0001.JPG"}},
        {u"/(.+)\\.(\\w+)$/",
         u"<ext>_$1",
         {u"Kyoto/JPG_DSC01234", u"Kyoto/JPG_IMG_0042", u"Kyoto/txt_notes", u"Osaka/JPG_IMG_0001"}},
    };
    // Each case gets a fresh copy of the files, so no case sees the names another one gave. The
    // copies need their time set again, or <modified> would give the day of the test.
    for (const Case& test : cases) {
        SCOPED_TRACE(u8(test.search) + " " + u8(test.replace));
        TempFolder photos;
        for (const std::u16string& name : folder.files()) {
            writtenThen(photos.write(name, folder.read(name)));
        }
        const ProgramRun run = yolt({test.search, test.replace, photos.path()});
        // Only the names are compared, not the status: the note without a date makes a run by
        // <taken> end with 1.
        EXPECT_EQ(photos.files(), test.files) << run.out << run.err;
    }
}

TEST_F(Facts, AFileWithoutADateTakenFailsWithItsReasonAndTheOthersGoOn) {
    const ProgramRun json = yolt({u"--json", u"\\1-:5", u"<taken>", folder.path(u"Kyoto")});
    EXPECT_EQ(json.status, 1);
    const std::vector<nlohmann::json> lines = jsonLines(json.out);
    // Three files and the closing summary. The paths come in natural order, DSC01234, IMG_0042,
    // notes, which puts the note at index 2.
    ASSERT_EQ(lines.size(), 4u) << json.out;
    EXPECT_EQ(lines[2]["path"], u8(folder.path(u"Kyoto/notes.txt")));
    EXPECT_EQ(lines[2]["outcome"], "failed");
    EXPECT_EQ(lines[2]["reason"], "no_date_taken");
    EXPECT_TRUE(folder.exists(u"Kyoto/2024-05-06.JPG"));
    EXPECT_TRUE(folder.exists(u"Kyoto/notes.txt"));

    // Calls runYolt directly because the fixture's helper takes no environment. With -n nothing is
    // renamed, so the same note serves both languages, and the reason appears on standard output.
    const ProgramRun japanese = runYolt({u"--base", state.path(u"yolt"), u"-n", u"\\1-:5",
                                         u"<taken>", folder.path(u"Kyoto/notes.txt")},
                                        kJapanese);
    EXPECT_NE(japanese.out.find("撮影日時がありません"), std::string::npos) << japanese.out;
    const ProgramRun english =
        yolt({u"-n", u"\\1-:5", u"<taken>", folder.path(u"Kyoto/notes.txt")});
    EXPECT_NE(english.out.find("would fail: no date taken"), std::string::npos) << english.out;
}

// Bytes of a photo with `with` written over them from `at`.
std::string overwritten(std::string bytes, std::size_t at, std::string_view with) {
    // Replaces as many bytes as it writes, so the length and all later offsets stay the same. `at`
    // must lie within the bytes, and `with` must fit before their end.
    bytes.replace(at, with.size(), with);
    return bytes;
}

TEST_F(Facts, HostilePhotosFailCleanlyAndTheOthersAreRenamed) {
    const std::string good = Photos::get().bytes(u"taken.jpg");
    // In a JPEG, "Exif" is followed by two zero bytes and then the TIFF header, so the header
    // starts 6 bytes after the E.
    const std::size_t tiff = good.find("Exif") + 6;
    // Checked before `tiff` is used: with no match, npos + 6 would wrap round to 5 and point at
    // unrelated bytes.
    ASSERT_NE(good.find("Exif"), std::string::npos);
    // A TIFF header opens with "MM" for big-endian numbers and "II" for little-endian ones.
    const bool bigEndian = good[tiff] == 'M';
    // The offset 0x7FFFFFF0, about 2 GB and far beyond the photo's end, in the photo's own byte
    // order.
    const std::string far =
        bigEndian ? std::string("\x7F\xFF\xFF\xF0", 4) : std::string("\xF0\xFF\xFF\x7F", 4);
    TempFolder photos;
    // Keeps the 8-byte TIFF header and only 32 bytes after it.
    photos.write(u"cut.JPG", good.substr(0, tiff + 40));
    // Bytes 4 to 7 of a TIFF header hold the offset of the first directory, which now points
    // outside the file.
    photos.write(u"outside.JPG", overwritten(good, tiff + 4, far));
    // A directory that directly follows the header begins at byte 8 with its two-byte count of
    // entries. 0xFFFF is 65,535 in either byte order.
    photos.write(u"counted.JPG", overwritten(good, tiff + 8, "\xFF\xFF"));
    photos.write(u"ok/good.JPG", good);  // apart, as the counted one may take its name
    const ProgramRun run = yolt({u"--json", u"\\1-:5", u"<taken:yyyyMMdd_HHmmss>", photos.path()});
    std::map<std::string, nlohmann::json> outcomes;
    for (const nlohmann::json& line : jsonLines(run.out)) {
        // The summary line names no file, so it is left out of the map.
        if (line["type"] == "file") {
            outcomes[line["path"].get<std::string>()] = line;
        }
    }
    for (const std::u16string_view name : {u"cut.JPG", u"outside.JPG"}) {
        const nlohmann::json& outcome = outcomes[u8(photos.path(name))];
        EXPECT_EQ(outcome["outcome"], "failed") << u8(name);
        EXPECT_EQ(outcome["reason"], "no_date_taken") << u8(name);
    }
    // A count of entries beyond the block: the entries that are there are read, or none.
    const nlohmann::json& counted = outcomes[u8(photos.path(u"counted.JPG"))];
    // Either result passes, but a renamed file must carry the photo's real time, 2024-05-06
    // 07:08:09. A date read from stray bytes would fail here.
    EXPECT_TRUE(counted["outcome"] == "renamed"
                    ? counted["new_path"] == u8(photos.path(u"20240506_070809.JPG"))
                    : counted["reason"] == "no_date_taken")
        << counted;
    EXPECT_EQ(outcomes[u8(photos.path(u"ok/good.JPG"))]["outcome"], "renamed") << run.out;
}

// A bad format is a fault of the rule, so the run is refused as a whole with status 2, before any
// file is touched. In <taken:HH:mm> only the first colon separates the format; the second belongs
// to it and cannot stand in a name.
TEST_F(Facts, FormatsThatAreNoneAreRefusedWithTheirMessage) {
    const struct {
        std::u16string replace;
        std::string message;
    } cases[] = {
        {u"<taken:yyy>", "The text is not in a valid format."},
        {u"<taken:HH:mm>", "The text holds a character that cannot stand in a file name."},
        {u"<modified:M>", "The text is not in a valid format."},
    };
    for (const auto& test : cases) {
        const ProgramRun run = yolt({u"\\1-:5", test.replace, folder.path(u"Kyoto")});
        EXPECT_EQ(run.status, 2) << u8(test.replace);
        // rfind from position 0 tests for a prefix: the message must come first on standard error,
        // ahead of any "yolt:" note.
        EXPECT_EQ(run.err.rfind(test.message, 0), 0u) << run.err;
    }
    EXPECT_EQ(folder.files(),
              (std::vector<std::u16string>{u"Kyoto/DSC01234.JPG", u"Kyoto/IMG_0042.JPG",
                                           u"Kyoto/notes.txt", u"Osaka/IMG_0001.JPG"}));
}

TEST_F(Facts, ARunByTimeTakenIsUndoneAndRedoneToExactlyItsNames) {
    const std::vector<std::u16string> before = folder.files();
    const ProgramRun run = yolt({u"\\1-:5", u"<taken:yyyy-MM-dd>_<001:taken>", folder.path()});
    EXPECT_EQ(run.status, 1) << run.out;  // the note has no date
    const std::vector<std::u16string> renamed = {u"Kyoto/2023-01-02_002.JPG",
                                                 u"Kyoto/2024-05-06_003.JPG", u"Kyoto/notes.txt",
                                                 u"Osaka/2022-01-02_001.JPG"};
    EXPECT_EQ(folder.files(), renamed);

    // The note was never renamed, so the undo has nothing to fail on and ends with 0 although the
    // run ended with 1.
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), before);
    // Undoing the undo renames forward again, and must give the same dates and sequence numbers as
    // the run did.
    EXPECT_EQ(yolt({u"--undo"}).status, 0);
    EXPECT_EQ(folder.files(), renamed);
}

}  // namespace
}  // namespace yolt::cli
