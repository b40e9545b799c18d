/*
 * Checks a time format and writes a time by it. Both functions walk the format alike: a field
 * letter is taken with its whole run, anything else passes one code unit at a time. Writing does
 * not test the run lengths again, so a format must have passed isTimeFormat first.
 */
#include "engine/time_format.h"

#include <algorithm>

namespace yolt {
namespace {

bool isFieldLetter(char16_t unit) {
    return std::u16string_view(u"yMdHms").find(unit) != std::u16string_view::npos;
}

// The length of the run of `format[at]` that begins at `at`.
std::size_t runLength(std::u16string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) {
        ++end;
    }
    return end - at;
}

// Collects the digits lowest first, then appends them reversed behind the zeros: 7 at width 2
// gives "07". The width is a minimum, so 12345 at width 4 stays whole.
void appendDigits(std::u16string& out, int value, std::size_t width) {
    std::u16string digits;
    // A negative value is written as 0, and the do loop below gives 0 its one digit.
    unsigned number = static_cast<unsigned>(std::max(value, 0));
    do {
        digits += static_cast<char16_t>(u'0' + number % 10);
        number /= 10;
    } while (number != 0);
    out.append(width > digits.size() ? width - digits.size() : 0, u'0');
    out.append(digits.rbegin(), digits.rend());
}

}  // namespace

bool isTimeFormat(std::u16string_view format) {
    if (format.empty()) {
        return false;
    }
    for (std::size_t at = 0; at < format.size();) {
        if (!isFieldLetter(format[at])) {
            ++at;
            continue;
        }
        const std::size_t length = runLength(format, at);
        if (length != 2 && !(format[at] == u'y' && length == 4)) {
            return false;
        }
        at += length;
    }
    return true;
}

void appendTime(std::u16string& out, std::u16string_view format, const LocalTime& time) {
    for (std::size_t at = 0; at < format.size();) {
        const char16_t unit = format[at];
        if (!isFieldLetter(unit)) {
            out += unit;
            ++at;
            continue;
        }
        const std::size_t length = runLength(format, at);
        switch (unit) {
            case u'y':
                // For yy, 2005 % 100 is 5, which the width of 2 pads to "05".
                appendDigits(out, length == 4 ? time.year : time.year % 100, length);
                break;
            case u'M':
                appendDigits(out, time.month, 2);
                break;
            case u'd':
                appendDigits(out, time.day, 2);
                break;
            case u'H':
                appendDigits(out, time.hour, 2);
                break;
            case u'm':
                appendDigits(out, time.minute, 2);
                break;
            // Here the unit is u's', the one field letter without a case of its own.
            default:
                appendDigits(out, time.second, 2);
                break;
        }
        at += length;
    }
}

}  // namespace yolt
