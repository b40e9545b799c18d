/*
 * Picks the user's language from the environment and words messages and system errors for the
 * command line.
 */
#include "cli/messages.h"

#include <cstdlib>

#include "platform/text.h"

namespace yolt::cli {

Language userLanguage() {
    // The lambda runs on the first call only; later changes to the environment have no effect.
    static const Language language = [] {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            if (value != nullptr && value[0] != '\0') {
                // The first variable with a value decides alone: LC_ALL=C with LANG=ja_JP.UTF-8
                // gives English.
                return std::string_view(value).starts_with("ja") ? Language::Japanese
                                                                 : Language::English;
            }
        }
        return Language::English;
    }();
    return language;
}

std::string say(Word word, std::initializer_list<std::string_view> values) {
    return yolt::say(userLanguage(), word, values);
}

std::string systemReason(SystemError error) {
    return toUtf8(systemErrorText(error));
}

}  // namespace yolt::cli
