#include "ui/callback_guard.h"

#include <atomic>
#include <string>

#include "ui/dialog_session.h"
#include "ui/dialog_text.h"
#include "ui/message_box.h"

namespace yolt {
namespace {

std::atomic<bool> reporting{false};

// The program's caption, its base path, as the main dialog's session holds it.
std::u16string captionOf(HWND dialog) {
    wchar_t className[8] = {};
    if (dialog == nullptr || GetClassNameW(dialog, className, 8) == 0 ||
        std::wstring_view(className) != L"#32770") {
        return u"";
    }
    const auto* session =
        reinterpret_cast<const DialogSession*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return session == nullptr ? u"" : session->files.basePath;
}

}  // namespace

void reportInternalError(HWND window, std::string_view detail) noexcept {
    if (reporting.exchange(true)) {
        return;
    }
    try {
        std::u16string text = dialogText(Word::InternalErrorMessage);
        if (!detail.empty()) {
            text += u"\n\n";
            for (const char unit : detail) {  // its bytes as they are: it may not be UTF-8
                text += static_cast<char16_t>(static_cast<unsigned char>(unit));
            }
        }
        const HWND dialog = window == nullptr ? nullptr : GetAncestor(window, GA_ROOTOWNER);
        showWarning(dialog, captionOf(dialog), text);
    } catch (...) {
        // Nothing more can be told.
    }
    reporting = false;
}

}  // namespace yolt
