/*
 * Reads legacy bytes through toUtf16, the same conversion file names take.
 */
#include "platform/legacy_text.h"

#include "platform/text.h"

namespace yolt {

std::u16string decodeLegacyText(std::string_view bytes) {
    return toUtf16(bytes);
}

bool legacyTextIsBytes() {
    return true;
}

}  // namespace yolt
