// The dialog controls that the program's logic touches. On Windows these act on the real dialog
// (SendDlgItemMessageW and friends); on Linux on an in-memory stand-in (dialog_standin.h) that
// tests drive and inspect. Control ids are in platform/resource.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace yolt {

void enableControl(WindowHandle dialog, int id, bool enabled);
bool isControlEnabled(WindowHandle dialog, int id);

// The control's text (an edit field, a combo box's edit field), at most kMaxTextLength units.
std::u16string controlText(WindowHandle dialog, int id);
void setControlText(WindowHandle dialog, int id, std::u16string_view text);

// List box lines; the list is not sorted, so line i is the i-th added.
void addListLine(WindowHandle dialog, int id, std::u16string_view text);
void insertListLine(WindowHandle dialog, int id, int index, std::u16string_view text);
void deleteListLine(WindowHandle dialog, int id, int index);
int listSelection(WindowHandle dialog, int id);  // -1 when no line is selected
void setListSelection(WindowHandle dialog, int id, int index);

// Combo box drop-down items and edit field.
void addComboItem(WindowHandle dialog, int id, std::u16string_view text);
void resetCombo(WindowHandle dialog, int id);  // empties the list and the edit field
void selectComboItem(WindowHandle dialog, int id,
                     int index);  // shows item `index` in the edit field
void limitComboText(WindowHandle dialog, int id, int limit);

void postDialogMessage(WindowHandle dialog, unsigned message, std::uintptr_t wParam);
void endDialog(WindowHandle dialog, int result);

}  // namespace yolt
