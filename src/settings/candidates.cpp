/*
 * Moves candidate slots between a CandidateTable in memory and numbered sections of the settings
 * file. Loading builds a whole table; registering and deleting change one slot of the caller's
 * table first and the file second, so after a failed write the two differ. Both check the index
 * before they reach the array.
 */
#include "settings/candidates.h"

#include "store/profile_store.h"

namespace yolt {
namespace {

constexpr std::u16string_view kSearchKey = u"fnd";
constexpr std::u16string_view kReplaceKey = u"rep";

// Does no range check of its own: callers check the index or loop below kCandidateCount.
Candidate& slot(CandidateTable& table, int index) {
    return table.slots[static_cast<std::size_t>(index)];
}

}  // namespace

bool isCandidateIndex(int index) {
    return index >= 0 && index < kCandidateCount;
}

CandidateTable loadCandidates(const std::u16string& settings) {
    const ProfileFile file(settings);
    CandidateTable table;
    for (int i = 0; i < kCandidateCount; ++i) {
        const std::u16string section = decimalName(i);
        slot(table, i) = {file.text(section, kSearchKey), file.text(section, kReplaceKey)};
    }
    return table;
}

bool registerCandidate(CandidateTable& table, int index, Candidate candidate,
                       const std::u16string& settings) {
    if (!isCandidateIndex(index)) {
        return false;
    }
    slot(table, index) = std::move(candidate);
    // Read back from the slot, because candidate itself has been moved from.
    const Candidate& stored = slot(table, index);
    const ProfileChange changes[] = {{kSearchKey, stored.search, ValueForm::Quoted},
                                     {kReplaceKey, stored.replace, ValueForm::Quoted}};
    return changeSection(settings, decimalName(index), changes);
}

bool deleteCandidate(CandidateTable& table, int index, const std::u16string& settings) {
    if (!isCandidateIndex(index)) {
        return false;
    }
    slot(table, index) = {};
    return deleteSection(settings, decimalName(index));
}

std::u16string candidateLine(int index, const Candidate& candidate) {
    return decimalName(index) + u" :  [" + candidate.search + u"] -> [" + candidate.replace + u"]";
}

}  // namespace yolt
