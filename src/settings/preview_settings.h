// Whether the dialog shows its preview window, kept in the settings file (section "preview", key
// "shown"; other readers of the file pass over the section). Shown until the user hides it.
#pragma once

#include <string>

namespace yolt {

bool loadPreviewShown(const std::u16string& settings);

// False when the settings file could not be written.
[[nodiscard]] bool savePreviewShown(const std::u16string& settings, bool shown);

}  // namespace yolt
