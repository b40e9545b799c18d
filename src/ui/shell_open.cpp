/*
 * Hands each open to the sink kept here or, while that is empty, to the shell.
 */
#include "ui/shell_open.h"

#include <shellapi.h>

#include <utility>

#include "platform/wide.h"

namespace yolt {
namespace {
ShellOpenSink theSink;
}

void openForUser(HWND owner, const std::u16string& path) {
    if (theSink) {
        theSink({owner, path});
        return;
    }
    ShellExecuteW(owner, L"open", wide(path), nullptr, nullptr, SW_SHOWNORMAL);
}

ShellOpenSink setShellOpenSink(ShellOpenSink sink) {
    // The old sink goes back to the caller, who can set it again later; an empty one brings back
    // the shell.
    return std::exchange(theSink, std::move(sink));
}

}  // namespace yolt
