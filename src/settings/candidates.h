// The ten registered search/replacement pairs, kept in the settings file (sections "0" to "9")
// and shown as the lines of the candidate list.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace yolt {

inline constexpr int kCandidateCount = 10;

struct Candidate {
    std::u16string search;
    std::u16string replace;
};

struct CandidateTable {
    std::array<Candidate, kCandidateCount> slots;
};
CandidateTable& candidateTable();

// Empties every slot, then reads all ten from the settings file (a slot without a section reads
// as two empty texts).
void readCandidates();

// readCandidates, then one list line per slot, line 0 selected.
void loadCandidates(WindowHandle dialog);

// "%d :  [%s] -> [%s]": the slot number, its search text and its replacement text, whole however
// long they are.
std::u16string candidateLine(int index, const Candidate& candidate);

// The buttons "編集", "登録" and "削除": act on the selected line, if any.
void editCandidate(WindowHandle dialog);
void registerCandidate(WindowHandle dialog);
void deleteCandidate(WindowHandle dialog);

// Runs slot `index` (a double-click, a digit typed in the list, or OK with both texts empty) when
// the program has argument paths and the slot is not empty; ends the dialog with 1 when the run
// succeeds. Indexes outside 0..9 do nothing.
void runCandidate(WindowHandle dialog, int index);

// The selected slot when both typed texts are empty (the OK button's fallback): fills `search`
// and `replace` from it. Returns false, changing nothing, when a text was typed or no line is
// selected.
bool takeSelectedCandidate(WindowHandle dialog, std::u16string& search, std::u16string& replace);

}  // namespace yolt
