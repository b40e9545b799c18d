// Times in names: a format is a run of the letters yyyy, yy, MM, dd, HH, mm, ss, which stand for
// the parts of a time, and of any other characters, which stand for themselves.
#pragma once

#include <string>
#include <string_view>

#include "engine/file_facts.h"

namespace yolt {

inline constexpr std::u16string_view kDefaultTimeFormat = u"yyyy-MM-dd";

// Whether `format` is one: not empty, and every run of y, M, d, H, m or s in it is one of those
// above ("yyy", "M" and "sss" are not).
bool isTimeFormat(std::u16string_view format);

// `time` as the format (one that isTimeFormat accepts) shows it, added to `out`.
void appendTime(std::u16string& out, std::u16string_view format, const LocalTime& time);

}  // namespace yolt
