/*
 * Converts main's arguments in order with toUtf16; an argc of 0 gives an empty list.
 */
#include "platform/program_arguments.h"
#include "platform/text.h"

namespace yolt {

std::vector<std::u16string> programArguments(int argc, char** argv) {
    std::vector<std::u16string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(toUtf16(argv[i]));
    }
    return arguments;
}

}  // namespace yolt
