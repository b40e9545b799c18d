// Command-line arguments as CLI11 reads them (byte strings) and as the rest of the program uses
// them (UTF-16 text, paths).
#pragma once

#include <string>
#include <string_view>

namespace yolt::cli {

// Linux: the argument's bytes, as the system passes them. Windows: the UTF-16 argument in
// WTF-8, that is UTF-8 in which a lone surrogate takes its three-byte form, so no name is lost.
std::string argumentBytes(const wchar_t* argument);  // Windows only

// The inverse: the argument as UTF-16 text (Linux: through the lossless surrogate escapes).
std::u16string argumentText(std::string_view argument);

// A path made absolute against the current folder, so that the logs name the same files whatever
// folder an undo is started from. Nothing else is resolved or tidied up; an empty path stays
// empty (it names nothing).
std::u16string absoluteArgumentPath(const std::u16string& path);

}  // namespace yolt::cli
