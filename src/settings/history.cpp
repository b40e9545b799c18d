/*
 * Keeps two lists of recent texts in a HistoryTable and in two sections of the settings file, each
 * with a count under "n" and its texts under two-digit keys. updateHistory rebuilds both lists
 * from the table, not from the file, so the table has to be loaded first or the stored texts give
 * way to the new ones alone. A count from the file may lie outside 0 to 20, so loops and copies
 * over a column bound it with loadedCount.
 */
#include "settings/history.h"

#include <algorithm>

#include "store/profile_store.h"

namespace yolt {
namespace {

constexpr std::u16string_view kSearchSection = u"fnd";
constexpr std::u16string_view kReplaceSection = u"rep";
constexpr std::u16string_view kCountKey = u"n";

using Column = std::array<std::u16string, kHistorySize>;

// Limits a stored count to the slots a column has: 35 gives 20 and -1 gives 0. Without this, a
// count edited by hand would lead past the array.
int loadedCount(int storedCount) {
    return std::clamp(storedCount, 0, kHistorySize);
}

// Returns the count as stored, not the limited one. Slots beyond the limited count are left as the
// caller passed them.
int readColumn(const ProfileFile& file, std::u16string_view section, Column& column) {
    const int count = file.number(section, kCountKey);
    for (int i = 0; i < loadedCount(count); ++i) {
        column[static_cast<std::size_t>(i)] = file.text(section, twoDigitName(i));
    }
    return count;
}

// Empty texts are copied too, so after clearHistory, which leaves the counts alone, a count of 2
// gives two empty texts.
std::vector<std::u16string> shown(const Column& column, int count) {
    return std::vector<std::u16string>(column.begin(), column.begin() + loadedCount(count));
}

// The newest text first, then the loaded texts that are neither empty nor the newest.
std::vector<std::u16string> updatedList(std::u16string_view newest, const Column& column,
                                        int count) {
    std::vector<std::u16string> list = {std::u16string(newest)};
    // The newest text already holds one place, so of twenty different older texts the last drops
    // out unless the newest repeats one of them. With "a" put on top of b, a, c the result is a,
    // b, c.
    for (int i = 0; i < loadedCount(count) && list.size() < kHistorySize; ++i) {
        const std::u16string& text = column[static_cast<std::size_t>(i)];
        // Compares with the newest text only, and exactly: texts that differ in case both stay.
        if (!text.empty() && text != newest) {
            list.push_back(text);
        }
    }
    return list;
}

// Built on the first call and kept for the rest of the program, so a change that refers to a name
// instead of copying it stays valid.
const Column& keyNames() {
    static const Column names = [] {
        Column made;
        for (int i = 0; i < kHistorySize; ++i) {
            made[static_cast<std::size_t>(i)] = twoDigitName(i);
        }
        return made;
    }();
    return names;
}

// The count and the texts of one list, and no keys beyond them up to the twentieth.
std::vector<ProfileChange> listChanges(const std::u16string& count,
                                       const std::vector<std::u16string>& list) {
    std::vector<ProfileChange> changes = {{kCountKey, count, ValueForm::Bare}};
    for (std::size_t i = 0; i < keyNames().size(); ++i) {
        if (i < list.size()) {
            changes.push_back({keyNames()[i], list[i], ValueForm::Quoted});
        } else {
            // No value means the key is to go: when a list shrinks from five texts to one, 01 to
            // 04 must not stay behind. Keys from 20 on are not named here and so are left alone.
            changes.push_back({keyNames()[i], std::nullopt});
        }
    }
    return changes;
}

}  // namespace

std::vector<std::u16string> shownSearches(const HistoryTable& table) {
    return shown(table.findTexts, table.findCount);
}

std::vector<std::u16string> shownReplacements(const HistoryTable& table) {
    return shown(table.replaceTexts, table.replaceCount);
}

HistoryTable loadHistory(const std::u16string& settings) {
    const ProfileFile file(settings);
    HistoryTable table;
    table.findCount = readColumn(file, kSearchSection, table.findTexts);
    table.replaceCount = readColumn(file, kReplaceSection, table.replaceTexts);
    return table;
}

bool updateHistory(HistoryTable& table, std::u16string_view search, std::u16string_view replace,
                   const std::u16string& settings) {
    // Both lists are built as copies before the table is changed below, because updatedList reads
    // the old columns and counts, and because search or replace may itself view a text in the
    // table.
    const auto searches = updatedList(search, table.findTexts, table.findCount);
    const auto replacements = updatedList(replace, table.replaceTexts, table.replaceCount);
    table.findCount = static_cast<int>(searches.size());
    table.replaceCount = static_cast<int>(replacements.size());
    // Emptied first because the copies fill only the front; otherwise old texts would remain
    // behind the end of a shorter list.
    table.findTexts = {};
    table.replaceTexts = {};
    std::copy(searches.begin(), searches.end(), table.findTexts.begin());
    std::copy(replacements.begin(), replacements.end(), table.replaceTexts.begin());
    const std::u16string searchCount = decimalName(table.findCount);
    const std::u16string replaceCount = decimalName(table.replaceCount);
    const std::vector<ProfileChange> searchChanges = listChanges(searchCount, searches);
    const std::vector<ProfileChange> replaceChanges = listChanges(replaceCount, replacements);
    // Both lists in one write of the file: a run costs the settings file one replacement.
    const SectionChange sections[] = {{kSearchSection, searchChanges},
                                      {kReplaceSection, replaceChanges}};
    return changeSections(settings, sections);
}

bool clearHistory(HistoryTable& table, const std::u16string& settings) {
    table.findTexts = {};
    table.replaceTexts = {};
    // Two separate calls instead of one && expression, so the second section is deleted even when
    // deleting the first fails.
    const bool searchesGone = deleteSection(settings, kSearchSection);
    const bool replacementsGone = deleteSection(settings, kReplaceSection);
    return searchesGone && replacementsGone;
}

}  // namespace yolt
