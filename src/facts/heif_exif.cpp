#include "facts/heif_exif.h"

#include <vector>

#include "facts/iso_boxes.h"
#include "facts/jpeg_exif.h"

namespace yolt {
namespace {

// The boxes that list and locate items are read whole, up to this size; real ones are a few
// kilobytes even for images of many tiles.
constexpr std::uint64_t kMostTableBytes = 1 << 20;
// The EXIF data a reader can use lies in its first 64 KiB.
constexpr std::uint64_t kMostExifBytes = 128 * 1024;
// Extents looked at in all, however few bytes each takes to write.
constexpr std::uint64_t kMostExtents = 1 << 20;

// Reads big-endian numbers of 0 to 8 bytes from a table; once it runs out, every read fails.
class Cursor {
  public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t take(std::size_t length) {
        if (!ok_ || length > 8 || bytes_.size() - at_ < length) {
            ok_ = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < length; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes_[at_ + i]);
        }
        at_ += length;
        return value;
    }
    bool ok() const { return ok_; }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

std::optional<std::string> contents(ByteSource& source, const Box& box) {
    if (box.size > kMostTableBytes) {
        return std::nullopt;
    }
    return readBytes(source, box.start, static_cast<std::size_t>(box.size));
}

// The id of the first item of type "Exif" in an "iinf" box's contents.
std::optional<std::uint32_t> exifItem(const std::string& table) {
    Cursor header(table);
    const std::uint64_t version = header.take(1);
    header.take(3);
    const std::size_t entries = version == 0 ? 6 : 8;  // where the "infe" boxes begin
    if (!header.ok() || table.size() < entries) {
        return std::nullopt;
    }
    MemorySource boxes(table);
    std::optional<std::uint32_t> found;
    forEachBox(boxes, entries, table.size(), [&](const Box& box) {
        if (box.type != boxType("infe") || box.size > table.size() - box.start) {
            return true;
        }
        Cursor entry(std::string_view(table).substr(box.start, box.size));
        const std::uint64_t entryVersion = entry.take(1);
        entry.take(3);
        if (entryVersion < 2) {
            return true;  // the oldest entries name no type
        }
        const auto id = static_cast<std::uint32_t>(entry.take(entryVersion == 2 ? 2 : 4));
        entry.take(2);  // protection
        if (entry.take(4) == boxType("Exif") && entry.ok()) {
            found = id;
        }
        return !found;
    });
    return found;
}

struct Extent {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;  // 0: to the end of the file
};

struct Location {
    int method = 0;  // 0: in the file; 1: in the "meta" box's "idat"
    std::vector<Extent> extents;
};

bool validSize(std::uint64_t size) {
    return size == 0 || size == 4 || size == 8;
}

// Where an "iloc" box's contents locate the item.
std::optional<Location> locate(const std::string& table, std::uint32_t item) {
    Cursor at(table);
    const std::uint64_t version = at.take(1);
    at.take(3);
    const std::uint64_t sizes = at.take(1);
    const std::uint64_t offsetSize = sizes >> 4;
    const std::uint64_t lengthSize = sizes & 15;
    const std::uint64_t moreSizes = at.take(1);
    const std::uint64_t baseSize = moreSizes >> 4;
    const std::uint64_t indexSize = version == 1 || version == 2 ? moreSizes & 15 : 0;
    if (version > 2 || !validSize(offsetSize) || !validSize(lengthSize) || !validSize(baseSize) ||
        !validSize(indexSize)) {
        return std::nullopt;
    }
    const std::uint64_t items = at.take(version < 2 ? 2 : 4);
    std::uint64_t extentsSeen = 0;
    for (std::uint64_t i = 0; i < items && at.ok(); ++i) {
        const std::uint64_t id = at.take(version < 2 ? 2 : 4);
        const int method = version == 0 ? 0 : static_cast<int>(at.take(2) & 15);
        const std::uint64_t dataReference = at.take(2);
        const std::uint64_t base = at.take(baseSize);
        const std::uint64_t extents = at.take(2);
        Location location{method, {}};
        for (std::uint64_t e = 0; e < extents && at.ok(); ++e) {
            if (++extentsSeen > kMostExtents) {
                return std::nullopt;
            }
            at.take(indexSize);
            const std::uint64_t offset = at.take(offsetSize);
            const std::uint64_t length = at.take(lengthSize);
            if (offset > UINT64_MAX - base) {
                return std::nullopt;
            }
            location.extents.push_back({base + offset, length});
        }
        if (id == item && at.ok()) {
            // Only data in this file, by offset, or in its "idat" box.
            if (dataReference != 0 || method > 1 || location.extents.empty()) {
                return std::nullopt;
            }
            return location;
        }
    }
    return std::nullopt;
}

// The item's bytes, its extents one after the other, up to kMostExifBytes.
std::optional<std::string> itemBytes(ByteSource& source, const Location& location,
                                     const std::optional<Box>& idat) {
    std::uint64_t base = 0;
    std::uint64_t end = source.size();
    if (location.method == 1) {
        if (!idat) {
            return std::nullopt;
        }
        base = idat->start;
        end = idat->start + idat->size;
    }
    std::string bytes;
    for (const Extent& extent : location.extents) {
        if (extent.offset > end - base) {
            return std::nullopt;
        }
        const std::uint64_t from = base + extent.offset;
        std::uint64_t length = extent.length == 0 ? end - from : extent.length;
        if (length > end - from) {
            return std::nullopt;
        }
        length = std::min(length, kMostExifBytes - bytes.size());
        const std::optional<std::string> part =
            readBytes(source, from, static_cast<std::size_t>(length));
        if (!part) {
            return std::nullopt;
        }
        bytes += *part;
        if (bytes.size() == kMostExifBytes) {
            break;
        }
    }
    return bytes;
}

}  // namespace

std::optional<std::string> heifExifBlock(ByteSource& source) {
    const std::optional<Box> meta = findBox(source, 0, source.size(), boxType("meta"));
    if (!meta || meta->size < 4) {
        return std::nullopt;
    }
    const std::uint64_t begin = meta->start + 4;  // after its version and flags
    const std::uint64_t end = meta->start + meta->size;
    std::optional<Box> iinf;
    std::optional<Box> iloc;
    std::optional<Box> idat;
    forEachBox(source, begin, end, [&](const Box& box) {
        for (auto [type, found] :
             {std::pair{boxType("iinf"), &iinf}, std::pair{boxType("iloc"), &iloc},
              std::pair{boxType("idat"), &idat}}) {
            if (box.type == type && !*found) {
                *found = box;
            }
        }
        return true;
    });
    if (!iinf || !iloc) {
        return std::nullopt;
    }
    const std::optional<std::string> items = contents(source, *iinf);
    const std::optional<std::uint32_t> item = items ? exifItem(*items) : std::nullopt;
    const std::optional<std::string> locations = item ? contents(source, *iloc) : std::nullopt;
    const std::optional<Location> location = locations ? locate(*locations, *item) : std::nullopt;
    const std::optional<std::string> bytes =
        location ? itemBytes(source, *location, idat) : std::nullopt;
    if (!bytes || bytes->size() < 4) {
        return std::nullopt;
    }
    // The item begins with where its TIFF structure begins, after those four bytes; some writers
    // put "Exif\0\0" before it, some leave it out.
    const std::uint64_t skip = bigEndian(reinterpret_cast<const unsigned char*>(bytes->data()), 4);
    if (skip > bytes->size() - 4) {
        return std::nullopt;
    }
    std::string_view tiff = std::string_view(*bytes).substr(4 + skip);
    if (tiff.starts_with(kExifHeader)) {
        tiff.remove_prefix(kExifHeader.size());
    }
    return std::string(kExifHeader) + std::string(tiff);
}

}  // namespace yolt
