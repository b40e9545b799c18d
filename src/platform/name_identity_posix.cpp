/*
 * Returns the name unchanged, so names match only unit for unit.
 */
#include "platform/name_identity.h"

namespace yolt {

std::u16string nameIdentity(std::u16string_view name) {
    return std::u16string(name);
}

}  // namespace yolt
