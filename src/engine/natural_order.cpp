#include "engine/natural_order.h"

namespace yolt {
namespace {

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

char16_t folded(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

// The run of digits at the start of `text`, without its leading zeros.
std::u16string_view digitRun(std::u16string_view text, std::size_t& length) {
    length = 0;
    while (length < text.size() && isDigit(text[length])) {
        ++length;
    }
    std::u16string_view run = text.substr(0, length);
    while (run.size() > 1 && run[0] == u'0') {
        run.remove_prefix(1);
    }
    return run;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

int naturalCompare(std::u16string_view a, std::u16string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t lengthA = 0;
            std::size_t lengthB = 0;
            const std::u16string_view runA = digitRun(a.substr(i), lengthA);
            const std::u16string_view runB = digitRun(b.substr(j), lengthB);
            if (runA.size() != runB.size()) {
                return runA.size() < runB.size() ? -1 : 1;
            }
            if (const int order = runA.compare(runB); order != 0) {
                return sign(order);
            }
            i += lengthA;
            j += lengthB;
            continue;
        }
        if (folded(a[i]) != folded(b[j])) {
            return folded(a[i]) < folded(b[j]) ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return sign(a.compare(b));
}

}  // namespace yolt
