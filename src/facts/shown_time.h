// The system's calendar times as the rule language shows them.
#pragma once

#include <optional>

#include "engine/file_facts.h"
#include "platform/file_times.h"

namespace yolt {

// The same time; nullopt for none, or for a year a name cannot show in four digits.
std::optional<LocalTime> shownTime(const std::optional<CalendarTime>& time);

}  // namespace yolt
