// What the command line says, in the user's language: English, or Japanese where the locale names
// it, and then the program's own messages exactly as the dialog shows them. The words are the
// program's one table (words/words.h).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/system_error.h"
#include "words/words.h"

namespace yolt::cli {

// Japanese when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty begins with
// "ja"; English otherwise. Read once.
Language userLanguage();

// The word in the user's language, with {1}, {2}, … put in.
std::string say(Word word, std::initializer_list<std::string_view> values = {});

// The system's own words for an error, or "" for none.
std::string systemReason(SystemError error);

}  // namespace yolt::cli
