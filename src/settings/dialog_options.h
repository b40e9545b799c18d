// What the dialog's options say about a run, kept in the settings file (section "options", which
// older readers pass over): which paths are targets, whether the given folders' subfolders are
// walked, the names to include and to exclude, and whether the dialog stays open after a run that
// went well. Every option is off until the user turns it on, and a file without the section reads
// as exactly that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/walk_options.h"

namespace yolt {

struct DialogOptions {
    TargetKind targets = TargetKind::Files;
    bool subfolders = true;  // off: only the given folders' own entries
    // Wildcard patterns as the user typed them, separated by ";" ("*.jpg;*.png").
    std::u16string include = {};
    std::u16string exclude = {};
    bool keepOpen = false;
    bool operator==(const DialogOptions&) const = default;
};

DialogOptions loadDialogOptions(const std::u16string& settings);

// All of them in one write of the file. False when it could not be written.
[[nodiscard]] bool saveDialogOptions(const std::u16string& settings, const DialogOptions& options);

// The walk a run with these options makes.
WalkOptions walkOptions(const DialogOptions& options);

}  // namespace yolt
