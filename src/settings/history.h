// The twenty most recent search and replacement texts, newest first, kept in the settings file
// (sections "fnd" and "rep") and offered by the two combo boxes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace yolt {

inline constexpr int kHistorySize = 20;

struct HistoryTable {
    std::array<std::u16string, kHistorySize> findTexts;     // search texts
    std::array<std::u16string, kHistorySize> replaceTexts;  // replacement texts
    int findCount = 0;                                      // as stored; may exceed kHistorySize
    int replaceCount = 0;                                   // as stored
};

// The texts a list shows: min(count, 20) of them, empty ones included.
std::vector<std::u16string> shownSearches(const HistoryTable& table);
std::vector<std::u16string> shownReplacements(const HistoryTable& table);

// Both counts and up to twenty texts of each list.
HistoryTable loadHistory(const std::u16string& settings);

// After a run that renamed something: puts the run's texts at the top of both lists, in the table
// and in the settings file (dropping empty texts and repeats of them, at most twenty each), so a
// second run in the same dialog starts from them. False when the settings file could not be
// written; the table holds the new lists all the same.
[[nodiscard]] bool updateHistory(HistoryTable& table, std::u16string_view search,
                                 std::u16string_view replace, const std::u16string& settings);

// "履歴クリア": forgets both lists, in the table and in the settings file. The counts in the table
// stay as they were.
[[nodiscard]] bool clearHistory(HistoryTable& table, const std::u16string& settings);

}  // namespace yolt
