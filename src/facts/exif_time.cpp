/*
 * Turns an EXIF block into a local time. exifTimeTaken has libexif parse the block, then asks
 * entryTime for one pair of tag and directory after another, and the first date that parseExifDate
 * accepts wins. A tag that is absent, or whose date is refused, just leads on to the next pair.
 * parseExifDate itself needs nothing from libexif.
 */
#include "facts/exif_time.h"

#include <libexif/exif-data.h>

#include <climits>
#include <memory>

namespace yolt {
namespace {

// Lets the unique_ptr in exifTimeTaken give up its reference to the libexif data on whichever path
// it returns.
struct Unref {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// The value of the number written in text[at, at + length), or -1 when it is not all digits.
int number(std::string_view text, std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<LocalTime> entryTime(ExifData& data, ExifIfd ifd, ExifTag tag) {
    const ExifEntry* entry = exif_content_get_entry(data.ifd[ifd], tag);
    if (entry == nullptr || entry->format != EXIF_FORMAT_ASCII || entry->data == nullptr) {
        return std::nullopt;
    }
    // The length comes from the entry, not from a search for a closing zero byte, which damaged
    // data may lack.
    return parseExifDate(std::string_view(reinterpret_cast<const char*>(entry->data), entry->size));
}

}  // namespace

std::optional<LocalTime> parseExifDate(std::string_view text) {
    // The last number read ends at 17 + 2 = 19, so this check keeps each fixed offset below inside
    // the text. Longer text passes, such as a date with its closing zero byte.
    if (text.size() < 19) {
        return std::nullopt;
    }
    const LocalTime time{number(text, 0, 4),  number(text, 5, 2),  number(text, 8, 2),
                         number(text, 11, 2), number(text, 14, 2), number(text, 17, 2)};
    // A field that is not all digits came back as -1 and fails its lower bound, which is why
    // hours, minutes and seconds are compared with 0 too. "0000:00:00 00:00:00" fails at the year.
    if (time.year < 1 || time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 ||
        time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 ||
        time.second > 59) {
        return std::nullopt;
    }
    return time;
}

std::optional<LocalTime> exifTimeTaken(std::string_view block) {
    // libexif takes the length as an unsigned int; a larger block would lose its upper bits in the
    // cast below.
    if (block.empty() || block.size() > UINT_MAX) {
        return std::nullopt;
    }
    const std::unique_ptr<ExifData, Unref> data(exif_data_new());
    if (!data) {
        return std::nullopt;
    }
    // Read only: the fixes that make the data follow the standard are not needed.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(block.data()),
                        static_cast<unsigned int>(block.size()));
    // The tag matters more than the directory: each is sought where the standard puts it, then in
    // the other directory, before a less telling tag is tried.
    const std::pair<ExifTag, ExifIfd> sources[] = {
        {EXIF_TAG_DATE_TIME_ORIGINAL, EXIF_IFD_EXIF},
        {EXIF_TAG_DATE_TIME_ORIGINAL, EXIF_IFD_0},
        {EXIF_TAG_DATE_TIME_DIGITIZED, EXIF_IFD_EXIF},
        {EXIF_TAG_DATE_TIME_DIGITIZED, EXIF_IFD_0},
        {EXIF_TAG_DATE_TIME, EXIF_IFD_0},
        {EXIF_TAG_DATE_TIME, EXIF_IFD_EXIF},
    };
    for (const auto& [tag, ifd] : sources) {
        if (const std::optional<LocalTime> time = entryTime(*data, ifd, tag)) {
            return time;
        }
    }
    return std::nullopt;
}

}  // namespace yolt
