// The dialog's own items in its system menu (Alt+Space), below the system's, after a separator:
// "プレビュー", "オプション…" and "変換の履歴…", in that order whichever is added first.
#pragma once

#include <windows.h>

#include <string_view>

namespace yolt {

// Multiples of 16, below the system's own commands; the order of the numbers is the order shown.
inline constexpr UINT kPreviewMenuItem = 0x0100;
inline constexpr UINT kOptionsMenuItem = 0x0110;
inline constexpr UINT kHistoryMenuItem = 0x0120;

// Puts item `id` among the dialog's own, in the order of their numbers.
void addSystemMenuItem(HWND dialog, UINT id, std::u16string_view text, bool checked = false);

// Whether a WM_SYSCOMMAND's wParam is item `id`.
inline bool isSystemMenuItem(WPARAM command, UINT id) {
    return (command & 0xFFF0) == id;
}

}  // namespace yolt
