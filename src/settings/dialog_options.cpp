/*
 * Converts DialogOptions to and from the options section of the settings file, and turns them into
 * the WalkOptions of a run. Loading reads every key through one ProfileFile; saving hands all five
 * keys to one changeSection call. targetsNumber and targetsOf must stay inverse to each other, and
 * the defaults given to switchOf must match those in DialogOptions, or a file without the section
 * would no longer load as DialogOptions{}.
 */
#include "settings/dialog_options.h"

#include "batch/wildcard.h"

#include <algorithm>

#include "store/profile_store.h"

namespace yolt {
namespace {

constexpr std::u16string_view kSection = u"options";
constexpr std::u16string_view kTargetsKey = u"targets";
constexpr std::u16string_view kSubfoldersKey = u"subfolders";
constexpr std::u16string_view kIncludeKey = u"include";
constexpr std::u16string_view kExcludeKey = u"exclude";
constexpr std::u16string_view kKeepOpenKey = u"keepopen";

// Stored as numbers; a number this version does not know reads as the default.
int targetsNumber(TargetKind targets) {
    switch (targets) {
        case TargetKind::Files:
            return 0;
        case TargetKind::FilesAndFolders:
            return 1;
        case TargetKind::FoldersOnly:
            return 2;
    }
    return 0;
}

TargetKind targetsOf(int number) {
    switch (number) {
        case 1:
            return TargetKind::FilesAndFolders;
        case 2:
            return TargetKind::FoldersOnly;
        // Takes 0 as well as numbers without a case, such as 7 or -1.
        default:
            return TargetKind::Files;
    }
}

// A switch missing from the file keeps its default.
bool switchOf(const ProfileFile& file, std::u16string_view key, bool absent) {
    // Read as text first, because a number alone could not tell a missing key from a stored 0. An
    // empty value, as in "subfolders=", counts as missing too.
    const std::u16string stored = file.text(kSection, key);
    return stored.empty() ? absent : profileNumber(stored) != 0;
}

}  // namespace

DialogOptions loadDialogOptions(const std::u16string& settings) {
    const ProfileFile file(settings);
    return {.targets = targetsOf(file.number(kSection, kTargetsKey)),
            .subfolders = switchOf(file, kSubfoldersKey, true),
            .include = file.text(kSection, kIncludeKey),
            .exclude = file.text(kSection, kExcludeKey),
            .keepOpen = switchOf(file, kKeepOpenKey, false)};
}

bool saveDialogOptions(const std::u16string& settings, const DialogOptions& options) {
    const std::u16string targets = decimalName(targetsNumber(options.targets));
    const std::u16string subfolders = decimalName(options.subfolders ? 1 : 0);
    const std::u16string keepOpen = decimalName(options.keepOpen ? 1 : 0);
    // The two pattern texts are quoted so that blanks at their ends, as in " .git ", come back on
    // loading.
    const ProfileChange changes[] = {{kTargetsKey, targets, ValueForm::Bare},
                                     {kSubfoldersKey, subfolders, ValueForm::Bare},
                                     {kIncludeKey, options.include, ValueForm::Quoted},
                                     {kExcludeKey, options.exclude, ValueForm::Quoted},
                                     {kKeepOpenKey, keepOpen, ValueForm::Bare}};
    return changeSection(settings, kSection, changes);
}

WalkOptions walkOptions(const DialogOptions& options) {
    return {.targets = options.targets,
            .depth = options.subfolders ? std::nullopt : std::optional<int>(1),
            .include = splitPatterns(options.include),
            .exclude = splitPatterns(options.exclude)};
}

}  // namespace yolt
