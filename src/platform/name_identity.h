// Whether two names in one folder name the same file.
#pragma once

#include <string>
#include <string_view>

namespace yolt {

// A form of `name` that is equal for exactly the names the file system takes as the same: the
// name itself on Linux, its upper case on Windows, whose names ignore letter case.
std::u16string nameIdentity(std::u16string_view name);

}  // namespace yolt
