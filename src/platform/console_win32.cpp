/*
 * Sends text to a standard handle in one of two ways, chosen by whether the handle has a console
 * mode: converted to UTF-16, or as the bytes it was given.
 */
#include <windows.h>

#include "platform/console.h"
#include "platform/text.h"

namespace yolt {
namespace {

HANDLE handleOf(Stream stream) {
    return GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

void writeToConsole(Stream stream, std::string_view utf8) {
    const HANDLE handle = handleOf(stream);
    if (isConsole(handle)) {
        const std::u16string text = toUtf16(utf8);
        DWORD written = 0;
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    while (!utf8.empty()) {
        DWORD written = 0;
        // WriteFile may take only part of the bytes, so the loop goes on with the rest and gives
        // up on an error or no progress.
        if (!WriteFile(handle, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr) ||
            written == 0) {
            return;
        }
        utf8.remove_prefix(written);
    }
}

bool showsColour(Stream stream) {
    const HANDLE handle = handleOf(stream);
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode)) {
        return false;
    }
    // The bit is added to the modes already set; a console that refuses it gets no colour.
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace yolt
