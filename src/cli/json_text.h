// Texts in JSON output. JSON strings hold Unicode only, so a name that is not valid Unicode
// (Linux: bytes that are not UTF-8; Windows: a lone surrogate) is given twice: as a readable
// string with U+FFFD for each unit that is not, and exactly, base64-encoded in the system's own
// encoding, under the same key with "_base64" appended. Valid names have only the first.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace yolt::cli {

void putText(nlohmann::ordered_json& object, const std::string& key, std::u16string_view text);

std::string base64(std::string_view bytes);

}  // namespace yolt::cli
