/*
 * Carries out the dialog calls on plain fields in memory. The handle is cast back to its
 * StandInDialog, control() finds the record for an id, and list boxes and combo boxes share the
 * same items and selection. These functions keep a selection either at -1 or at the index of an
 * existing item.
 */
#include <algorithm>

#include "platform/dialog.h"
#include "platform/dialog_standin.h"
#include "platform/text.h"

namespace yolt {
namespace {

StandInDialog& standIn(WindowHandle dialog) {
    // The cast is unchecked: the handle must be the address of a live StandInDialog.
    return *static_cast<StandInDialog*>(dialog);
}

StandInControl& control(WindowHandle dialog, int id) {
    // Even a query adds the record when the id is new. A map's references stay valid while other
    // ids are added.
    return standIn(dialog).controls[id];
}

bool validIndex(const StandInControl& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.items.size();
}

}  // namespace

void enableControl(WindowHandle dialog, int id, bool enabled) {
    control(dialog, id).enabled = enabled;
}

bool isControlEnabled(WindowHandle dialog, int id) {
    return control(dialog, id).enabled;
}

std::u16string controlText(WindowHandle dialog, int id) {
    const std::u16string& text = control(dialog, id).text;
    // Only the answer is cut; the stored text keeps its full length.
    return text.substr(0, std::min(text.size(), kMaxTextLength));
}

void setControlText(WindowHandle dialog, int id, std::u16string_view text) {
    control(dialog, id).text = text;
}

void addListLine(WindowHandle dialog, int id, std::u16string_view text) {
    control(dialog, id).items.emplace_back(text);
}

void insertListLine(WindowHandle dialog, int id, int index, std::u16string_view text) {
    StandInControl& list = control(dialog, id);
    if (index >= 0 && static_cast<std::size_t>(index) <= list.items.size()) {
        list.items.insert(list.items.begin() + index, std::u16string(text));
    }
}

void deleteListLine(WindowHandle dialog, int id, int index) {
    StandInControl& list = control(dialog, id);
    if (validIndex(list, index)) {
        list.items.erase(list.items.begin() + index);
        if (list.selection >= static_cast<int>(list.items.size())) {
            list.selection = -1;
        }
    }
}

int listSelection(WindowHandle dialog, int id) {
    return control(dialog, id).selection;
}

void setListSelection(WindowHandle dialog, int id, int index) {
    StandInControl& list = control(dialog, id);
    list.selection = validIndex(list, index) ? index : -1;
}

void addComboItem(WindowHandle dialog, int id, std::u16string_view text) {
    control(dialog, id).items.emplace_back(text);
}

void resetCombo(WindowHandle dialog, int id) {
    StandInControl& combo = control(dialog, id);
    combo.items.clear();
    combo.text.clear();
    combo.selection = -1;
}

void selectComboItem(WindowHandle dialog, int id, int index) {
    StandInControl& combo = control(dialog, id);
    combo.selection = validIndex(combo, index) ? index : -1;
    // A bad index clears the selection but leaves the edit text as it was.
    if (combo.selection >= 0) {
        combo.text = combo.items[static_cast<std::size_t>(index)];
    }
}

void limitComboText(WindowHandle dialog, int id, int limit) {
    control(dialog, id).textLimit = limit;
}

void postDialogMessage(WindowHandle dialog, unsigned message, std::uintptr_t wParam) {
    // Messages are only recorded, in the order posted; nothing handles them here.
    standIn(dialog).posted.push_back({message, wParam});
}

void endDialog(WindowHandle dialog, int result) {
    standIn(dialog).endResult = result;
}

}  // namespace yolt
