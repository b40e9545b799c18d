#include "settings/history.h"

#include <algorithm>
#include <vector>

#include "batch/profile_store.h"
#include "batch/program_files.h"
#include "platform/dialog.h"
#include "platform/resource.h"
#include "platform/text.h"

namespace yolt {
namespace {

HistoryTable theTable;

constexpr std::u16string_view kSearchSection = u"fnd";
constexpr std::u16string_view kReplaceSection = u"rep";
constexpr std::u16string_view kCountKey = u"n";

using Column = std::array<std::u16string, kHistorySize>;

int loadedCount(int storedCount) {
    return std::clamp(storedCount, 0, kHistorySize);
}

int readColumn(std::u16string_view section, Column& column) {
    const std::u16string& settings = programFiles().settings;
    const int count = readInt(settings, section, kCountKey);
    for (int i = 0; i < loadedCount(count); ++i) {
        column[static_cast<std::size_t>(i)] = readText(settings, section, twoDigitName(i));
    }
    return count;
}

void fillCombo(WindowHandle dialog, int id, const Column& column, int count) {
    limitComboText(dialog, id, static_cast<int>(kMaxTextLength) + 1);
    for (int i = 0; i < loadedCount(count); ++i) {
        addComboItem(dialog, id, column[static_cast<std::size_t>(i)]);
    }
    selectComboItem(dialog, id, 0);
}

// The newest text first, then the loaded texts that are neither empty nor the newest.
std::vector<std::u16string> updatedList(std::u16string_view newest, const Column& column,
                                        int count) {
    std::vector<std::u16string> list = {std::u16string(newest)};
    for (int i = 0; i < loadedCount(count) && list.size() < kHistorySize; ++i) {
        const std::u16string& text = column[static_cast<std::size_t>(i)];
        if (!text.empty() && text != newest) {
            list.push_back(text);
        }
    }
    return list;
}

// The count and the texts of one list, and no keys beyond them up to the twentieth, as one change
// of the file.
void storeList(std::u16string_view section, const std::vector<std::u16string>& list) {
    const std::u16string count = decimalName(static_cast<int>(list.size()));
    std::vector<std::u16string> keys;
    for (int i = 0; i < kHistorySize; ++i) {
        keys.push_back(twoDigitName(i));
    }
    std::vector<ProfileChange> changes = {{kCountKey, count, ValueForm::Bare}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i < list.size()) {
            changes.push_back({keys[i], list[i], ValueForm::Quoted});
        } else {
            changes.push_back({keys[i], std::nullopt});
        }
    }
    changeSection(programFiles().settings, section, changes);
}

}  // namespace

HistoryTable& historyTable() {
    return theTable;
}

void readHistory() {
    theTable = {};
    theTable.findCount = readColumn(kSearchSection, theTable.searches);
    theTable.replaceCount = readColumn(kReplaceSection, theTable.replacements);
}

void loadHistory(WindowHandle dialog) {
    readHistory();
    fillCombo(dialog, IDC_FIND, theTable.searches, theTable.findCount);
    fillCombo(dialog, IDC_REPLACE, theTable.replacements, theTable.replaceCount);
}

void updateHistory(std::u16string_view search, std::u16string_view replace) {
    const auto searches = updatedList(search, theTable.searches, theTable.findCount);
    const auto replacements = updatedList(replace, theTable.replacements, theTable.replaceCount);
    theTable.findCount = static_cast<int>(searches.size());
    theTable.replaceCount = static_cast<int>(replacements.size());
    storeList(kSearchSection, searches);
    storeList(kReplaceSection, replacements);
}

void clearHistory(WindowHandle dialog) {
    theTable.searches = {};
    theTable.replacements = {};
    resetCombo(dialog, IDC_FIND);
    resetCombo(dialog, IDC_REPLACE);
    const std::u16string& settings = programFiles().settings;
    deleteSection(settings, kSearchSection);
    deleteSection(settings, kReplaceSection);
}

}  // namespace yolt
