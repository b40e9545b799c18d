// Whole-file reading and writing for the profile store: read a file with a stamp that tells
// whether it changed since, append to it, or replace it as a whole without ever leaving it
// half-written. Every write is handed to the operating system before the call returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace yolt {

// Changes whenever the file is replaced, deleted, or written by anyone.
struct FileStamp {
    std::uint64_t identity = 0;  // inode (Linux), creation time (Windows)
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // last write time in the platform's finest unit
    bool operator==(const FileStamp&) const = default;
};

struct FileContents {
    std::string bytes;
    FileStamp stamp;
};

// The file's stamp; nullopt when it does not exist or cannot be read.
std::optional<FileStamp> fileStamp(const std::u16string& path);

// The whole file and its stamp; nullopt when it does not exist or cannot be read.
std::optional<FileContents> readWholeFile(const std::u16string& path);

// A file that records are appended to, one write each. On Linux the descriptor stays open
// between appends; on Windows each append opens and closes the file, because an open handle
// keeps the name of a deleted file taken. Whoever keeps one must make sure it is still the file
// at its path (by its stamp) before appending.
class AppendFile {
  public:
    explicit AppendFile(std::u16string path) : path_(std::move(path)) {}
    ~AppendFile();
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Appends `bytes`, creating the file when missing. Returns the stamp after the write, nullopt
    // on failure (then nothing was appended, as far as the platform tells). Unless `confirm`, the
    // stamp is the one this process can tell without asking (the size grown by the write, the
    // times as they were), which may differ from the file's.
    std::optional<FileStamp> append(std::string_view bytes, bool confirm = true);

  private:
    std::u16string path_;
    std::intptr_t handle_ = -1;  // Linux: the open descriptor
    FileStamp known_;            // Linux: the stamp after the last write
};

// One append to a file that is not kept open.
std::optional<FileStamp> appendToFile(const std::u16string& path, std::string_view bytes);

// Replaces the file's contents with `bytes` by writing a new file beside it and swapping it in, so
// a crash leaves either the old or the new file. Returns the stamp of the new file.
std::optional<FileStamp> replaceWholeFile(const std::u16string& path, std::string_view bytes);

}  // namespace yolt
