/*
 * Checks in one pass that each surrogate belongs to a pair.
 */
#include "cli/native_text.h"

namespace yolt::cli {

bool isValidUnicode(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate in the last place fails this test and falls to the next, which rejects
        // it.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

}  // namespace yolt::cli
