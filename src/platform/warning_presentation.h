// The platform's own way of showing a warning, one implementation per platform.
#pragma once

#include "platform/warning.h"

namespace yolt {

void presentWarning(const Warning& warning);

}  // namespace yolt
