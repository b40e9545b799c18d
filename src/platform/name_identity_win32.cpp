/*
 * Upper-cases a copy of the name in place; CharUpperBuffW keeps the length, so the buffer need not
 * grow.
 */
#include <windows.h>

#include "platform/name_identity.h"

namespace yolt {

std::u16string nameIdentity(std::u16string_view name) {
    std::u16string upper(name);
    if (!upper.empty()) {
        CharUpperBuffW(reinterpret_cast<wchar_t*>(upper.data()), static_cast<DWORD>(upper.size()));
    }
    return upper;
}

}  // namespace yolt
