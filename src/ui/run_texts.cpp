/*
 * The typed texts win as soon as either box holds something; the selected slot is read only when
 * both are empty, and the pair returned then carries that slot's index.
 */
#include "ui/run_texts.h"

#include "ui/controls.h"
#include "ui/resource.h"

namespace yolt {

std::optional<RunTexts> textsForOk(HWND dialog, const CandidateTable& candidates) {
    RunTexts texts{controlText(dialog, IDC_FIND), controlText(dialog, IDC_REPLACE)};
    const int selected = listSelection(dialog, IDC_CANDIDATES);
    if (texts.search.empty() && texts.replace.empty() && isCandidateIndex(selected)) {
        const Candidate& slot = candidates.slots[static_cast<std::size_t>(selected)];
        texts = {slot.search, slot.replace, selected};
    }
    // Tested a second time because the selected slot may itself be blank.
    if (texts.search.empty() && texts.replace.empty()) {
        return std::nullopt;
    }
    return texts;
}

}  // namespace yolt
