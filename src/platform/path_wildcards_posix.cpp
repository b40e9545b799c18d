/*
 * Gives the path back as a list of one, wildcards untouched.
 */
#include "platform/path_wildcards.h"

namespace yolt {

std::vector<std::u16string> expandWildcards(const std::u16string& path) {
    return {path};
}

}  // namespace yolt
