// Why a file would not be renamed, as the dialog's preview tells it: one short Japanese phrase.
#pragma once

#include <string_view>

#include "batch/failure.h"

namespace yolt {

// "" for None.
std::u16string_view failureText(Failure failure);

}  // namespace yolt
