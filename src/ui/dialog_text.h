// What the dialog says, from the program's one table of words: always in the dialog's language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "words/words.h"

namespace yolt {

inline std::u16string dialogText(Word word, std::initializer_list<std::string_view> values = {}) {
    return sayUtf16(kDialogLanguage, word, values);
}

}  // namespace yolt
