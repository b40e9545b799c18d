// A file name's extension: what follows its last ".", when that "." is neither the first
// character of the name nor its last ("archive.tar.gz": "gz"; ".profile" and "notes.": none).
#pragma once

#include <string_view>

namespace yolt {

// The extension without its dot; empty when there is none.
std::u16string_view extensionOf(std::u16string_view name);

// The name without its extension and that dot: the whole name when there is none.
std::u16string_view withoutExtension(std::u16string_view name);

}  // namespace yolt
