// A log being written: INI records added at its end, in the encoding of the files this program
// makes, through the one INI line writer of the store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "batch/rename_log.h"
#include "platform/file_io.h"
#include "store/ini_line.h"

namespace yolt {

class LogFile {
  public:
    // INI lines as the log holds them, added to `out`: entries, a record's header (its number)
    // and its lines after it, and the whole of record number `index`.
    static void appendEntries(std::string& out, std::span<const ProfileEntry> entries);
    static void appendRecordHeader(std::string& out, std::size_t index);
    static void appendRecordLines(std::string& out, std::u16string_view oldPath,
                                  std::u16string_view newPath);
    static void appendRecord(std::string& out, std::size_t index, std::u16string_view oldPath,
                             std::u16string_view newPath);
    // The count of a rename log, which follows its last record, and which way its renames go.
    static std::string countSection(int count, LogDirection direction);

    // A new log holding `records` (encoded) in place of whatever is at `path`, which stays whole
    // until the new log has taken its place.
    static std::optional<LogFile> replace(const std::u16string& path, std::string_view records);
    // A new, empty log at `path`, whatever was there (a link is removed, never written through);
    // where it cannot be made, `error` says why.
    static std::optional<LogFile> create(const std::u16string& path, SystemError* error = nullptr);
    // The log at `path` as it is, to add to.
    static std::optional<LogFile> open(const std::u16string& path);

    // Adds encoded records, all or nothing.
    [[nodiscard]] bool add(std::string_view records) { return file_.append(records); }
    std::uint64_t size() const { return file_.size(); }
    [[nodiscard]] bool truncate(std::uint64_t size) { return file_.truncate(size); }
    [[nodiscard]] bool flush() { return file_.flush(); }

  private:
    explicit LogFile(AppendFile file) : file_(std::move(file)) {}
    static void appendHeader(std::string& out, std::u16string_view section);
    AppendFile file_;
};

}  // namespace yolt
