#include "words/display_text.h"

#include <algorithm>

#include "platform/native_path.h"
#include "platform/text.h"

namespace yolt {
namespace {

bool isControl(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

std::u16string controlEscape(char16_t unit) {
    switch (unit) {
        case u'\n':
            return u"\\n";
        case u'\r':
            return u"\\r";
        case u'\t':
            return u"\\t";
        default:
            return u"\\u" + hexDigits(unit, 4);
    }
}

// A byte of a Linux name that is not UTF-8 shows as that byte; any other lone surrogate as
// itself.
std::u16string loneUnitEscape(char16_t unit) {
    if (const std::optional<unsigned char> byte = escapedByte(unit)) {
        return u"\\x" + hexDigits(*byte, 2);
    }
    return u"\\u" + hexDigits(unit, 4);
}

// A blank a reader cannot see at the edge of a shown name: space and the ideographic space.
bool looksBlank(char16_t unit) {
    return unit == u' ' || unit == u'\u3000';
}

}  // namespace

std::u16string displayText(std::u16string_view text) {
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isControl(unit)) {
            shown += controlEscape(unit);
        } else if (isSurrogate(unit)) {
            if (isWellFormed(text.substr(i, 2))) {
                shown += text.substr(i, 2);
                ++i;
            } else {
                shown += loneUnitEscape(unit);
            }
        } else {
            shown += unit;
        }
    }
    return shown;
}

std::u16string displayName(std::u16string_view text) {
    std::u16string shown = displayText(text);
    const bool escaped = shown.size() != text.size();
    const bool blankEdge = !text.empty() && (looksBlank(text.front()) || looksBlank(text.back()));
    if (escaped || blankEdge || text.empty()) {
        return u"\"" + shown + u"\"";
    }
    return shown;
}

void appendDisplayName(std::string& out, std::u16string_view text) {
    // Most names need no escape and no quotes: they go to bytes as they are.
    const bool plain = !text.empty() && !looksBlank(text.front()) && !looksBlank(text.back()) &&
                       std::none_of(text.begin(), text.end(), [](char16_t unit) {
                           return isControl(unit) || isSurrogate(unit);
                       });
    appendUtf8(out, plain ? text : std::u16string_view(displayName(text)));
}

}  // namespace yolt
