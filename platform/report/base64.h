#pragma once
// Base64 text of bytes, for pictures and chart documents inside JSON documents.

#include <optional>
#include <string>
#include <string_view>

namespace report::detail {

std::string Base64Encode(std::string_view bytes);
// nullopt when the text is not base64 (line breaks and blanks are skipped).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace report::detail
