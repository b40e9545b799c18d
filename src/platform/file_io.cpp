#include "platform/file_io.h"

#include <utility>

#include "platform/name_identity.h"

namespace yolt {

bool isScratchFileOf(std::u16string_view name, std::u16string_view fileName) {
    return name.size() > fileName.size() + 2 &&
           name.substr(fileName.size()).starts_with(kScratchMark) &&
           nameIdentity(name.substr(0, fileName.size())) == nameIdentity(fileName);
}

AppendFile::~AppendFile() {
    close();
}

AppendFile::AppendFile(AppendFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), size_(other.size_) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, -1);
        size_ = other.size_;
    }
    return *this;
}

bool AppendFile::append(std::string_view bytes) {
    if (handle_ == -1) {
        return false;
    }
    if (!writeAtEnd(bytes)) {
        // Take back a partial record so the file does not end in half a line.
        if (!truncate(size_)) {
            close();  // the file's end is unknown now: write nothing more to it
        }
        return false;
    }
    size_ += bytes.size();
    return true;
}

}  // namespace yolt
