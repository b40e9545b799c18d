// The time taken, found in containers made here byte by byte: JPEG segments, TIFF headers, the
// boxes of HEIF images and MP4 movies; whole and broken in the ways hostile files break them.
#include <gtest/gtest.h>

#include <map>

#include "facts/exif_time.h"
#include "facts/time_taken.h"
#include "platform/file_times.h"

namespace yolt {
namespace {

constexpr LocalTime kTaken{2024, 5, 6, 7, 8, 9};
// Movie headers count seconds from 1904, Unix time from 1970; the second number is the distance
// between them. The sum, 3797824089, still fits the 32 bits of a version 0 header.
constexpr std::uint32_t kMovieTime = 1'714'979'289u + 2'082'844'800u;  // 2024-05-06 07:08:09 UTC

// Writes the highest byte first: 258 in 4 bytes is 00 00 01 02. Bytes of the value above the given
// width are dropped.
std::string bigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    }
    return out;
}

// The smallest TIFF structure with a time: IFD0 points to the EXIF IFD, whose one entry `tag`
// (DateTimeOriginal unless said) holds `date`.
std::string tiff(bool bigEndianOrder, std::string_view date, std::uint16_t tag = 0x9003) {
    // Little-endian is the same bytes reversed: 42 in 2 bytes is 00 2A after "MM" and 2A 00 after
    // "II".
    const auto number = [&](std::uint32_t value, int bytes) {
        std::string out = bigEndian(value, bytes);
        return bigEndianOrder ? out : std::string(out.rbegin(), out.rend());
    };
    // The header takes 8 bytes, so IFD0 begins at offset 8. The tests for broken files patch
    // fields at fixed offsets, so a change of this layout must be carried over to them.
    std::string bytes = (bigEndianOrder ? "MM" : "II") + number(42, 2) + number(8, 4);
    // An IFD with one entry takes 2 + 12 + 4 = 18 bytes: the count, the entry and the offset of
    // the next IFD (0 for none). IFD0 therefore ends at 8 + 18 = 26, where its entry says the EXIF
    // IFD is.
    bytes += number(1, 2) + number(0x8769, 2) + number(4, 2) + number(1, 4) + number(26, 4) +
             number(0, 4);
    // This IFD also takes 18 bytes, so the date lies at 26 + 18 = 44. Its type 2 is text, and its
    // count of 20 is the 19 characters of a date with the closing NUL.
    bytes +=
        number(1, 2) + number(tag, 2) + number(2, 2) + number(20, 4) + number(44, 4) + number(0, 4);
    return bytes + std::string(date) + std::string(1, '\0');
}

// The length is given because a literal without one would end at its first NUL.
const std::string kExif = std::string("Exif\0\0", 6) + tiff(false, "2024:05:06 07:08:09");

// The length field counts its own two bytes but not the marker: a payload of 14 bytes is written
// with length 16.
std::string segment(unsigned char marker, std::string_view payload) {
    return "\xFF" + std::string(1, static_cast<char>(marker)) + bigEndian(payload.size() + 2, 2) +
           std::string(payload);
}

// `beforeExif` goes in as raw bytes, not wrapped in a segment, so a caller can pass a whole
// segment or bare fill bytes. The EXIF segment comes before the scan, after which there are no
// more segments here.
std::string jpeg(std::string_view beforeExif = "", std::string_view exif = kExif) {
    return "\xFF\xD8" + segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14)) +
           std::string(beforeExif) + segment(0xE1, exif) + segment(0xDB, std::string(65, '\1')) +
           segment(0xDA, std::string("\1\1\0\0\x3F\0", 6)) + "scan data\xFF\xD9";
}

// A box's size includes its header of 8 bytes, so a payload of 4 gives 12.
std::string box(std::string_view type, std::string_view payload) {
    return bigEndian(payload.size() + 8, 4) + std::string(type) + std::string(payload);
}

