// Test helper: the live preview of a dialog under test, as the user sees it (its window, its rows,
// its status line), and waits until it shows what a test expects.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/text.h"
#include "platform/wide.h"
#include "ui/dialog_harness.h"

namespace yolt {

inline constexpr std::u16string_view kPreviewTitle = u"変換プレビュー";

// One row as the list shows it: old name, new name, reason, folder.
using Row = std::vector<std::u16string>;

inline BOOL CALLBACK findPreview(HWND window, LPARAM found) {
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (fromWide(title) != kPreviewTitle) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The preview window the dialog's thread made, shown or not; null when there is none.
inline HWND preview(const DialogHarness& dialog) {
    HWND found = nullptr;
    EnumThreadWindows(GetWindowThreadProcessId(dialog.window(), nullptr), findPreview,
                      reinterpret_cast<LPARAM>(&found));
    return found;
}

inline HWND list(HWND window) {
    return FindWindowExW(window, nullptr, WC_LISTVIEWW, nullptr);
}

// Asked with the buffer's size: the dialog's thread may set a longer text between asking its
// length and asking for it, and SB_GETTEXTW would write past a buffer made to the first.
inline std::u16string status(HWND window) {
    const HWND bar = FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr);
    wchar_t text[512] = {};
    SendMessageW(bar, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return fromWide(text);
}

// The rows in the order the list shows them.
inline std::vector<Row> rows(HWND window) {
    const HWND view = list(window);
    const auto count = static_cast<int>(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
    std::vector<Row> rows;
    for (int item = 0; item < count; ++item) {
        Row row;
        for (int column = 0; column < 4; ++column) {
            wchar_t text[300] = {};
            LVITEMW cell{};
            cell.iSubItem = column;
            cell.pszText = text;
            cell.cchTextMax = 300;
            SendMessageW(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(item),
                         reinterpret_cast<LPARAM>(&cell));
            row.push_back(fromWide(text));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

inline std::vector<Row> sortedRows(HWND window) {
    std::vector<Row> sorted = rows(window);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Waits until the status line says `expected`; true when it came to.
inline bool statusBecomes(HWND window, std::u16string_view expected) {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (status(window) == expected) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the status line stayed \"" << toUtf8(status(window)) << "\", not \""
                  << toUtf8(expected) << "\"";
    return false;
}

// Waits until the rows, in any order, are `expected`; true when they came to.
inline bool rowsBecome(HWND window, std::vector<Row> expected) {
    std::sort(expected.begin(), expected.end());
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (sortedRows(window) == expected) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "the rows stayed " << sortedRows(window).size() << " other rows";
    return false;
}

}  // namespace yolt
