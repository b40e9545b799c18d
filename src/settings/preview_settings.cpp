/*
 * Loads and saves one switch as a number in the settings file, where a missing or empty value
 * means shown.
 */
#include "settings/preview_settings.h"

#include "store/profile_store.h"

namespace yolt {
namespace {

constexpr std::u16string_view kSection = u"preview";
constexpr std::u16string_view kShownKey = u"shown";

}  // namespace

bool loadPreviewShown(const std::u16string& settings) {
    const std::u16string stored = readText(settings, kSection, kShownKey);
    // Text that is no number, such as "no", reads as 0 and so as hidden.
    return stored.empty() || profileNumber(stored) != 0;
}

bool savePreviewShown(const std::u16string& settings, bool shown) {
    return writeInt(settings, kSection, kShownKey, shown ? 1 : 0);
}

}  // namespace yolt