// The payload follows one byte of version and three of flags, which are zero here.
std::string fullBox(std::string_view type, int version, std::string_view payload) {
    return box(type, std::string(1, static_cast<char>(version)) + std::string(3, '\0') +
                         std::string(payload));
}

// Version 1 widens the two times and the duration to 8 bytes, while the time scale keeps 4. Any
// other version gets the narrow layout, so version 2 differs from version 0 in its version byte
// alone.
std::string movieHeader(int version, std::uint64_t created) {
    const int wide = version == 1 ? 8 : 4;
    return fullBox("mvhd", version,
                   bigEndian(created, wide) + bigEndian(created, wide) + bigEndian(1000, 4) +
                       bigEndian(100, wide) + std::string(80, '\0'));
}

// The movie box comes last, so its header is reached by stepping over `before` and the frames.
std::string movie(const std::string& header, std::string_view before = "") {
    return box("ftyp", "isom\0\0\2\0isomiso2mp41") + std::string(before) + box("mdat", "frames") +
           box("moov", header + box("trak", "..."));
}

// An EXIF item starts with the distance from the end of this number to the TIFF header: 6, to pass
// over "Exif" and its two NULs.
const std::string kExifItem = std::string("\0\0\0\6", 4) + kExif;

// A HEIF image whose item 2 is its EXIF data: in "mdat" (construction method 0) or in the
// "meta" box's "idat" (1), at `offset` (nullopt: where it is) with `length` (nullopt: its own),
// offsets written in `offsetSize` bytes.
std::string heif(int method = 0, std::optional<std::uint32_t> offset = {},
                 std::optional<std::uint32_t> length = {}, int offsetSize = 4,
                 const std::string& exif = kExifItem) {
    const std::string ftyp = box("ftyp", std::string("heic\0\0\0\0mif1heic", 16));
    // Item 1 is the picture and item 2 the EXIF data, so the item has to be found by its type and
    // not by being first. The NUL after each type is an empty item name.
    const std::string iinf = fullBox(
        "iinf", 0,
        bigEndian(2, 2) + fullBox("infe", 2, bigEndian(1, 2) + bigEndian(0, 2) + "hvc1" + '\0') +
            fullBox("infe", 2, bigEndian(2, 2) + bigEndian(0, 2) + "Exif" + '\0'));
    // The first byte holds the size of offsets in its high half and of lengths in its low half:
    // 0x44 for 4 and 4, 0x84 for 8 and 4. An `offsetSize` of 3 changes that byte alone; the offset
    // itself still takes 4 bytes.
    const auto iloc = [&](std::uint32_t at) {
        return fullBox("iloc", 1,
                       std::string(1, static_cast<char>(offsetSize << 4 | 4)) + '\0' +
                           bigEndian(1, 2) + bigEndian(2, 2) + bigEndian(method, 2) +
                           bigEndian(0, 2) + bigEndian(1, 2) +
                           bigEndian(offset.value_or(at), offsetSize == 8 ? 8 : 4) +
                           bigEndian(length.value_or(exif.size()), 4));
    };
    const std::string idat = method == 1 ? box("idat", exif) : "";
    const auto meta = [&](std::uint32_t at) {
        return fullBox("meta", 0,
                       fullBox("hdlr", 0, bigEndian(0, 4) + "pict" + std::string(13, '\0')) + iinf +
                           iloc(at) + idat);
    };
    // The place of the EXIF data depends on the size of "meta", which itself holds that place. A
    // first build with 0 gives the size, which stays the same because the offset's width does not
    // depend on its value.
    const std::size_t metaSize = meta(0).size();
    // Method 0 counts from the start of the file, past both boxes and the 8 bytes of the "mdat"
    // header. Method 1 counts from the start of the "idat" payload, so it is 0.
    const auto at = static_cast<std::uint32_t>(method == 1 ? 0 : ftyp.size() + metaSize + 8);
    return ftyp + meta(at) + (method == 1 ? "" : box("mdat", exif));
}

std::optional<LocalTime> taken(std::string_view bytes) {
    MemorySource source(bytes);
    return timeTaken(source);
}

