#include "settings/candidates.h"

#include "batch/profile_store.h"
#include "batch/program_files.h"
#include "batch/rename_run.h"
#include "platform/dialog.h"
#include "platform/resource.h"

namespace yolt {
namespace {

CandidateTable theTable;

constexpr std::u16string_view kSearchKey = u"fnd";
constexpr std::u16string_view kReplaceKey = u"rep";

bool isSlot(int index) {
    return index >= 0 && index < kCandidateCount;
}

Candidate& slot(int index) {
    return theTable.slots[static_cast<std::size_t>(index)];
}

// Puts the slot's new line in place of the old one and keeps it selected.
void replaceLine(WindowHandle dialog, int index) {
    deleteListLine(dialog, IDC_CANDIDATES, index);
    insertListLine(dialog, IDC_CANDIDATES, index, candidateLine(index, slot(index)));
    setListSelection(dialog, IDC_CANDIDATES, index);
}

}  // namespace

CandidateTable& candidateTable() {
    return theTable;
}

void readCandidates() {
    const std::u16string& settings = programFiles().settings;
    for (int i = 0; i < kCandidateCount; ++i) {
        const std::u16string section = decimalName(i);
        slot(i) = {readText(settings, section, kSearchKey),
                   readText(settings, section, kReplaceKey)};
    }
}

void loadCandidates(WindowHandle dialog) {
    readCandidates();
    for (int i = 0; i < kCandidateCount; ++i) {
        addListLine(dialog, IDC_CANDIDATES, candidateLine(i, slot(i)));
    }
    setListSelection(dialog, IDC_CANDIDATES, 0);
}

std::u16string candidateLine(int index, const Candidate& candidate) {
    return decimalName(index) + u" :  [" + candidate.search + u"] -> [" + candidate.replace + u"]";
}

void editCandidate(WindowHandle dialog) {
    const int index = listSelection(dialog, IDC_CANDIDATES);
    if (!isSlot(index)) {
        return;
    }
    setControlText(dialog, IDC_FIND, slot(index).search);
    setControlText(dialog, IDC_REPLACE, slot(index).replace);
}

void registerCandidate(WindowHandle dialog) {
    const int index = listSelection(dialog, IDC_CANDIDATES);
    if (!isSlot(index)) {
        return;
    }
    slot(index) = {controlText(dialog, IDC_FIND), controlText(dialog, IDC_REPLACE)};
    replaceLine(dialog, index);
    const std::u16string section = decimalName(index);
    const std::u16string& settings = programFiles().settings;
    writeText(settings, section, kSearchKey, slot(index).search, ValueForm::Quoted);
    writeText(settings, section, kReplaceKey, slot(index).replace, ValueForm::Quoted);
}

void deleteCandidate(WindowHandle dialog) {
    const int index = listSelection(dialog, IDC_CANDIDATES);
    if (!isSlot(index)) {
        return;
    }
    slot(index) = {};
    replaceLine(dialog, index);
    deleteSection(programFiles().settings, decimalName(index));
}

void runCandidate(WindowHandle dialog, int index) {
    if (!isSlot(index)) {
        return;
    }
    const Candidate candidate = slot(index);
    if (argumentPaths().empty() || (candidate.search.empty() && candidate.replace.empty())) {
        return;
    }
    if (runConversion(dialog, candidate.search, candidate.replace)) {
        endDialog(dialog, 1);
    }
}

bool takeSelectedCandidate(WindowHandle dialog, std::u16string& search, std::u16string& replace) {
    const int index = listSelection(dialog, IDC_CANDIDATES);
    if (!search.empty() || !replace.empty() || !isSlot(index)) {
        return false;
    }
    search = slot(index).search;
    replace = slot(index).replace;
    return true;
}

}  // namespace yolt
