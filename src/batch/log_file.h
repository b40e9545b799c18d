// A log being written: INI records added at its end, each in one write, in the encoding of the
// files this program makes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_io.h"
#include "store/ini_document.h"
#include "store/ini_encoding.h"

namespace yolt {

class LogFile {
  public:
    // A new log holding one section in place of whatever is at `path`, which stays whole until
    // the new log has taken its place.
    static std::optional<LogFile> replace(const std::u16string& path, std::u16string_view section,
                                          std::span<const ProfileEntry> entries);
    // A new, empty log at `path`, whatever was there (a link is removed, never written through).
    static std::optional<LogFile> create(const std::u16string& path);

    [[nodiscard]] bool add(std::u16string_view section, std::span<const ProfileEntry> entries);
    std::uint64_t size() const { return file_.size(); }
    [[nodiscard]] bool truncate(std::uint64_t size) { return file_.truncate(size); }
    [[nodiscard]] bool flush() { return file_.flush(); }

  private:
    explicit LogFile(AppendFile file) : file_(std::move(file)) {}
    AppendFile file_;
};

}  // namespace yolt
