/*
 * Takes a name unchanged as its identity, so names that differ in case stay distinct.
 */
#include "cli/name_case.h"

namespace yolt::cli {

std::u16string nameIdentity(std::u16string_view name) {
    return std::u16string(name);
}

}  // namespace yolt::cli
