// A log being written: INI records added at its end, in the encoding of the files this program
// makes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "store/ini_document.h"

namespace yolt {

class LogFile {
  public:
    // A section of entries as the log holds it: its lines, encoded. The header line and the
    // entries apart, for a record whose number changes.
    static std::string encode(std::u16string_view section, std::span<const ProfileEntry> entries);
    static void appendHeader(std::string& out, std::u16string_view section);
    static void appendEntries(std::string& out, std::span<const ProfileEntry> entries);

    // A record's lines after its header: "old" and "new".
    static void appendPaths(std::string& out, std::u16string_view oldPath,
                            std::u16string_view newPath);
    // Record number `index`, whole.
    static void appendRecord(std::string& out, int index, std::u16string_view oldPath,
                             std::u16string_view newPath);
    // The count of a rename log, which follows its last record.
    static std::string countSection(int count);

    // A new log holding `records` (encoded sections) in place of whatever is at `path`, which
    // stays whole until the new log has taken its place.
    static std::optional<LogFile> replace(const std::u16string& path, std::string_view records);
    // A new, empty log at `path`, whatever was there (a link is removed, never written through).
    static std::optional<LogFile> create(const std::u16string& path);

    // Adds encoded sections, all or nothing.
    [[nodiscard]] bool add(std::string_view records) { return file_.append(records); }
    std::uint64_t size() const { return file_.size(); }
    [[nodiscard]] bool truncate(std::uint64_t size) { return file_.truncate(size); }
    [[nodiscard]] bool flush() { return file_.flush(); }

  private:
    explicit LogFile(AppendFile file) : file_(std::move(file)) {}
    AppendFile file_;
};

}  // namespace yolt
