// The command line the program was started with, as UTF-16 text.
#pragma once

#include <string>
#include <vector>

namespace yolt {

// Every argument, the program's own name first. Linux: main's arguments, through the lossless
// surrogate escapes. Windows: the UTF-16 command line split as the system splits it, whatever
// main was given (the C runtime's narrow arguments lose what the code page cannot hold).
std::vector<std::u16string> programArguments(int argc, char** argv);

}  // namespace yolt
