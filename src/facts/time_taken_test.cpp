// The time taken of real photos and videos, made by the tools that make them, and of files broken
// from them.
#include "facts/time_taken.h"

#include <gtest/gtest.h>

#include "facts/photo_fixtures.h"
#include "platform/file_times.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

// The local date and time expected from every taken.* photo below; the two videos get theirs from
// onTheLocalClock.
constexpr LocalTime kTaken{2024, 5, 6, 7, 8, 9};

// Videos are expected by an instant in Unix seconds, so the expected clock reading depends on the
// machine's time zone: 1'714'979'289 is 07:08:09 on 6 May 2024 in UTC, and equals kTaken only
// where local time is UTC.
std::optional<LocalTime> onTheLocalClock(std::int64_t unixSeconds) {
    const std::optional<CalendarTime> local = localCalendarTime(unixSeconds);
    return LocalTime{local->year, local->month,  local->day,
                     local->hour, local->minute, local->second};
}

TEST(TimeTaken, OfEachKindOfPhotoAndVideo) {
    YOLT_NEEDS_PHOTOS();
    const std::optional<LocalTime> none;
    const std::pair<std::u16string_view, std::optional<LocalTime>> cases[] = {
        {u"taken.jpg", kTaken},
        {u"digitized.jpg", LocalTime{2023, 1, 2, 3, 4, 5}},
        {u"datetime.jpg", LocalTime{2022, 1, 2, 3, 4, 5}},
        {u"zero.jpg", LocalTime{2021, 2, 3, 4, 5, 6}},
        {u"zero-only.jpg", none},
        {u"plain.jpg", none},
        {u"taken.heic", kTaken},
        {u"taken.tif", kTaken},
        {u"taken-mm.nef", kTaken},
        {u"taken.dng", kTaken},
        {u"plain.tif", none},
        {u"taken.mp4", onTheLocalClock(1'714'979'289)},
        {u"taken.mov", onTheLocalClock(1'714'979'289)},
        {u"plain.mp4", none},
        {u"notes.txt", none},
        {u"missing.jpg", none},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(toUtf8(name));
        EXPECT_EQ(readTimeTaken(Photos::get().path(name)), expected);
    }
}

// Every way a photo can be cut short, and every byte of it changed, gives its time or none, and
// never a crash or a read past its end (the sanitizers watch).
TEST(TimeTaken, OfPhotosCutShortOrChanged) {
    YOLT_NEEDS_PHOTOS();
    const std::string photo = Photos::get().bytes(u"taken.jpg");
    const std::size_t exif = photo.find("Exif");
    ASSERT_NE(exif, std::string::npos);
    // Starts at the empty file and stops one byte short of the whole photo.
    for (std::size_t length = 0; length < photo.size(); ++length) {
        MemorySource cut(std::string_view(photo).substr(0, length));
        const std::optional<LocalTime> time = timeTaken(cut);
        EXPECT_TRUE(!time || time == kTaken) << length;
        // Such a cut keeps at most 39 bytes from "Exif" on, 33 of them after its six-byte marker.
        // A header (8), an entry count (2), one entry (12) and a date's text (19) already need 41,
        // so no time can be there.
        if (length < exif + 40) {
            EXPECT_EQ(time, std::nullopt) << length;
        }
    }
    for (std::size_t at = 0; at < photo.size(); ++at) {
        for (const char value : {'\0', '\xFF'}) {
            std::string changed = photo;
            changed[at] = value;
            MemorySource source(changed);
            // The result goes unchecked because a changed byte may fall in the date itself and
            // rightly give another time.
            static_cast<void>(timeTaken(source));
        }
    }
}

TEST(TimeTaken, OfFilesBrokenOnDisk) {
    YOLT_NEEDS_PHOTOS();
    const std::string photo = Photos::get().bytes(u"taken.jpg");
    // Skips "Exif" and its two zero bytes to the TIFF header, from which the offsets inside count.
    const std::size_t tiff = photo.find("Exif") + 6;
    const bool intel = photo.compare(tiff, 2, "II") == 0;
    // Writes in the photo's own byte order: 0xFFF0 in two bytes is F0 FF for "II", FF F0
    // otherwise.
    const auto number = [&](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) {
            out += static_cast<char>(value >> (8 * (intel ? i : bytes - 1 - i)) & 0xFF);
        }
        return out;
    };
    TempFolder folder;
    const std::string truncated = photo.substr(0, tiff + 20);
    std::string outside = photo;
    // Bytes 4 to 7 of the header hold the offset of the first directory, now far past the end of
    // the file.
    outside.replace(tiff + 4, 4, number(0x7FFFFFF0, 4));
    std::string counted = photo;
    // Takes only the lowest byte of that offset, first for "II" and last otherwise, so it holds
    // while the directory starts below 256.
    const std::uint32_t ifd0 = static_cast<unsigned char>(photo[tiff + 4 + (intel ? 0 : 3)]);
    counted.replace(tiff + ifd0, 2, number(0xFFFF, 2));
    EXPECT_EQ(readTimeTaken(folder.write(u"truncated.jpg", truncated)), std::nullopt);
    EXPECT_EQ(readTimeTaken(folder.write(u"outside.jpg", outside)), std::nullopt);
    const std::optional<LocalTime> time = readTimeTaken(folder.write(u"counted.jpg", counted));
    // The real entries still come first under the false count of 65535, so finding the time and
    // giving up are both right, but a wrong time is not.
    EXPECT_TRUE(!time || time == kTaken);
    EXPECT_EQ(readTimeTaken(folder.write(u"empty.jpg", "")), std::nullopt);
    EXPECT_EQ(readTimeTaken(folder.makeFolder(u"IMG_0001.JPG")), std::nullopt);
}

}  // namespace
}  // namespace yolt
