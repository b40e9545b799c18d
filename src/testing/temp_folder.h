// Test helper: a real, empty temporary folder, removed with everything in it when it goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native_path.h"

namespace yolt {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder itself, and `relative` inside it (with the platform's separators).
    const std::u16string& path() const { return path_; }
    std::u16string path(std::u16string_view relative) const;

    // Creates a file (and its missing parent folders) holding `bytes`; returns its path.
    std::u16string write(std::u16string_view relative, std::string_view bytes = "") const;
    std::u16string makeFolder(std::u16string_view relative) const;
    std::string read(std::u16string_view relative) const;
    bool exists(std::u16string_view relative) const;

    // The names of the files under the folder, relative and sorted, "/"-separated.
    std::vector<std::u16string> files() const;
    // The same with the folders under it too, each ending in "/".
    std::vector<std::u16string> tree() const;

  private:
    std::u16string path_;
};

}  // namespace yolt
