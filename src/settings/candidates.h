// The ten registered search/replacement pairs, kept in the settings file (sections "0" to "9")
// and shown as the lines of the candidate list.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace yolt {

inline constexpr int kCandidateCount = 10;

struct Candidate {
    std::u16string search;
    std::u16string replace;
    bool empty() const { return search.empty() && replace.empty(); }
    bool operator==(const Candidate&) const = default;
};

struct CandidateTable {
    std::array<Candidate, kCandidateCount> slots;
};

bool isCandidateIndex(int index);

// All ten slots from the settings file; a slot without a section reads as two empty texts.
CandidateTable loadCandidates(const std::u16string& settings);

// "登録": the slot takes the texts and the settings file keeps them (both quoted, also when
// empty). False when the file could not be written; the slot holds the texts all the same.
[[nodiscard]] bool registerCandidate(CandidateTable& table, int index, Candidate candidate,
                                     const std::u16string& settings);

// "削除": the slot is emptied and its section removed from the settings file.
[[nodiscard]] bool deleteCandidate(CandidateTable& table, int index,
                                   const std::u16string& settings);

// "%d :  [%s] -> [%s]": the slot number, its search text and its replacement text, whole however
// long they are.
std::u16string candidateLine(int index, const Candidate& candidate);

}  // namespace yolt
