/*
 * Finds the program through the /proc/self/exe link, and the default base path through the
 * environment with the user database as last resort. Between the helpers an empty string means not
 * found, which defaultBasePath turns into nullopt.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/program_location.h"
#include "platform/text.h"

namespace yolt {
namespace {

// An empty HOME counts as unset.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// XDG_STATE_HOME counts only when it is an absolute path, as the base directory rules say.
std::string stateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
        return state;
    }
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.local/state";
}

}  // namespace

std::optional<std::u16string> executablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return toUtf16(path.native());
}

std::optional<std::u16string> defaultBasePath() {
    const std::string state = stateFolder();
    if (state.empty()) {
        return std::nullopt;
    }
    // With HOME=/home/a and no XDG_STATE_HOME this is /home/a/.local/state/yolt/yolt, the last
    // part being the files' base name.
    return toUtf16(state + "/yolt/yolt");
}

}  // namespace yolt
