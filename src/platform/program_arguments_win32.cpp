/*
 * Splits the process's own command line; a failed split gives an empty list, without even the
 * program's name.
 */
#include <windows.h>

#include <shellapi.h>

#include "platform/program_arguments.h"
#include "platform/wide.h"

namespace yolt {

std::vector<std::u16string> programArguments(int, char**) {
    std::vector<std::u16string> arguments;
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (split == nullptr) {
        return arguments;
    }
    for (int i = 0; i < count; ++i) {
        arguments.push_back(fromWide(split[i]));
    }
    // Freed only now, because the loop reads the strings in it.
    LocalFree(split);
    return arguments;
}

}  // namespace yolt
