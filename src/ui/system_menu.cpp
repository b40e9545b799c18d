/*
 * Adds one item to a window's system menu at the place its number calls for. The menu itself is
 * the only state: each call scans it for items added before, so the calls may come in any order.
 */
#include "ui/system_menu.h"

#include <string>

#include "platform/wide.h"

namespace yolt {
namespace {

bool isOwnItem(UINT id) {
    // Separators report 0 and submenus report the largest UINT, so both fall outside this range,
    // as do the system's commands from SC_SIZE up.
    return id >= kPreviewMenuItem && id < SC_SIZE;
}

}  // namespace

void addSystemMenuItem(HWND dialog, UINT id, std::u16string_view text, bool checked) {
    const HMENU menu = GetSystemMenu(dialog, FALSE);
    // A string_view need not end in a NUL, which the menu calls rely on.
    const std::u16string terminated(text);
    const UINT flags = MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED);
    bool ownItems = false;
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        const UINT other = GetMenuItemID(menu, position);
        if (!isOwnItem(other)) {
            continue;
        }
        ownItems = true;
        // With 0x0100 and 0x0120 present, 0x0110 goes in before 0x0120.
        if (other > id) {
            InsertMenuW(menu, static_cast<UINT>(position), MF_BYPOSITION | flags, id,
                        wide(terminated));
            return;
        }
    }
    // Only the first own item brings the separator; later ones find an own item in the scan.
    if (!ownItems) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    AppendMenuW(menu, flags, id, wide(terminated));
}

}  // namespace yolt
