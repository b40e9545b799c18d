// The texts OK runs, read off the dialog: the run and the live preview take them from here alike.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "settings/candidates.h"

namespace yolt {

struct RunTexts {
    std::u16string search;
    std::u16string replace;
    int candidate = -1;  // the candidate slot they come from; -1 for the typed texts
};

// The two typed texts or, when both are empty, the selected candidate's; nullopt when that leaves
// nothing to run.
std::optional<RunTexts> textsForOk(HWND dialog, const CandidateTable& candidates);

}  // namespace yolt
