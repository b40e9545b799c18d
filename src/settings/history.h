// The twenty most recent search and replacement texts, newest first, kept in the settings file
// (sections "fnd" and "rep") and offered by the two combo boxes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace yolt {

inline constexpr int kHistorySize = 20;

struct HistoryTable {
    std::array<std::u16string, kHistorySize> searches;
    std::array<std::u16string, kHistorySize> replacements;
    int findCount = 0;     // as stored; may exceed kHistorySize
    int replaceCount = 0;  // as stored
};
HistoryTable& historyTable();

// Empties the table, then reads both counts and up to twenty texts of each list.
void readHistory();

// readHistory, then the combo boxes: their edit limits, their items, item 0 shown.
void loadHistory(WindowHandle dialog);

// After a run that renamed something: puts the run's texts at the top of both stored lists
// (dropping empty texts and repeats of them, at most twenty each). The table in memory keeps the
// texts it was loaded with; only its counts follow the stored lists.
void updateHistory(std::u16string_view search, std::u16string_view replace);

// "履歴クリア": forgets both lists, in memory, in the combo boxes and in the settings file. The
// counts in memory stay as they were.
void clearHistory(WindowHandle dialog);

}  // namespace yolt