// The second is the one in kMovieTime, counted from 1970. It goes through localCalendarTime
// because a movie header holds UTC, so the expected hour can differ from kTaken's with the
// machine's time zone.
std::optional<LocalTime> movieTime() {
    std::optional<CalendarTime> local = localCalendarTime(1'714'979'289);
    return LocalTime{local->year, local->month,  local->day,
                     local->hour, local->minute, local->second};
}

// Overwrites as many bytes as `with` has, so whatever lies behind keeps its offset. A place past
// the end makes replace throw: a find that fails stops the test instead of leaving the file whole.
// Bytes with a NUL among them must come as a string of given length.
std::string replaced(std::string bytes, std::size_t at, std::string_view with) {
    return bytes.replace(at, with.size(), with);
}

TEST(Containers, FindTheTimeInEachKindOfFile) {
    const std::string image = heif();
    const std::string xmp = segment(0xE1, "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>");
    // EXIF dates are expected as written, movie times through movieTime. A box size of 1 means
    // that the real one follows in 8 bytes: the "free" box is 16 bytes of header and 4 of payload,
    // hence 20.
    const struct {
        const char* what;
        std::string bytes;
        std::optional<LocalTime> expected;
    } cases[] = {
        {"JPEG", jpeg(), kTaken},
        {"JPEG, XMP before EXIF", jpeg(xmp), kTaken},
        {"JPEG, fill bytes before a marker", jpeg("\xFF\xFF"), kTaken},
        {"JPEG, DateTimeDigitized",
         jpeg("", "Exif" + std::string(2, '\0') + tiff(false, "2023:01:02 03:04:05", 0x9004)),
         LocalTime{2023, 1, 2, 3, 4, 5}},
        {"JPEG without EXIF", "\xFF\xD8" + segment(0xDA, "x") + "\xFF\xD9", std::nullopt},
        {"TIFF, little-endian", tiff(false, "2024:05:06 07:08:09"), kTaken},
        {"TIFF, big-endian", tiff(true, "2024:05:06 07:08:09"), kTaken},
        {"HEIF, EXIF in mdat", image, kTaken},
        {"HEIF, EXIF in idat", heif(1), kTaken},
        {"HEIF, EXIF item without Exif\\0\\0",
         heif(0, {}, {}, 4, std::string(4, '\0') + tiff(true, "2024:05:06 07:08:09")), kTaken},
        {"HEIF, 64-bit offsets", heif(0, {}, {}, 8), kTaken},
        {"MP4, header version 0", movie(movieHeader(0, kMovieTime)), movieTime()},
        {"MP4, header version 1", movie(movieHeader(1, kMovieTime)), movieTime()},
        {"MP4, a 64-bit box before the movie",
         movie(movieHeader(0, kMovieTime), bigEndian(1, 4) + "free" + bigEndian(20, 8) + "4444"),
         movieTime()},
        {"MP4, the movie box reaching to the end (size 0)",
         box("ftyp", "isom") + bigEndian(0, 4) + "moov" + movieHeader(0, kMovieTime), movieTime()},
        {"MP4 without a time", movie(movieHeader(0, 0)), std::nullopt},
        {"text", "2024:05:06 07:08:09", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(taken(c.bytes), c.expected);
    }
}

TEST(Containers, HostileFilesHaveNoTimeAndAreNeverReadPastTheirEnd) {
    const std::string good = jpeg();
    // "Exif" is at 24: 2 bytes of start marker, 18 of the JFIF segment, 4 of marker and length. So
    // `exifAt - 2` is the EXIF segment's length, and a cut at `exifAt - 1` keeps half of it.
    const std::size_t exifAt = good.find("Exif");
    // Offsets in the TIFF structure count from here: 4 is the pointer to IFD0, 8 + 2 + 8 = 18 the
    // value of its entry, the EXIF IFD's place, and 26 + 2 + 8 = 36 the place of the date.
    const std::size_t tiffAt = exifAt + 6;
    // A box's size is in the 4 bytes before its type, hence the `- 4` in the patches below.
    const std::string image = heif();
    // With 100 bytes cut from the end, the 11 of "trak" are gone and 19 of the 108 of "mvhd"
    // remain. The creation time is still among them, yet a box that is not whole must give no
    // time.
    const std::string mp4 = movie(movieHeader(0, kMovieTime));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"JPEG cut inside its EXIF segment", good.substr(0, exifAt + 30)},
        {"JPEG cut inside a segment's length", good.substr(0, exifAt - 1)},
        {"JPEG whose EXIF segment is longer than the file", replaced(good, exifAt - 2, "\xFF\xF0")},
        {"JPEG with a segment shorter than its length", replaced(good, 4, std::string(2, '\0'))},
        {"JPEG whose first IFD lies outside the EXIF block",
         replaced(good, tiffAt + 4, "\xF0\xFF\xFF\x7F")},
        {"JPEG whose EXIF IFD lies outside the block",
         replaced(good, tiffAt + 8 + 2 + 8, std::string("\x00\xFF\x00\x00", 4))},
        {"JPEG whose date lies outside the block",
         replaced(good, tiffAt + 26 + 2 + 8, std::string("\xFF\xFF\x00\x00", 4))},
        {"JPEG whose date is no date",
         jpeg("", "Exif" + std::string(2, '\0') + tiff(false, "    :  :     :  :  "))},
        {"JPEG whose date is zeros",
         jpeg("", "Exif" + std::string(2, '\0') + tiff(false, "0000:00:00 00:00:00"))},
        {"TIFF whose first IFD lies outside it",
         replaced(tiff(false, "2024:05:06 07:08:09"), 4, std::string("\xFF\xFF\x00\x00", 4))},
        {"TIFF of another magic number", replaced(tiff(false, "2024:05:06 07:08:09"), 2, "+")},
        {"HEIF whose EXIF item goes past the file", heif(0, {}, 100000)},
        {"HEIF whose EXIF item lies past the file", heif(0, 100000)},
        {"HEIF whose EXIF item begins past its TIFF structure",
         heif(0, {}, {}, 4, std::string("\0\0\xFF\xFF", 4) + kExif)},
        {"HEIF with offsets of 3 bytes", heif(0, {}, {}, 3)},
        {"HEIF in idat, located past it", heif(1, 4000)},
        {"HEIF cut inside its boxes", image.substr(0, image.size() / 2)},
        {"HEIF whose meta box is larger than the file",
         replaced(image, image.find("meta") - 4, std::string("\x10\0\0\0", 4))},
        {"MP4 whose box is smaller than its header",
         replaced(mp4, mp4.find("mdat") - 4, std::string("\0\0\0\4", 4))},
        {"MP4 whose 64-bit box is larger than the file",
         movie(movieHeader(0, kMovieTime), bigEndian(1, 4) + "free" + bigEndian(1ull << 62, 8))},
        {"MP4 whose movie box holds one larger than itself",
         box("ftyp", "isom") + box("moov", bigEndian(200, 4) + "mvhd" + std::string(20, '\0'))},
        {"MP4 with a header of version 2", movie(movieHeader(2, kMovieTime))},
        {"MP4 cut inside its header", mp4.substr(0, mp4.size() - 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(taken(c.bytes), std::nullopt);
    }
    // A huge count of entries: the reader takes the entries that are there, or none.
    const std::string counted = replaced(good, tiffAt + 8, "\xFF\xFF");
    // The count now says 65535, but the one real entry still comes first. Finding kTaken and
    // giving up are both accepted; a time made from the bytes behind it is not.
    const std::optional<LocalTime> time = taken(counted);
    EXPECT_TRUE(!time || time == kTaken);
}

// A source as large as a long video, all zeros but for the parts given, that counts what it
// reads.
class LargeSource final : public ByteSource {
  public:
    LargeSource(std::uint64_t size, std::map<std::uint64_t, std::string> parts)
        : size_(size), parts_(std::move(parts)) {}
    std::uint64_t size() const override { return size_; }
    // Copies the overlap of the range with each part over a ground of zeros. A part at 100, read
    // from 98 for 4 bytes, puts its first two bytes into into[2] and into[3].
    bool read(std::uint64_t offset, std::size_t count, unsigned char* into) override {
        if (!within(size_, offset, count)) {
            return false;
        }
        // Counted after the bounds check, so a refused read adds nothing.
        bytesRead += count;
        for (std::size_t i = 0; i < count; ++i) {
            into[i] = 0;
        }
        for (const auto& [at, bytes] : parts_) {
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                if (at + i >= offset && at + i < offset + count) {
                    into[at + i - offset] = static_cast<unsigned char>(bytes[i]);
                }
            }
        }
        return true;
    }
    std::uint64_t bytesRead = 0;

  private:
    std::uint64_t size_;
    std::map<std::uint64_t, std::string> parts_;
};

TEST(Containers, ALargeFileIsReadOnlyWhereItsTimeIs) {
    // 8 GiB is more than 32 bits can hold, so the offsets and the "mdat" size must be handled in
    // 64 bits.
    constexpr std::uint64_t kSize = 8ull << 30;
    const std::string ftyp = box("ftyp", "isom");
    const std::string moov = box("moov", movieHeader(0, kMovieTime));
    // What is left for "mdat", its own 16 bytes of header included: 8589934592 - 12 - 116 =
    // 8589934464. The box thus ends exactly where the movie box begins.
    const std::uint64_t mdatSize = kSize - ftyp.size() - moov.size();
    LargeSource video(kSize, {{0, ftyp + bigEndian(1, 4) + "mdat" + bigEndian(mdatSize, 8)},
                              {kSize - moov.size(), moov}});
    EXPECT_EQ(timeTaken(video), movieTime());
    // Shows that the reader jumped over the frames: going through them would count gigabytes.
    EXPECT_LT(video.bytesRead, 1024u);

    const std::string photo = jpeg();
    LargeSource jpegWithMore(kSize, {{0, photo}});
    EXPECT_EQ(timeTaken(jpegWithMore), kTaken);
    EXPECT_LT(jpegWithMore.bytesRead, 1024u);

    LargeSource raw(kSize, {{0, tiff(false, "2024:05:06 07:08:09")}});
    EXPECT_EQ(timeTaken(raw), kTaken);
    // A TIFF structure may be read as one block of up to 64 KiB, though this one has just 44 + 20
    // = 64 bytes.
    EXPECT_LE(raw.bytesRead, 64u * 1024);
}

TEST(ExifDate, ReadsDatesAndRefusesWhatIsNone) {
    // The fields are tried just outside their ranges: month 13, day 0, hour 24, minute 60, and
    // second 60, so a leap second is refused too. Other separators and a closing NUL are accepted;
    // a missing or non-digit second is not.
    const std::pair<std::string_view, std::optional<LocalTime>> cases[] = {
        {"2024:05:06 07:08:09", kTaken},
        {std::string_view("2024:05:06 07:08:09\0", 20), kTaken},
        {"2024-05-06T07:08:09", kTaken},
        {"1999:12:31 23:59:59", LocalTime{1999, 12, 31, 23, 59, 59}},
        {"0000:00:00 00:00:00", std::nullopt},
        {"    :  :     :  :  ", std::nullopt},
        {"2024:13:06 07:08:09", std::nullopt},
        {"2024:05:00 07:08:09", std::nullopt},
        {"2024:05:06 24:08:09", std::nullopt},
        {"2024:05:06 07:60:09", std::nullopt},
        {"2024:05:06 07:08:60", std::nullopt},
        {"2024:05:06 07:08", std::nullopt},
        {"2024:05:06 07:08:0x", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(parseExifDate(text), expected);
    }
}

}  // namespace
}  // namespace yolt
