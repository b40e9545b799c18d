// The dialog's controls, as the dialog's code touches them: thin wrappers over the messages of
// the standard controls.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace yolt {

// Disabling the control that has the focus first moves the focus on to the next tab stop, as
// the dialog manager does, so the keyboard keeps working.
void enableControl(HWND dialog, int id, bool enabled);

// The control's text (an edit field, a combo box's edit field), at most kMaxTextLength units.
std::u16string controlText(HWND dialog, int id);
void setControlText(HWND dialog, int id, std::u16string_view text);

// List box lines; the list is not sorted, so line i is the i-th added.
void addListLine(HWND dialog, int id, std::u16string_view text);
// Puts `text` in place of line `index` and selects it.
void replaceListLine(HWND dialog, int id, int index, std::u16string_view text);
int listSelection(HWND dialog, int id);  // -1 when no line is selected
void setListSelection(HWND dialog, int id, int index);

// The wait cursor while it lives. A run or an undo that lets the windows paint meanwhile sets it
// again after each time (work_in_progress.h).
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    HCURSOR previous_;
};

// The program's icon ("ICON") as the window's big and small icon: the taskbar and Alt+Tab show it.
void setWindowIcon(HWND window);

// Combo box drop-down items and edit field.
void addComboItem(HWND dialog, int id, std::u16string_view text);
void resetCombo(HWND dialog, int id);                  // empties the list and the edit field
void selectComboItem(HWND dialog, int id, int index);  // shows item `index` in the edit field
void limitComboText(HWND dialog, int id, int limit);

}  // namespace yolt
